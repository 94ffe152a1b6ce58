// The shops that sell for a balance of points. The server says how many exchanges of each row are left.
#pragma once

#include "lists/shops/goods_row.h"

struct 积分商品行 : 兑换商品行 {
  int 剩余兑换数量 = 0;
  int 兑换积分 = 0;

  std::string 兑换物名字() const override;  // Without the amount.
  std::string T剩余兑换数量() const;
  virtual std::string T兑换积分() const;
  const engine::Properties& properties() const override;
};

class 充值商店数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4405;

  struct 运行data_ : 积分商品行 {
    std::string T简介() const override;
  };

  充值商店数据() : 数据源基类(编号, 255, 171) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};

class 公主商店数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4408;

  struct 运行data_ : 积分商品行 {
    int 所需公主道具ID = 0;  // Asked on top of the points; below 1, none.
    int 所需公主道具数量 = 0;

    std::string T公主道具() const;
    const engine::Properties& properties() const override;
  };

  公主商店数据() : 数据源基类(编号, 255, 217) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};

class 续命商店数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4410;

  struct 运行data_ : 积分商品行 {
    std::string 兑换物名字() const override { return 兑换商品行::兑换物名字(); }
    std::string T兑换积分() const override;
  };

  续命商店数据() : 数据源基类(编号, 255, 229) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};

// Its reply also brings 资源管理器::广告积分.
class 广告点商城数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4401;

  // Always an item.
  struct 运行data_ : 积分商品行 {
    int 品质 = 0;

    std::string 获取品质颜色() const;
    std::string 兑换物名字() const override;
    std::string T兑换积分() const override;
  };

  广告点商城数据() : 数据源基类(编号, 255, 84) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
