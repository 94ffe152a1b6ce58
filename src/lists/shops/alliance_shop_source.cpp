#include "lists/shops/alliance_shop_source.h"

#include "alliance/hall/alliance_screen.h"
#include "core/rewards/reward_data.h"

using 商品 = 联盟商店数据::运行data_;

std::string 商品::物品名() const { return 奖励Data::根据类型id获取name_深(商品类型, 商品ID, 0); }

bool 商品::已解锁() const { return 兑换解锁等级 <= (联盟C::instance ? 联盟C::instance->联盟等级 : 0); }

const engine::Properties& 商品::properties() const {
  static const auto table = engine::propertiesOf<商品>({
      {"物品名", &商品::物品名},
      {"货币名", &商品::货币名},
      {"兑换价格", &商品::兑换价格},
      {"兑换次数", &商品::兑换次数},
      {"已解锁", &商品::已解锁},
      {"未解锁", &商品::未解锁},
      {"T解锁等级", &商品::T解锁等级},
  });
  return table;
}

void 联盟商店数据::设置返回数据_(Reply& reply) {
  联盟商店Data::当前贡献点 = reply.i32();
  联盟商店Data::当前功勋点 = reply.i32();
  联盟商店Data::当前金属碎片 = reply.i32();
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
}
