// The carnival's three exchanges and the event tower's shop. Each row has a limit, and a count of what was taken.
#pragma once

#include "lists/shops/goods_row.h"

struct 限量商品行 : 兑换商品行 {
  int 可兑换数量 = 0;
  int 已兑换数量 = 0;

  int 剩余兑换数量() const { return 可兑换数量 - 已兑换数量; }
  std::string T剩余兑换数量() const;
  virtual std::string T兑换所需() const = 0;
  const engine::Properties& properties() const override;
};

enum class 兑换所需 { 无, 令, 金令, 字, 灵石 };

struct 兑换所需Data {
  兑换所需 所需类型{};
  int 所需id = 0;  // Of a 字: its place in the carnival's word, from 1.
  int 所需数量 = 0;
};

struct 狂欢商品行 : 限量商品行 {
  std::vector<兑换所需Data> 所需兑换物list;

  std::string T兑换所需() const override;
};

class 狂欢兑换数据 : public 数据源基类 {
 public:
  using 运行data_ = 狂欢商品行;

 protected:
  狂欢兑换数据(int 编号, int 子命令) : 数据源基类(编号, 255, 子命令) {}

 private:
  virtual std::shared_ptr<狂欢商品行> 新行() const { return std::make_shared<狂欢商品行>(); }
  void 设置返回数据_(Reply& reply) override;
};

class 狂欢豪华兑换数据 : public 狂欢兑换数据 {
 public:
  static constexpr int 编号 = 4414;
  狂欢豪华兑换数据() : 狂欢兑换数据(编号, 245) {}
};

class 狂欢福利兑换数据 : public 狂欢兑换数据 {
 public:
  static constexpr int 编号 = 4415;

  struct 运行data_ : 狂欢商品行 {
    std::string 真气描述文字() const override;  // With the secondary attributes too.
  };

  狂欢福利兑换数据() : 狂欢兑换数据(编号, 247) {}

 private:
  std::shared_ptr<狂欢商品行> 新行() const override { return std::make_shared<运行data_>(); }
};

class 狂欢集字兑换数据 : public 狂欢兑换数据 {
 public:
  static constexpr int 编号 = 4416;
  狂欢集字兑换数据() : 狂欢兑换数据(编号, 249) {}
};

class 锁妖塔成就兑换数据 : public 数据源基类 {
 public:
  static constexpr int 编号 = 4418;

  // The player's balance, which comes behind the rows.
  static inline int 锁妖塔积分 = 0;

  struct 运行data_ : 限量商品行 {
    int 兑换积分 = 0;

    std::string T兑换所需() const override;
  };

  锁妖塔成就兑换数据() : 数据源基类(编号, 255, 254) {}

 private:
  void 设置返回数据_(Reply& reply) override;
};
