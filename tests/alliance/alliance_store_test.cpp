/*
 * Checks the alliance's shared data: two polls that ask the server at intervals, the buttons on a
 * member's row, and how other players' text and applicants are handled. The polls depend on the
 * game clock and on time passed, so the tests set the calendar and wait 301 seconds between
 * requests. Replies are queued ahead and used up in order by the calls that really send something.
 */
#include "alliance/alliance_store.h"

#include "alliance/hall/membership.h"
#include "core/ui/source_registry.h"
#include "engine/calendar.h"
#include "engine/markup.h"
#include "support/game_test.h"

namespace {

using namespace 联盟Data;
using testing::SizeIs;

struct AllianceStore : GameTest {
  // The 9th is a Monday.
  static void setClock(int day, int hour) { engine::calendar::set(engine::DateTime::of(2025, 6, day, hour, 30)); }
};

TEST_F(AllianceStore, TheSignUpPollRunsOnMondayUntilItIsSettled) {
  // Sunday, Tuesday and Monday at 19:30 all lie outside the poll. That they send nothing is proved
  // further down, where the list of frames holds a single one.
  for (const auto& [day, hour] : {std::pair{8, 10}, {10, 10}, {9, 19}}) {
    setClock(day, hour);
    EXPECT_EQ(读取打开紫禁之巅报名面板方法(), -1);
  }
  setClock(9, 18);
  // Two replies but one request: the second call comes too soon, so 0b stays queued until after
  // the wait. It then settles the poll, and a later call sends nothing more.
  server.reply("0a");
  server.reply("0b");
  EXPECT_EQ(读取打开紫禁之巅报名面板方法(), -1);
  EXPECT_EQ(读取打开紫禁之巅报名面板方法(), -1);
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("ff{}8e00", kAccount)));

  harness.wait(301s);
  EXPECT_EQ(读取打开紫禁之巅报名面板方法(), 1);
  harness.wait(301s);
  EXPECT_EQ(读取打开紫禁之巅报名面板方法(), -1);
  EXPECT_THAT(server.frames(), SizeIs(2));
}

TEST_F(AllianceStore, TheApplicationPollOutlastsAFailure) {
  EXPECT_EQ(读取联盟申请红点方法(), -1);
  EXPECT_EQ(takeToast(), "读取失败!");
  // 0a ends the poll: the same 0c that gave 1 at first gives -1 after it.
  for (const auto& [code, result] : {std::pair{"0c", 1}, {"0b", 0}, {"0a", -1}, {"0c", -1}}) {
    harness.wait(301s);
    server.reply(code);
    EXPECT_EQ(读取联盟申请红点方法(), result);
  }
}

TEST_F(AllianceStore, AMembersButtonsDependOnWhoLeads) {
  const auto buttons = [](std::int64_t id) {
    联盟成员Data member;
    member.成员id = id;
    std::string shown;
    for (const char* name : {"解散", "退出", "除名", "弹劾"}) shown += member.property(name).flag() ? name : "";
    return shown;
  };
  // This is the player's own id, so the first row is the leader looking at themselves and 7 is
  // another member.
  联盟盟主ID = 13000000060001;
  EXPECT_EQ(buttons(13000000060001), "解散");
  EXPECT_EQ(buttons(7), "除名");
  联盟盟主ID = 7;
  EXPECT_EQ(buttons(13000000060001), "退出");
  EXPECT_EQ(buttons(7), "");
  是否可弹劾 = 1;
  EXPECT_EQ(buttons(7), "弹劾");
  EXPECT_EQ(buttons(8), "");
}

TEST_F(AllianceStore, OtherPlayersTextIsShownLiterally) {
  const std::string text = "<b>天下第一</b>";
  // The copied pointer shares its object with the list, so the texts set here are those the row
  // lookup returns.
  const auto row = 联盟列表newList.emplace_back(std::make_shared<联盟列表newData>());
  row->联盟name = row->盟主名字 = row->联盟宣言 = text;
  for (const char* name : {"联盟name", "盟主名字", "联盟宣言"})
    EXPECT_EQ(engine::withoutMarkup(GameMainData::获取单行数据(8001, 0)->property(name).text()), text);
}

// An applicant's id is that player's login account and zone: the log gets their level and name only.
TEST_F(AllianceStore, ApplicantsAreReadWithoutLoggingTheirAccounts) {
  struct 盟主 : 所在联盟 {
    using 所在联盟::向服务器读取联盟申请列表;
  };
  server.reply("01 0100 df979a441e000000 2a00 03e99d92");
  // Capturing ends before the first assertion, so a failed one cannot leave it running.
  testing::internal::CaptureStderr();
  盟主::向服务器读取联盟申请列表();
  const auto log = testing::internal::GetCapturedStderr();

  ASSERT_THAT(申请人List, SizeIs(1));
  EXPECT_EQ(申请人List.front()->申请人id, 130000000991);
  EXPECT_THAT(log, testing::HasSubstr("申请人等级 == 42  申请人name == 青"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("130000000991")));
}

}  // namespace
