/*
 * Drives the alliance contest's three parts, its state, brackets and boards, through scripted
 * replies. A test queues a reply, calls one request method and checks the frame, the toast and the
 * fields. Two rules recur: a reply cut short throws and leaves the stored values as they were, and
 * a refusal keeps them too, mostly with a toast. A call made with no reply queued stands for a
 * server that does not answer, and often has a toast of its own.
 */
#include "alliance/alliance_store.h"
#include "alliance/contest/standings.h"
#include "battle/replay/battle_reply.h"
#include "engine/calendar.h"
#include "engine/markup.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

// The using declarations make the request methods callable from the tests, which can then skip the
// screen's buttons. The two structs below do the same.
struct 赛况 : 宗盟赛况 {
  using 宗盟赛况::信息结果;
  using 宗盟赛况::向服务器读取第一天第二轮筛选结果;
  using 宗盟赛况::向服务器读取紫禁之巅信息;
  using 宗盟赛况::向服务器读取紫禁之巅最终结果;
  using 宗盟赛况::向服务器读取首次筛选结果;
  using 宗盟赛况::报名紫禁之巅接口;
};

struct 对阵 : 宗盟赛对阵 {
  using 宗盟赛对阵::查看四强对阵表接口;
  using 宗盟赛对阵::查看对阵表联盟详情接口;
  using 宗盟赛对阵::查看联盟对阵表接口;
  using 宗盟赛对阵::查看联盟晋级表接口;
};

struct 榜单 : 宗盟赛榜单 {
  using 宗盟赛榜单::向服务器读取本阶段战斗数据;
  using 宗盟赛榜单::战斗回放;
  using 宗盟赛榜单::查询紫禁之巅排行榜接口;
  using 宗盟赛榜单::获取支持联盟成员信息接口;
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
  // Same layout as the full info, but round and health are both 00. The health sent is ignored in
  // that case and 100 is stored; the closing 00 picks the other board.
  server.reply("01 01 02 00 5042d9df0e000000 03 00 00 61000000 00");
  EXPECT_EQ(state.向服务器读取紫禁之巅信息(), 赛况::信息结果::已读);
  EXPECT_EQ(state.剩余血量百分比, 100);
  EXPECT_EQ(state.紫禁之巅参加的榜单, "地榜");
}

TEST_F(AllianceContest, AnInfoCutShortOrRefusedChangesNothing) {
  state.本期报名人数 = 5;
  // The cut falls inside the sign-up count, after the target and health have arrived whole. Not
  // even those may be stored, and the 5 set above shows that the count is untouched.
  server.reply("01 01 02 00 5042d9df0e000000 03 23 02 6100");
  EXPECT_ANY_THROW(state.向服务器读取紫禁之巅信息());
  server.reply("00");
  EXPECT_EQ(state.向服务器读取紫禁之巅信息(), 赛况::信息结果::失败);
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(state.紫禁之巅报名情况, 0);
  EXPECT_EQ(state.距离紫禁之巅比赛开始时间戳, 0);
  EXPECT_EQ(state.本期报名人数, 5);
}

TEST_F(AllianceContest, TheTournamentsShortAnswerIsAFailedRead) {
  state.本期报名人数 = 5;
  // Unlike an info cut short, this five-byte answer does not throw: it is reported as a failure,
  // although its first byte is 01.
  server.reply("01 01 03 01 02");
  EXPECT_EQ(state.向服务器读取紫禁之巅信息(), 赛况::信息结果::失败);
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(state.紫禁之巅报名情况, 0);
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
    // Starts each case from an empty state, so that values read in the case before cannot satisfy
    // the checks.
    state = {};
    setClock(day, hour);
    // Only the first fourteen bytes: the notice needs no more.
    server.reply(fmt::format("01 00 {} 01 5042d9df0e000000 00 00", weekday));
    // Where the page is to be built, fourteen bytes are too few: the read throws and the weekday
    // stays 0. A complete reply is then queued for the read below. In the notice cases that read
    // uses the short reply itself.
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
  // 65 and 66 are refusals with their own reasons; 00 gets the general toast.
  for (const auto& [reply, toast] :
       {std::pair{"65", "不可重复报名!"}, {"66", "宗主当前没有论剑排名，无法报名!"}, {"00", "网络波动,请稍后重试!"}}) {
    server.reply(reply);
    EXPECT_FALSE(state.报名紫禁之巅接口());
    EXPECT_EQ(takeToast(), toast);
  }
  // The sign-up is accepted, but the target has only six of its eight bytes. Marking the player as
  // signed up before reading it would leave a sign-up without a start time.
  server.reply("01 5042d9df0e00");
  EXPECT_ANY_THROW(state.报名紫禁之巅接口());
  EXPECT_EQ(state.紫禁之巅报名情况, 0);
  EXPECT_EQ(state.本期报名人数, 96);

  // The reply holds no count, so the client adds its own alliance: 96 becomes 97.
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
  // A refused second screening is silent and keeps both results. The first screening called after
  // it finds no reply queued, and that does show a toast.
  server.reply("00 00 00");
  state.向服务器读取第一天第二轮筛选结果();
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(state.紫禁之巅首轮晋级情况, 1);
  state.向服务器读取首次筛选结果();
  EXPECT_EQ(takeToast(), "获取失败!");

  // The alliance's own place, 3, has arrived but the predicted one has not, so neither is kept.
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

// The positions of one round for the four tracks, each track's a run of counting numbers from `first`.
std::string positions(int count, int first) {
  // Neighbouring tracks start one apart: with 8 from 0, track 1 holds 1 to 8. A list stored under
  // the wrong track is therefore noticed.
  std::string hex;
  for (int track = 0; track < 4; ++track)
    for (int i = 0; i < count; ++i) hex += fmt::format("{:02x}", first + track + i);
  return hex;
}

TEST_F(AllianceContest, TheAdvancementTableGrowsWithTheRounds) {
  对阵 brackets;
  // The round number decides how much follows. Round 2 brings 8 positions for each track and then
  // 4 for each, 48 bytes in all; later rounds stay empty, and a winner not yet known is -1.
  server.reply("01 02" + positions(8, 0) + positions(4, 20));
  brackets.查看联盟晋级表接口();
  EXPECT_EQ(brackets.第二天轮次, 2);
  EXPECT_THAT(brackets.第一轮晋级名单.at(1), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(brackets.第二轮晋级名单.at(3), testing::ElementsAre(23, 24, 25, 26));
  EXPECT_THAT(brackets.第三轮晋级名单.at(0), testing::IsEmpty());
  EXPECT_EQ(brackets.第四轮晋级.at(0), -1);

  // Cut short in the winners: nothing of it is kept.
  server.reply("01 04" + positions(8, 0) + positions(4, 20) + positions(2, 40) + "0102");
  EXPECT_ANY_THROW(brackets.查看联盟晋级表接口());
  EXPECT_EQ(brackets.第二天轮次, 2);
  EXPECT_THAT(brackets.第三轮晋级名单.at(0), testing::IsEmpty());

  server.reply("01 04" + positions(8, 0) + positions(4, 20) + positions(2, 40) + "01020304");
  brackets.查看联盟晋级表接口();
  EXPECT_EQ(brackets.第二天轮次, 4);
  // A successful read adds to this list: 8 positions from the first and 8 from this one. The cut
  // reply between them added none.
  EXPECT_THAT(brackets.第一轮晋级名单.at(0), testing::SizeIs(16));
  EXPECT_THAT(brackets.第三轮晋级名单.at(2), testing::ElementsAre(42, 43));
  EXPECT_THAT(brackets.第四轮晋级, testing::ElementsAre(1, 2, 3, 4));

  // Round 0 has no lists behind it, so only the round number changes.
  server.reply("01 00");
  brackets.查看联盟晋级表接口();
  EXPECT_EQ(brackets.第二天轮次, 0);
  server.reply("00");
  brackets.查看联盟晋级表接口();
  EXPECT_EQ(takeToast(), "查看宗盟晋级表失败!");
  EXPECT_THAT(brackets.第一轮晋级名单.at(0), testing::SizeIs(16));
}

TEST_F(AllianceContest, TheBracketsAreReadTrackByTrack) {
  对阵 brackets;
  // Sixteen alliances for each of four tracks, numbered straight through. Number 17, entry 1 of
  // track 1, has no name and so takes five bytes instead of eight. Entry 2 after it, id 18, shows
  // that the reader moved on by the right amount.
  std::string sixteen = "01";
  for (int i = 0; i < 64; ++i)
    sixteen += i == 17 ? "11000000 00" : fmt::format("{:02x}000000 03e4b8{:02x}", i, 0x80 + i);
  server.reply(sixteen);
  brackets.查看联盟对阵表接口();
  EXPECT_THAT(brackets.对阵表list.at(3), testing::SizeIs(16));
  EXPECT_EQ(brackets.对阵表list.at(1).at(1).联盟名字, "");
  EXPECT_EQ(brackets.对阵表list.at(1).at(2).联盟ID, 18);
  EXPECT_EQ(brackets.对阵表list.at(1).at(2).联盟名字, "丒");

  // Two hex digits are one byte, so only the end of the very last name is lost. That is enough to
  // reject all 64.
  server.reply(sixteen.substr(0, sixteen.size() - 2));
  EXPECT_ANY_THROW(brackets.查看联盟对阵表接口());
  server.reply("00");
  brackets.查看联盟对阵表接口();
  EXPECT_EQ(takeToast(), "查看宗盟对阵表失败!");
  brackets.查看联盟对阵表接口();
  EXPECT_EQ(takeToast(), "查看联盟对阵表失败!");
  EXPECT_EQ(brackets.对阵表list.at(1).at(2).联盟ID, 18);

  server.reply("01 07000000 00 08000000 00 09000000 03e4b880 0a000000 00 02 00");
  brackets.查看四强对阵表接口();
  EXPECT_THAT(brackets.四强对阵表list, testing::SizeIs(4));
  EXPECT_EQ(brackets.四强对阵表list.at(2).联盟名字, "一");
  EXPECT_EQ(brackets.晋级决赛1, 2);
  EXPECT_EQ(brackets.晋级决赛2, 0);
}

// Before the first round every member is whole, whatever the server says; later, as sent.
TEST_F(AllianceContest, TheMembersOfABracketsAlliance) {
  对阵 brackets;
  对阵表数据 联盟;
  // The track counts from 0 here but from 1 in the request, so 2 is sent as 03. The index goes out
  // unchanged as 05.
  brackets.当前查看对阵路 = 2;
  brackets.查看对阵表index = 5;
  server.reply("01 02 03e4b880 00 03e4ba8c 23");
  brackets.查看对阵表联盟详情接口(联盟);
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}4b030500", kAccount));
  EXPECT_THAT(联盟.掌门名字list, testing::ElementsAre("一", "二"));
  EXPECT_THAT(联盟.掌门剩余血量list, testing::ElementsAre(100, 100));
  EXPECT_TRUE(联盟.已读取轮数联盟情况.at(0));

  // The round also picks the slot that remembers a finished read. Slot 3 stays false through the
  // cut and the refused reply, and only the whole one sets it.
  brackets.第二天轮次 = 3;
  server.reply("01 02 03e4b880 00 03e4ba");
  EXPECT_ANY_THROW(brackets.查看对阵表联盟详情接口(联盟));
  server.reply("00");
  brackets.查看对阵表联盟详情接口(联盟);
  EXPECT_EQ(takeToast(), "查看对阵表联盟详情失败!");
  EXPECT_THAT(联盟.掌门剩余血量list, testing::ElementsAre(100, 100));
  EXPECT_FALSE(联盟.已读取轮数联盟情况.at(3));
  server.reply("01 02 03e4b880 00 03e4ba8c 23");
  brackets.查看对阵表联盟详情接口(联盟);
  // The new health replaces the old 100s instead of being added behind them.
  EXPECT_THAT(联盟.掌门剩余血量list, testing::ElementsAre(0, 35));
  EXPECT_TRUE(联盟.已读取轮数联盟情况.at(3));
}

TEST_F(AllianceContest, TheBoardsNumberTheirRowsFromOne) {
  榜单 boards;
  // Three boards share one reply, each led by its own count: 2, 0 and 1. An empty board still
  // takes its count byte. Ranks are not sent and come from the row's position.
  server.reply("01 02 03e4b880 10 03e4ba8c 11 00 01 03e4b889 05");
  boards.查询紫禁之巅排行榜接口();
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}9f00", kAccount));
  ASSERT_THAT(boards.联盟榜List, testing::SizeIs(2));
  EXPECT_EQ(boards.联盟榜List.at(1)->排名, 2);
  EXPECT_EQ(boards.联盟榜List.at(1)->等级, 17);
  EXPECT_THAT(boards.个人榜List, testing::IsEmpty());
  ASSERT_THAT(boards.新秀榜List, testing::SizeIs(1));
  EXPECT_EQ(boards.新秀榜List.at(0)->排名, 1);
  EXPECT_EQ(boards.新秀榜List.at(0)->名字, "三");

  // The third board's count is absent, so the shorter first board, though complete, must not
  // replace the two rows.
  server.reply("01 01 03e4b880 10 00");
  EXPECT_ANY_THROW(boards.查询紫禁之巅排行榜接口());
  EXPECT_THAT(boards.联盟榜List, testing::SizeIs(2));
}

TEST_F(AllianceContest, APersonalPlaceBeyondTheSecondIsTheRoundReached) {
  // Both kinds of row get the same place; the alliance's keeps showing the bare number, so the
  // rounds apply to the personal board alone.
  for (const auto& [place, shown] : {std::pair{1, "1"}, {2, "2"}, {3, "4强"}, {4, "4强"}, {5, "8强"}, {6, "8强"}}) {
    紫禁之巅个人排行榜Data personal;
    紫禁之巅排行榜Data alliance;
    personal.排名 = alliance.排名 = place;
    EXPECT_EQ(personal.property("T排名").text(), shown);
    EXPECT_EQ(alliance.property("T排名").text(), std::to_string(place));
  }
}

// The server says which side won; the player's side turns that into won or lost.
TEST_F(AllianceContest, TheStagesBattlesAreSeenFromThePlayersSide) {
  资源管理器::门派名字 = "<b>我</b>";
  榜单 battles;
  battles.剩余血量百分比 = 50;
  // A record is the player's side (01 right, 00 left), the opponent, the winning side (01 left, 02
  // right) and the level of the win. In the first the player is on the right and 02 won, so the
  // result is 1, won; in the second 01 won, so it is 2, lost. Behind the records come the
  // remaining health and the names of first and second place.
  server.reply("01 03 01 03e4b880 02 02 01 03e4ba8c 01 00 00 03e4b889 01 01 00 03e4b880 03e4ba8c");
  ASSERT_TRUE(battles.向服务器读取本阶段战斗数据());
  ASSERT_THAT(battles.本阶段战斗数据List, testing::SizeIs(3));
  const auto& right = *battles.本阶段战斗数据List.at(0);
  EXPECT_EQ(right.战斗结果, 1);
  EXPECT_EQ(right.胜利级别, 2);
  // Names are compared in their literal form: the tags in the player's name have to appear as
  // text.
  EXPECT_EQ(right.战斗方1(), engine::literal("一"));
  EXPECT_EQ(right.战斗方2(), engine::literal("<b>我</b>"));
  EXPECT_TRUE(right.战斗方2胜利());
  EXPECT_FALSE(right.战斗方1胜利());
  const auto& lostOnTheRight = *battles.本阶段战斗数据List.at(1);
  EXPECT_EQ(lostOnTheRight.战斗结果, 2);
  EXPECT_TRUE(lostOnTheRight.战斗方1胜利());
  const auto& left = *battles.本阶段战斗数据List.at(2);
  EXPECT_EQ(left.战斗结果, 1);
  EXPECT_EQ(left.战斗方1(), engine::literal("<b>我</b>"));
  EXPECT_TRUE(left.战斗方1胜利());
  EXPECT_EQ(battles.剩余血量百分比, 0);
  EXPECT_EQ(battles.第一名联盟名字, "一");
  EXPECT_EQ(battles.第二名联盟名字, "二");

  // The record, the health and an empty first name are there, but the second name is not, so the
  // three earlier battles stay.
  server.reply("01 01 01 03e4b880 02 02 00 00");
  EXPECT_ANY_THROW(battles.向服务器读取本阶段战斗数据());
  EXPECT_THAT(battles.本阶段战斗数据List, testing::SizeIs(3));
  server.reply("00");
  EXPECT_FALSE(battles.向服务器读取本阶段战斗数据());
  EXPECT_EQ(takeToast(), "资源获取失败!");
  EXPECT_FALSE(battles.向服务器读取本阶段战斗数据());
  EXPECT_EQ(takeToast(), "获取失败!");
}

// The replay asks for the record by its place in the list, and settles it as the player saw it.
TEST_F(AllianceContest, AReplaySettlesTheRecordAsThePlayerSawIt) {
  榜单 battles;
  server.reply("01 02 01 03e4b880 01 02 00 03e4ba8c 01 01 00 03e4b880 03e4ba8c");
  ASSERT_TRUE(battles.向服务器读取本阶段战斗数据());
  // The settlement and battle type are static and may hold what another test left, so they are
  // cleared before the refused replay is shown to change neither.
  战斗结算管理器C::本场战斗结算 = nullptr;
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::未战斗;
  资源管理器::等级 = 33;
  server.reply("00");
  battles.战斗回放(0);
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}400000", kAccount));
  EXPECT_EQ(战斗结算管理器C::本场战斗结算, nullptr);
  EXPECT_EQ(战斗结算管理器C::战斗类型, 战斗结算管理器C::未战斗);

  // The reply here is a bare 01: result and win level come from the stored record, and the sect
  // level from the player's current one.
  server.reply("01");
  battles.战斗回放(0);
  ASSERT_NE(战斗结算管理器C::本场战斗结算, nullptr);
  EXPECT_EQ(战斗结算管理器C::本场战斗结算->战斗结果, 2);  // Lost on the right: the left won.
  EXPECT_EQ(战斗结算管理器C::本场战斗结算->战斗结果类型, 2);
  EXPECT_EQ(战斗结算管理器C::本场战斗结算->最新门派等级, 33);
  EXPECT_EQ(战斗结算管理器C::战斗类型, 战斗结算管理器C::回放);
  server.reply("01");
  battles.战斗回放(1);
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}400100", kAccount));
  EXPECT_EQ(战斗结算管理器C::本场战斗结算->战斗结果, 1);
}

TEST_F(AllianceContest, ABackedAlliancesMembersWithTheirLineups) {
  榜单 backing;
  // The id is sent as four little-endian bytes, 39000000 for 57, and is also the key under which
  // the members are stored.
  backing.查看支持联盟详情ID = 57;
  // Level 42, then seven two-byte lineup slots. Empty slots stay in the list as 0, so 12 and 7
  // keep their positions.
  server.reply("01 01 03e4b880 2a00 0c00 0000 0700 0000 0000 0000 0000");
  backing.获取支持联盟成员信息接口();
  EXPECT_EQ(server.frames().back(), fmt::format("ff{}533900000000", kAccount));
  const auto& members = 联盟Data::支持联盟成员详情Dic.at(57);
  ASSERT_THAT(members, testing::SizeIs(1));
  EXPECT_EQ(members.at(0).等级, 42);
  EXPECT_THAT(members.at(0).阵容ary, testing::ElementsAre(12, 0, 7, 0, 0, 0, 0));

  // A fresh id shows that neither the cut reply nor the unanswered call creates an entry, not even
  // an empty one.
  backing.查看支持联盟详情ID = 58;
  server.reply("01 01 03e4b880 2a00 0c00 0000");
  EXPECT_ANY_THROW(backing.获取支持联盟成员信息接口());
  backing.获取支持联盟成员信息接口();
  EXPECT_EQ(takeToast(), "获取信息失败!");
  EXPECT_FALSE(联盟Data::支持联盟成员详情Dic.contains(58));
}

}  // namespace
