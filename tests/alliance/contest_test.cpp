#include "alliance/contest/contest_state.h"
#include "engine/calendar.h"
#include "support/game_test.h"

namespace {

struct 赛况 : 宗盟赛况 {
  using 宗盟赛况::信息结果;
  using 宗盟赛况::向服务器读取第一天第二轮筛选结果;
  using 宗盟赛况::向服务器读取紫禁之巅信息;
  using 宗盟赛况::向服务器读取紫禁之巅最终结果;
  using 宗盟赛况::向服务器读取首次筛选结果;
  using 宗盟赛况::报名紫禁之巅接口;
};

struct AllianceContest : GameTest {
  // The 9th is a Monday.
  static void setClock(int day, int hour) { engine::calendar::set(engine::DateTime::of(2025, 6, day, hour, 10)); }

  赛况 state;
};

// Signed up, day 2, sign-up closed, target 0x0edfd94250, track 3, health 35, round 2, 97 sign-ups, the sky board.
constexpr std::string_view kInfo = "01 01 02 00 5042d9df0e000000 03 23 02 61000000 01";

TEST_F(AllianceContest, TheInfoIsReadFieldByField) {
  setClock(10, 21);
  server.reply(kInfo);
  EXPECT_EQ(state.向服务器读取紫禁之巅信息(), 赛况::信息结果::已读);
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}1000", kAccount)));
  EXPECT_EQ(state.紫禁之巅报名情况, 1);
  EXPECT_EQ(state.今天周几, 2);
  EXPECT_EQ(state.是否在报名阶段, 0);
  EXPECT_EQ(state.距离紫禁之巅比赛开始时间戳, 63885099600);
  EXPECT_EQ(state.紫禁之巅选择的赛道, 3);
  EXPECT_EQ(state.剩余血量百分比, 35);
  EXPECT_EQ(state.第二天轮次, 2);
  EXPECT_EQ(state.本期报名人数, 97);
  EXPECT_EQ(state.紫禁之巅参加的榜单, "天榜");
}

TEST_F(AllianceContest, BeforeTheFirstRoundTheHealthIsFull) {
  server.reply("01 01 02 00 5042d9df0e000000 03 00 00 61000000 00");
  EXPECT_EQ(state.向服务器读取紫禁之巅信息(), 赛况::信息结果::已读);
  EXPECT_EQ(state.剩余血量百分比, 100);
  EXPECT_EQ(state.紫禁之巅参加的榜单, "地榜");
}

TEST_F(AllianceContest, AnInfoCutShortOrRefusedChangesNothing) {
  state.本期报名人数 = 5;
  server.reply("01 01 02 00 5042d9df0e000000 03 23 02 6100");
  EXPECT_ANY_THROW(state.向服务器读取紫禁之巅信息());
  server.reply("00");
  EXPECT_EQ(state.向服务器读取紫禁之巅信息(), 赛况::信息结果::失败);
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(state.紫禁之巅报名情况, 0);
  EXPECT_EQ(state.距离紫禁之巅比赛开始时间戳, 0);
  EXPECT_EQ(state.本期报名人数, 5);
}

// Whoever has not signed up is told so on Monday from 19:00 and all Tuesday; on other days the page is built.
TEST_F(AllianceContest, TheNoticeForThoseWhoDidNotSignUp) {
  struct Case {
    int day, hour;
    std::string_view weekday;
    赛况::信息结果 result;
  };
  for (const auto& [day, hour, weekday, result] :
       {Case{9, 19, "01", 赛况::信息结果::未报名}, Case{9, 18, "01", 赛况::信息结果::已读},
        Case{10, 10, "02", 赛况::信息结果::未报名}, Case{11, 10, "03", 赛况::信息结果::已读}}) {
    SCOPED_TRACE(fmt::format("{} {}", weekday, hour));
    state = {};
    setClock(day, hour);
    // Only the first fourteen bytes: the notice needs no more.
    server.reply(fmt::format("01 00 {} 01 5042d9df0e000000 00 00", weekday));
    if (result == 赛况::信息结果::已读) {
      EXPECT_ANY_THROW(state.向服务器读取紫禁之巅信息());
      EXPECT_EQ(state.今天周几, 0);
      server.reply(fmt::format("01 00 {} 01 5042d9df0e000000 00 00 00 60000000 00", weekday));
    }
    EXPECT_EQ(state.向服务器读取紫禁之巅信息(), result);
    EXPECT_EQ(takeToast(), result == 赛况::信息结果::未报名 ? "您未报名，请下周一前来报名参加" : "");
  }
}

TEST_F(AllianceContest, SigningUp) {
  state.紫禁之巅选择的赛道 = 2;
  state.本期报名人数 = 96;
  for (const auto& [reply, toast] :
       {std::pair{"65", "不可重复报名!"}, {"66", "宗主当前没有论剑排名，无法报名!"}, {"00", "网络波动,请稍后重试!"}}) {
    server.reply(reply);
    EXPECT_FALSE(state.报名紫禁之巅接口());
    EXPECT_EQ(takeToast(), toast);
  }
  server.reply("01 5042d9df0e00");
  EXPECT_ANY_THROW(state.报名紫禁之巅接口());
  EXPECT_EQ(state.紫禁之巅报名情况, 0);
  EXPECT_EQ(state.本期报名人数, 96);

  server.reply("01 5042d9df0e000000");
  EXPECT_TRUE(state.报名紫禁之巅接口());
  EXPECT_EQ(state.紫禁之巅报名情况, 1);
  EXPECT_EQ(state.距离紫禁之巅比赛开始时间戳, 63885099600);
  EXPECT_EQ(state.本期报名人数, 97);
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}110200", kAccount));
}

TEST_F(AllianceContest, TheScreeningsAndTheFinalPlaces) {
  server.reply("01 01");
  state.向服务器读取首次筛选结果();
  EXPECT_EQ(state.紫禁之巅首轮晋级情况, 1);
  EXPECT_EQ(state.紫禁之巅首日第二轮晋级情况, 0);
  server.reply("01 01 01");
  state.向服务器读取第一天第二轮筛选结果();
  EXPECT_EQ(state.紫禁之巅首日第二轮晋级情况, 1);
  server.reply("00 00 00");
  state.向服务器读取第一天第二轮筛选结果();
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(state.紫禁之巅首轮晋级情况, 1);
  state.向服务器读取首次筛选结果();
  EXPECT_EQ(takeToast(), "获取失败!");

  server.reply("01 03");
  EXPECT_ANY_THROW(state.向服务器读取紫禁之巅最终结果());
  EXPECT_EQ(state.紫禁之巅所在联盟最终排名, 0);
  server.reply("01 03 2c");
  state.向服务器读取紫禁之巅最终结果();
  EXPECT_EQ(state.紫禁之巅所在联盟最终排名, 3);
  EXPECT_EQ(state.紫禁之巅预测联盟最终排名, 44);
  state.向服务器读取紫禁之巅最终结果();
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(state.紫禁之巅所在联盟最终排名, 3);
  const auto frames = server.frames();
  for (const char* sub : {"14", "45", "4f"})
    EXPECT_THAT(frames, testing::Contains(fmt::format("ff{}{}00", kAccount, sub)));
}

}  // namespace
