/*
 * Feeds replies written in hex to the board's requests and checks what 主副本Data makes of them: the
 * state of an open map, a single explore, and ten explores in one reply. Numbers have their low
 * byte first, and ffff reads as -1. An explore that succeeds sends a second request after it, so
 * those tests queue two replies, in that order.
 */
#include "campaign/board/board_finds.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

struct BoardStore : GameTest {
  主副本Data 棋盘;
};

std::string zeros(int bytes) { return std::string(2 * bytes, '0'); }

TEST_F(BoardStore, ReadsTheStateOfAnOpenMap) {
  server.reply("01 0200 0300 1b 15 01" + zeros(25) + "01 01 ffff 00 0400 03 02 01 0500 09 01");

  EXPECT_TRUE(棋盘.向服务器读取资源信息());
  EXPECT_THAT(server.frames(), ElementsAre(fmt::format("67{}0d00", kAccount)));
  EXPECT_THAT((std::array{棋盘.大副本进度, 棋盘.当前所在副本ID, 棋盘.当前所在格子, 棋盘.三连格初始位置,
                          棋盘.已激活格数(), 棋盘.Boss激活情况, 棋盘.藏宝图所在格, 棋盘.事件数量, 棋盘.藏宝图完成次数,
                          棋盘.事件完成次数, 棋盘.特殊对战完成次数, 棋盘.宝箱数量, 棋盘.今日已挑战BOSS次数}),
              ElementsAre(2, 3, 27, 21, 3, 1, -1, 4, 3, 2, 1, 5, 9));
}

TEST_F(BoardStore, ReadsALandingsTailBehindSixExperienceSlots) {
  // Each experience slot is four bytes of experience and two of level: the 30 zero bytes are five
  // empty slots, and the sixth holds 7 and 9.
  server.reply("01 04 0d 1200 02  e8030000 3d00 0a00 32000000" + zeros(30) + "07000000 0900" +
               "0203 00 0300 05000000 03 0000 983a0000");
  // Answers the read of the energy that follows a good explore; the zero leaves the values read
  // from the landing as they are.
  server.reply("00");

  const auto 步 = 棋盘.探索接口().at(0);
  EXPECT_EQ(步.藏宝图所在格, 18);
  EXPECT_EQ(步.经验.value().最新门派等级, 61);
  EXPECT_THAT(步.经验.value().弟子最新等级List, ElementsAre(0, 0, 0, 0, 0, 9));
  EXPECT_THAT(步.随机奖励格, ElementsAre(2, 3));
  EXPECT_THAT(步.奖励list, ElementsAre(奖励展示Data(0, 3, 5), 奖励展示Data(3, 0, 15000)));
}

// Each outcome of a single explore, written out: what follows the head, and what it fills.
TEST_F(BoardStore, ReadsEveryOutcomeOfASingleExploreByItsOwnLayout) {
  const std::string exp = "e8030000 3d00 0a00 32000000" + zeros(30) + "07000000 0900";
  // A reward takes seven bytes: its type, two bytes of id and four of count, so b is type 3, id 0
  // and count 0x3a98 = 15000.
  const std::string a = "00 0300 05000000", b = "03 0000 983a0000", c = "01 0400 02000000", d = "0b 1100 01000000";
  const 奖励展示Data A(0, 3, 5), B(3, 0, 15000), C(1, 4, 2), D(11, 17, 1);
  struct Case {
    int code;
    std::string tail;
    std::vector<奖励展示Data> rewards;
    std::vector<int> cells;
    int tripleStart = 0;
    bool hoard = false;
    bool experience = true;
  };
  // Code 1, the battle, has a test of its own. Codes 2 to 4 list as many cells as rewards, cells
  // first; 5 has the triple's start, 0x11 = 17, after its rewards; 7 is the one without the
  // experience block.
  const Case cases[] = {
      {0, exp + a, {A}, {}},
      {2, exp + "0203" + a + b, {A, B}, {2, 3}},
      {3, exp + "020309" + a + b + c, {A, B, C}, {2, 3, 9}},
      {4, exp + "0203090e" + a + b + c + d, {A, B, C, D}, {2, 3, 9, 14}},
      {5, exp + a + b + c + "11", {A, B, C}, {}, 17},
      {6, exp, {}, {}},
      {7, "", {}, {}, 0, false, false},
      {8, exp + "01", {}, {}, 0, true},
      {9, exp, {}, {}},
      {10, exp, {}, {}},
      {11, exp, {}, {}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.code);
    server.reply(fmt::format("01 04 0d 1200 {:02x}", one.code) + one.tail);
    server.reply("00");

    const auto 步 = 棋盘.探索接口().at(0);
    EXPECT_EQ(static_cast<int>(步.格子事件类型), one.code);
    EXPECT_EQ(步.移动步数, 4);
    EXPECT_EQ(步.藏宝图所在格, 18);
    EXPECT_EQ(棋盘.副本格激活情况.at(13), 1);
    EXPECT_THAT(步.奖励list, testing::ElementsAreArray(one.rewards));
    EXPECT_THAT(步.随机奖励格, testing::ElementsAreArray(one.cells));
    EXPECT_EQ(步.最新三连格初始位置, one.tripleStart);
    EXPECT_EQ(步.大宝特殊事件激活, one.hoard);
    // Asserted, since the check below reads the value and needs it to be there.
    ASSERT_EQ(步.经验.has_value(), one.experience);
    if (one.experience) {
      EXPECT_THAT(步.经验->弟子最新等级List, ElementsAre(0, 0, 0, 0, 0, 9));
    }
  }
  EXPECT_EQ(takeFaults(), 0);
}

// A battle keeps the whole reply, its cursor on the settlement block, to be played when the piece has landed.
TEST_F(BoardStore, KeepsALandingsBattleForTheEndOfTheWalk) {
  server.reply("01 02 05 ffff 01 aabbcc");
  server.reply("00");

  const auto 步 = 棋盘.探索接口().at(0);
  EXPECT_EQ(步.格子事件类型, 格子事件::战斗);
  EXPECT_FALSE(步.经验.has_value());
  // The head takes six of the nine bytes, up to the code 01, and aabbcc is left.
  EXPECT_EQ(步.战斗返回串.size(), 9);
  EXPECT_EQ(步.战斗返回串.remaining(), 3);
}

TEST_F(BoardStore, ReadsEachOfTenWalksFromItsOwnSlot) {
  // Each slot is 38 bytes, however few its walk uses. Codes 5 and 9 have one byte before the
  // reward, while 10 goes straight to it.
  server.reply("01" + ("01 01 ffff 05 01 0003000500 0000 11" + zeros(24)) +  //
               ("02 03 ffff 0a 23000001000000" + zeros(26)) +                //
               ("03 06 0400 09 01 00fa0001000000" + zeros(25)) + zeros(7 * 38));
  server.reply("00");

  const auto 各步 = 棋盘.十连探索接口();
  ASSERT_EQ(各步.size(), 10u);
  EXPECT_EQ(各步.at(0).最新三连格初始位置, 17);
  EXPECT_THAT(各步.at(1).奖励list, ElementsAre(奖励展示Data(35, 0, 1)));
  EXPECT_THAT(各步.at(2).奖励list, ElementsAre(奖励展示Data(0, 250, 1)));
  EXPECT_EQ(各步.at(2).藏宝图所在格, 4);
}

// A walk that lands off the board spoils the whole reply: none of the cells before it count as landed.
TEST_F(BoardStore, ALandingOffTheBoardMarksNoCell) {
  const std::string walk = "01 05 ffff 06" + zeros(33);
  std::string walks;
  for (int i = 0; i < 9; ++i) walks += walk;
  // Cell 0x1c is 28, one past the last. The nine walks before it land on cell 5, which would count
  // as active if cells were marked while the reply is read.
  server.reply("01" + walks + "01 1c ffff 06" + zeros(33));

  EXPECT_ANY_THROW(棋盘.十连探索接口());
  EXPECT_EQ(棋盘.已激活格数(), 0);
  EXPECT_EQ(server.frames().size(), 1u);  // and the energy is not asked for
}

}  // namespace
