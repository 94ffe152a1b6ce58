// The two monthly star shops: the star-glow shop sells for 灵鳞, the star-dust shop for 灵羽.
#pragma once

#include <string>
#include <vector>

#include "core/net/reward.h"
#include "core/ui/data_source.h"

struct 星辰商品行 : 运行data {
  int 兑换ID = 0;  // Its place in the reply, by which an exchange names it.
  奖励展示Data 商品;
  int 兑换上限数量 = 0;  // This month's; −1 is no limit.
  int 已兑换数量 = 0;
  int 兑换积分 = 0;
  bool 灵鳞obj = false, 灵羽obj = false;

  std::string 兑换物名字() const;
  std::string 品质头像() const;
  std::string 兑换物数量() const;
  std::string T剩余兑换数量() const;
  std::string T兑换积分() const { return ":" + std::to_string(兑换积分); }
  const engine::Properties& properties() const override;
};

// What the twins share: the reply's layout. The flag says which currency the rows show.
class 星辰商店数据 : public 数据源基类 {
 public:
  using 运行data_ = 星辰商品行;

 protected:
  星辰商店数据(int 编号, int 子命令, bool 灵鳞) : 数据源基类(编号, 103, 子命令), 灵鳞(灵鳞) {}

 private:
  void 设置返回数据_(Reply& reply) override;
  void 解析数据(int 数量, Reply& reply);

  const bool 灵鳞;
  std::vector<std::shared_ptr<运行data_>> listtemp;
};

class 星辉商店数据 : public 星辰商店数据 {
 public:
  static constexpr int 编号 = 4421;
  static constexpr int 货币ID = 248;  // 灵鳞
  星辉商店数据() : 星辰商店数据(编号, 65, true) {}
};

class 星尘商店数据 : public 星辰商店数据 {
 public:
  static constexpr int 编号 = 4422;
  static constexpr int 货币ID = 247;  // 灵羽
  星尘商店数据() : 星辰商店数据(编号, 66, false) {}
};
