/*
 * Reads the alliance shop's goods with the balances that pay for them, and words each row for the
 * list. Whether a row is unlocked is worked out when asked, from the alliance's present level, and
 * not stored in the row.
 */
#include "lists/shops/alliance_shop_source.h"

#include "alliance/hall/alliance_screen.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"

using 商品 = 联盟商店数据::运行data_;

std::string 商品::物品名() const { return 奖励Data::根据类型id获取name_深(商品类型, 商品ID, 0); }

// A row has no amount of its own, so the icon and emblem lookups are given 1.
bool 商品::有品质图() const { return 奖励格::品质图标({商品类型, 商品ID, 1}).has_value(); }

std::string 商品::品质图() const {
  const auto 图标 = 奖励格::品质图标({商品类型, 商品ID, 1});
  // The type and the ID are joined without a separator: type 3 and ID 45 give "345". Without an
  // icon the text is empty.
  return 图标 ? fmt::format("{}{}", 图标->类型, 图标->ID) : "";
}

std::string 商品::徽记() const { return 奖励格::徽记({商品类型, 商品ID, 1}).path; }

// With no alliance screen the level counts as 0, so only goods with unlock level 0 are open. Level
// 3 opens goods that ask for 3.
bool 商品::已解锁() const { return 兑换解锁等级 <= (联盟C::instance ? 联盟C::instance->联盟等级 : 0); }

const engine::Properties& 商品::properties() const {
  static const auto table = engine::propertiesOf<商品>({
      {"物品名", &商品::物品名},
      {"有品质图", &商品::有品质图},
      {"无品质图", [](const 商品& 行) { return !行.有品质图(); }},
      {"品质图", &商品::品质图},
      {"徽记", &商品::徽记},
      {"货币名", &商品::货币名},
      {"兑换价格", &商品::兑换价格},
      {"兑换次数", &商品::兑换次数},
      {"已解锁", &商品::已解锁},
      {"未解锁", &商品::未解锁},
      {"T解锁等级", &商品::T解锁等级},
  });
  return table;
}

// The balances are kept only once every row has been read, so that a reply cut short leaves them as they were.
void 联盟商店数据::设置返回数据_(Reply& reply) {
  const int 贡献 = reply.i32();
  const int 功勋 = reply.i32();
  const int 金属碎片 = reply.i32();
  // The count stands behind the balances and is read once, before the first row.
  for (int i = 0, 行数 = reply.u16(); i < 行数; ++i) {
    auto 行 = std::make_shared<商品>();
    行->序号 = i;
    行->商品类型 = reply.u8();
    行->商品ID = reply.i16();
    行->兑换货币 = reply.u8();
    行->兑换价格 = reply.i16();
    行->可兑换次数 = reply.i16();
    行->兑换解锁等级 = reply.u8();
    运行list.push_back(行);
  }
  联盟商店Data::当前贡献点 = 贡献;
  联盟商店Data::当前功勋点 = 功勋;
  联盟商店Data::当前金属碎片 = 金属碎片;
}
