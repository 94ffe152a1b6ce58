// The merchant's goods: what each costs as the day's purchases mount, and how many a day may be bought.
#pragma once

#include <map>
#include <vector>

namespace 商贾config {

struct 商品结构 {
  int 商品ID = 0;                 // An item.
  std::vector<int> 商品价格;      // By purchase of the day; the last holds for all later ones.
  std::vector<int> 每日限购数量;  // By VIP level from 1; the last holds for all higher ones.

  bool 不限量() const { return 每日限购数量.at(0) == 0; }
  int 售价(int 今日已购次数) const;

  // 99999 for an unlimited good; below 0 for one bought beyond its limit.
  int 剩余次数(int Vip等级, int 今日已购次数) const;
};

// By the server's key for the good.
inline std::map<int, 商品结构> 配置list;

void 初始化配置();

}  // namespace 商贾config
