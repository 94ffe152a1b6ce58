/*
 * Checks the treasure hunts on the ring and in the chamber, single and tenfold. A reply is applied
 * as a whole: position, map, currency and chamber change together or not at all. Whether a chamber
 * opens depends on the reply and also on held state, namely the day's remaining openings and
 * whether a chamber already stands. The fixture therefore sets both, along with values that differ
 * from those in the replies.
 */
#include "activities/dragon_vein/vein_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 龙脉数据;

class VeinHunt : public GameTest {
 protected:
  VeinHunt() {
    密室内外 = 0;
    今日还可触发密室次数 = 2;
    当前所在格子 = 5;
    当前宝物列表编号 = 7;
    资源管理器::元宝 = 500;
  }
};

TEST_F(VeinHunt, BoardStateIsKeptWhole) {
  // The parchment count is four bytes wide, so 05010000 is 261; the next count has two bytes and
  // the rest one each.
  server.reply("01 05010000 0200 01 12 03 04 05 07 01 09");
  ASSERT_TRUE(向服务器读取龙脉信息());
  EXPECT_EQ(std::tuple(羊皮纸数量, 牛皮纸数量, 今日还可触发密室次数, 当前所在格子, 当前密室所在格子),
            std::tuple(261, 2, 1, 18, 3));
  EXPECT_EQ(std::tuple(距离进入密室步数, 距离密室崩塌步数, 当前宝物列表编号, 密室内外, 密室宝物列表编号),
            std::tuple(4, 5, 7, 1, 9));
  EXPECT_THAT(server.frames(), testing::ElementsAre("d9" + std::string(kAccount) + "00"));

  // Cut short, or standing on a cell that the ring lacks: nothing is kept.
  for (const auto* reply : {"01 09000000 0100 00 01 01 01 01 01 00", "01 09000000 0100 00 14 01 01 01 01 00 01"}) {
    // The first reply lacks just its last byte, the chamber's map, which is required even with the
    // chamber flag at 0. The second is complete but names cell 20.
    server.reply(reply);
    EXPECT_ANY_THROW(向服务器读取龙脉信息());
    EXPECT_EQ(羊皮纸数量, 261);
    takeFaults();
  }
  server.reply("00");
  EXPECT_FALSE(向服务器读取龙脉信息());
  EXPECT_EQ(羊皮纸数量, 261);
}

// Steps 4 to the first cell, where map 42 is laid out; the steps run out, and chamber 21 opens.
constexpr auto 停在起点 = "01 04 04 00 aaaa 2a 00 15 10270000 01 03 0000 983a0000 02 00 01";

TEST_F(VeinHunt, AHuntThatStopsOnTheFirstCellOpensAChamber) {
  server.reply(停在起点);
  const auto 结果 = 探宝接口();
  ASSERT_TRUE(结果);
  EXPECT_EQ(std::tuple(结果->步数, 结果->获得闯王令箭, 结果->获得闯王密令, 结果->获得三倍, 结果->开启密室),
            std::tuple(4, 2, 0, 1, true));
  EXPECT_THAT(结果->奖励list, testing::ElementsAre(奖励展示Data{3, 0, 15000}));
  EXPECT_EQ(std::tuple(羊皮纸数量, 当前所在格子, 当前宝物列表编号, 资源管理器::元宝), std::tuple(4, 0, 42, 10000));
  // Opening puts the player on the chamber's first cell and uses up one of the day's two openings.
  EXPECT_EQ(std::tuple(密室内外, 密室宝物列表编号, 当前密室所在格子, 今日还可触发密室次数), std::tuple(1, 21, 0, 1));
  EXPECT_THAT(server.frames(), testing::ElementsAre("da" + std::string(kAccount) + "00"));
}

TEST_F(VeinHunt, AChamberOpensOnlyWhileTheDayAllowsAndNoneStands) {
  // Either condition alone prevents opening: no openings left, or a chamber that already stands.
  // The reply still names chamber 21, yet 3 must remain.
  for (const auto& [次数, 内外] : {std::pair(0, 0), std::pair(2, 1)}) {
    今日还可触发密室次数 = 次数;
    密室内外 = 内外;
    密室宝物列表编号 = 3;
    server.reply(停在起点);
    ASSERT_TRUE(探宝接口());
    EXPECT_EQ(std::tuple(今日还可触发密室次数, 密室内外, 密室宝物列表编号), std::tuple(次数, 内外, 3));

    // No chamber opens, so whatever stands where its map would be is not read: the hunt is still kept.
    server.reply("01 02 04 09 0000 00 00 ff 10270000 00 00 00 00");
    ASSERT_TRUE(探宝接口());
    server.reply("01 02 09 00 00 ff 10270000 00");
    ASSERT_TRUE(十连探宝接口());
    EXPECT_EQ(std::tuple(当前所在格子, 密室宝物列表编号, 资源管理器::元宝), std::tuple(9, 3, 10000));
  }
}

TEST_F(VeinHunt, AHuntCutShortChangesNothing) {
  const std::string 全文 = 停在起点;
  // The first cut drops the final byte; the second ends right after the chamber's number, before
  // the currency total.
  for (const auto& 截断 : {全文.substr(0, 全文.size() - 3), 全文.substr(0, 25)}) {
    server.reply(截断);
    EXPECT_ANY_THROW(探宝接口());
    takeFaults();
    EXPECT_EQ(std::tuple(当前所在格子, 当前宝物列表编号, 资源管理器::元宝, 密室内外, 今日还可触发密室次数),
              std::tuple(5, 7, 500, 0, 2));
  }
  server.reply("00");
  EXPECT_FALSE(探宝接口());
}

TEST_F(VeinHunt, ChamberAndTenfoldHunts) {
  密室内外 = 1;
  // Laid out like a hunt on the ring, but without a byte for a chamber to open.
  server.reply("01 03 02 00 0000 63 00 2c010000 00 00 01 00");
  const auto 密室 = 密室探宝接口();
  ASSERT_TRUE(密室);
  EXPECT_EQ(std::tuple(牛皮纸数量, 当前密室所在格子, 密室宝物列表编号, 距离密室崩塌步数, 资源管理器::元宝),
            std::tuple(3, 0, 99, 0, 300));
  EXPECT_EQ(密室->获得闯王密令, 1);

  密室内外 = 0;
  今日还可触发密室次数 = 1;
  // The tenfold reply gives no step count. It ends on cell 13 with no steps left, so chamber 8
  // takes the last opening.
  server.reply("01 00 0d 11 00 08 c8000000 02 00 3800 03000000 05 0000 2d000000");
  const auto 十连 = 十连探宝接口();
  ASSERT_TRUE(十连);
  EXPECT_THAT(*十连, testing::ElementsAre(奖励展示Data{0, 56, 3}, 奖励展示Data{5, 0, 45}));
  EXPECT_EQ(std::tuple(羊皮纸数量, 当前所在格子, 当前宝物列表编号, 资源管理器::元宝), std::tuple(0, 13, 17, 200));
  EXPECT_EQ(std::tuple(距离进入密室步数, 密室内外, 密室宝物列表编号, 今日还可触发密室次数), std::tuple(0, 1, 8, 0));
}

TEST_F(VeinHunt, TodaysGains) {
  // Silver is eight bytes wide; reading four would shift the later fields and make the scroll
  // count 0 instead of 1.
  server.reply("01 23000000 983a000000000000 01000000 02000000 08000000 03000000 04000000 05000000");
  const auto 得宝 = 向服务器读取今日得宝信息();
  ASSERT_TRUE(得宝);
  EXPECT_EQ(std::tuple(得宝->金叶子, 得宝->银两, 得宝->闭关卷轴, 得宝->行舟令), std::tuple(35, 15000, 1, 2));
  EXPECT_EQ(std::tuple(得宝->参悟经验, 得宝->普通精炼材料包, 得宝->高级精炼材料包, 得宝->稀有精炼材料包),
            std::tuple(8, 3, 4, 5));
}

}  // namespace
