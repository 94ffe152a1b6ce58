#include "lists/shops/star_shop_sources.h"

#include <fmt/core.h>

#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"

// A manual's count is its bonus kind, which its name shows.
std::string 星辰商品行::兑换物名字() const { return 奖励Data::名字(商品); }

// Item, equipment, art, 碧玉 and disciple have a framed icon; other goods have none.
std::string 星辰商品行::品质头像() const {
  const auto 前缀 = [this]() -> std::string {
    switch (商品.奖励类型) {
      case 0: return "3";
      case 1: return "1";
      case 2: return "2";
      case 3: return "4";
      case 21: return "0";
      default: return "";
    }
  }();
  return 前缀.empty() ? "" : 前缀 + std::to_string(商品.奖励id);
}

// 碧玉 in whole 万 is shown so; a manual is one.
std::string 星辰商品行::兑换物数量() const {
  constexpr int 万 = 10000;
  const int 数量 = 奖励格::数量(商品);
  if (商品.类型() == 奖励类型::银两 && 数量 > 0 && 数量 % 万 == 0) return fmt::format("{}万", 数量 / 万);
  return std::to_string(数量);
}

std::string 星辰商品行::T剩余兑换数量() const {
  if (兑换上限数量 == -1) return "";
  return fmt::format("本月剩余数量:{}", 兑换上限数量 - 已兑换数量);
}

const engine::Properties& 星辰商品行::properties() const {
  using 行 = 星辰商品行;
  static const auto table = engine::propertiesOf<行>({
      {"兑换物名字", &行::兑换物名字},
      {"品质头像", &行::品质头像},
      {"兑换物数量", &行::兑换物数量},
      {"T剩余兑换数量", &行::T剩余兑换数量},
      {"T兑换积分", &行::T兑换积分},
      {"灵鳞obj", [](const 行& 本) { return 本.灵鳞obj; }},
      {"灵羽obj", [](const 行& 本) { return 本.灵羽obj; }},
  });
  return table;
}

void 星辰商店数据::设置返回数据_(Reply& reply) {
  const int 数量 = reply.u16();
  解析数据(数量, reply);
}

// The records, then what has been exchanged of each. A reply cut short throws, and the load fails.
void 星辰商店数据::解析数据(int 数量, Reply& reply) {
  listtemp.clear();
  for (int i = 0; i < 数量; ++i) {
    auto 行 = std::make_shared<运行data_>();
    行->兑换ID = i;
    const int 类型 = reply.u8();
    const int id = reply.i16();
    const int num = reply.i32();
    行->商品 = {类型, id, num};
    行->兑换上限数量 = reply.i16();
    行->兑换积分 = reply.i32();
    行->灵鳞obj = 灵鳞;
    行->灵羽obj = !灵鳞;
    listtemp.push_back(行);
  }
  for (const auto& 行 : listtemp) 行->已兑换数量 = reply.i32();
  运行list.insert(运行list.end(), listtemp.begin(), listtemp.end());
}
