#include "engine/codecs.h"
#include "lists/shops/alliance_shop_source.h"
#include "support/game_test.h"
#include "support/source_rows.h"

namespace {

using 商品 = 联盟商店数据::运行data_;

// Three balances, then rows of type, id, currency, price, count left and the alliance level that unlocks it.
constexpr std::string_view kGoods =
    "01 c4090000 58020000 fa000000 0200"
    " 16 0000 00 2003 0300 01"
    " 00 0300 02 1400 ffff 02";

// A token has no quality icon, so its row shows an emblem; a pill shows its icon.
TEST(AllianceShop, GoodsShowAnIconOrAnEmblem) {
  const auto 行 = load<联盟商店数据>(kGoods);
  const auto &令牌 = 行.at(0), &丹 = 行.at(1);
  EXPECT_EQ(std::tie(令牌->序号, 令牌->商品类型, 令牌->兑换价格, 令牌->可兑换次数), std::tuple(0, 22, 800, 3));
  EXPECT_EQ(std::tie(丹->序号, 丹->商品ID, 丹->兑换货币, 丹->可兑换次数), std::tuple(1, 3, 2, -1));
  EXPECT_EQ(std::tuple(令牌->有品质图(), 令牌->品质图(), 令牌->徽记()), std::tuple(false, "", "pic/奖励/22"));
  EXPECT_EQ(std::tuple(丹->有品质图(), 丹->品质图()), std::tuple(true, "33"));
}

TEST(AllianceShop, AListCutShortKeepsTheBalances) {
  联盟商店Data::当前贡献点 = 7;
  联盟商店数据 source;
  const auto cut = std::string(kGoods.substr(0, kGoods.size() - 8));
  EXPECT_THROW(source.信息返回处理(Reply(engine::fromHex(cut))), std::exception);
  EXPECT_EQ(联盟商店Data::当前贡献点, 7);
  EXPECT_EQ(source.返回列表长度(), 0);
}

}  // namespace
