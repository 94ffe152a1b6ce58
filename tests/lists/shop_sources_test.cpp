/*
 * Parses replies for the points, alliance and event shops and checks the wording of their rows.
 * Several shops share a record layout, so one reply is loaded into two of them. What is left or
 * already exchanged often stands behind all records, in their order, and is joined to the rows
 * afterwards.
 */
#include <gmock/gmock.h>

#include "core/ui/source_registry.h"
#include "data/disciple_table.h"
#include "data/qi_table.h"
#include "engine/markup.h"
#include "lists/shops/alliance_shop_source.h"
#include "lists/shops/event_shop_sources.h"
#include "lists/shops/points_shop_sources.h"
#include "shell/player/resources.h"
#include "support/source_rows.h"

namespace {

using namespace testing;

TEST(ShopSources, WhatIsLeftComesBehindTheRecords) {
  // Souls of 1004, and a manual of bonus kind 12.
  constexpr auto 两行 = "01 0200  06 ec03 0500 14000000  10 0b00 0c00 2c010000  0300 ffff";
  // The records are type, id, count and price; 0300 and ffff behind them are what is left, 3 and
  // -1.
  const auto 充值 = load<充值商店数据>(两行);
  EXPECT_EQ(shown(充值.at(0), "T剩余兑换数量"), "剩余兑换数量:3");
  EXPECT_EQ(shown(充值.at(0), "T简介"), "");
  EXPECT_EQ(充值.at(1)->兑换序号, 1);
  EXPECT_EQ(充值.at(1)->剩余兑换数量, -1);
  EXPECT_EQ(shown(充值.at(1), "T简介"), "每级附加3%攻击力的无视防御伤害");

  const auto 续命 = load<续命商店数据>(两行);
  EXPECT_THAT(shown(续命.at(0), "兑换物名字"), EndsWith(" x5"));
  EXPECT_THAT(shown(续命.at(1), "兑换物名字"), EndsWith(" x1"));
  EXPECT_EQ(shown(续命.at(1), "T兑换积分"), "所需蝶谷积分:300");
  // Three exchanges of five souls make one reward of 15. Three manuals stay three rewards, because
  // their 12 is a bonus kind that cannot be multiplied.
  EXPECT_THAT(续命.at(0)->所得(3), ElementsAre(奖励展示Data(6, 1004, 15)));
  EXPECT_EQ(续命.at(1)->所得(3), 奖励列表(3, {16, 11, 12}));

  const auto 公主 = load<公主商店数据>("01 0100  06 ec03 0500 14000000 5300 02  0700").at(0);
  EXPECT_EQ(shown(公主, "T公主道具"), "血战箱子:2");
  EXPECT_EQ(公主->剩余兑换数量, 7);
  EXPECT_EQ(公主->T简介(), GameConfig::get弟子元Data(1004).弟子介绍);
}

TEST(ShopSources, BalancesComeWithTheGoods) {
  const auto 联盟 = load<联盟商店数据>("01 01000000 02000000 03000000 0100  00 5300 ff 6400 ffff 04").at(0);
  EXPECT_THAT((std::array{联盟商店Data::当前贡献点, 联盟商店Data::当前功勋点, 联盟商店Data::当前金属碎片}),
              ElementsAre(1, 2, 3));
  EXPECT_THAT((std::array{联盟->货币名(), 联盟->兑换次数(), 联盟->T解锁等级()}),
              ElementsAre("金属碎片", "不限", "4级解锁"));
  EXPECT_TRUE(联盟->未解锁());

  const auto 广告 = load<广告点商城数据>("01 09000000 0100  53000000 0200 1e000000 01").at(0);
  EXPECT_EQ(资源管理器::广告积分, 9);
  EXPECT_EQ(广告->兑换物名字(), "<color=#DB5FFF>血战箱子</color>");
  EXPECT_EQ(广告->T兑换积分(), "岚誉点:30");

  // The limit c900 is 201 and c8 says 200 are used, which leaves 1. The points, 59, come last.
  EXPECT_EQ(load<锁妖塔成就兑换数据>("01 0100  00 5300 01000000 c900 1400  c8  3b000000").at(0)->剩余兑换数量(), 1);
  EXPECT_EQ(锁妖塔成就兑换数据::锁妖塔积分, 59);
}

TEST(ShopSources, CarnivalRowsWordTheirCostsAndTheirQi) {
  using enum 真气加成类型;
  真气数据::真气元数据配置[0x7001] = {0x7001, "甲", 0, 血, 120, 暴击, 35};
  真气数据::真气元数据配置[0x7002] = {0x7002, "乙", 0, 攻, 80, 减伤, 29};
  constexpr auto 两行 =
      "01 0200  0f 0170 01000000 0300 05 01000500 00000100 03030200 03090100 04001400  0f 0270 01000000 0500 00  0300 "
      "0100";
  // Behind the records stand the exchanges made, 3 and 1, so the second row has 5 - 1 = 4 left.
  // Percentages are kept in tenths and cut: 35 reads 3%, 29 reads 2%.
  const auto 豪华 = load<狂欢豪华兑换数据>(两行);
  EXPECT_EQ(shown(豪华.at(0), "T兑换所需"), "需求:九天印5个、、“剑”2个、、紫灵石20个");
  EXPECT_EQ(shown(豪华.at(1), "T兑换所需"), "需求:");
  EXPECT_EQ(豪华.at(1)->剩余兑换数量(), 4);
  EXPECT_EQ(豪华.at(0)->T简介(), "每级+血量120 ");
  EXPECT_EQ(豪华.at(1)->T简介(), "每级减伤2% +攻击80 ");
  EXPECT_EQ(load<狂欢福利兑换数据>(两行).at(0)->T简介(), "每级+血量120 +暴击3% ");
}

}  // namespace
