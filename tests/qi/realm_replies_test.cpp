/*
 * Passes realm training replies to their handlers, mostly without a request, and compares the
 * training fields before and after. A read fills them all, a raise moves to the next level, and a
 * collect writes the new 功力 total. Each handler reads its reply to the end before storing, so a
 * cut one throws and changes nothing. Tests of a raise or a cut first load the full training, to
 * have values that could be lost.
 */
#include "qi/realm/realm_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 境界修炼;

// The training as a read of state 1 leaves it: 筑基后期·四重, three breaths, two points collected.
constexpr std::string_view kTraining =
    "01 01 c066dbdf0e000000 f4010000 03 05 01 02 04 02"
    " b0040000 54010000 d2000000 2c010000 0f000000 0c000000 14000000 12000000 09000000 07000000";

class RealmReplies : public GameTest {
 protected:
  RealmReplies() { reset(); }
  // The fields belong to the namespace, not to the fixture, so they are reset after each test as
  // well as before it.
  ~RealmReplies() override { reset(); }

  static void reset() {
    练功状态 = 未开始;
    练功开始时间戳 = 吃药增加进度 = 当前等级吐纳次数 = 今日吃药次数 = 0;
    练功大境界 = 练功前中后期 = 已收取功力个数 = 0;
    // Levels count from one, unlike the realm and the stage, which start at zero.
    练功等级 = 1;
    加成ary = {};
  }

  static Reply reply(std::string_view hex) { return Reply(engine::fromHex(hex)); }

  static auto state() {
    return std::tuple(练功状态, 练功开始时间戳, 吃药增加进度, 当前等级吐纳次数, 今日吃药次数, 练功大境界, 练功前中后期,
                      练功等级, 已收取功力个数);
  }
};

TEST_F(RealmReplies, AReadOfATrainingTakesEveryField) {
  server.reply(kTraining);
  ASSERT_TRUE(向服务器读取资源信息());

  EXPECT_EQ(state(), std::tuple(1, 0x0edfdb66c0, 500, 3, 5, 1, 2, 4, 2));
  EXPECT_EQ(加成ary, (std::array{1200, 340, 210, 300, 15, 12, 20, 18, 9, 7}));
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("67{}0300", kAccount)));
}

// Only a running training carries the rest; a read cut anywhere in it leaves even the state byte unstored.
TEST_F(RealmReplies, AReadOfAnotherStateOrCutShortKeepsTheFields) {
  ASSERT_TRUE(练功资源返回处理(reply(kTraining)));
  const auto before = state();

  // The last nine characters are a space and the tenth bonus, so everything but that one number is
  // present.
  EXPECT_ANY_THROW(练功资源返回处理(reply(kTraining.substr(0, kTraining.size() - 9))));
  EXPECT_ANY_THROW(练功资源返回处理(reply("01 01 c066dbdf")));
  EXPECT_FALSE(练功资源返回处理(reply("00")));
  EXPECT_EQ(takeToast(), "");
  EXPECT_EQ(state(), before);

  // Any state but 1 ends after its byte, so the start time and the bonuses keep their earlier
  // values.
  EXPECT_TRUE(练功资源返回处理(reply("01 02")));
  EXPECT_EQ(练功状态, 进度已满);
  EXPECT_EQ(std::get<1>(state()), std::get<1>(before));
  EXPECT_EQ(加成ary.at(9), 7);

  EXPECT_FALSE(练功资源返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
}

TEST_F(RealmReplies, ARaiseStartsTheNextLevelAfresh) {
  ASSERT_TRUE(练功资源返回处理(reply(kTraining)));
  const auto before = state();

  EXPECT_ANY_THROW(提升境界返回处理(reply("01 01 02 05 c066dbdf")));
  EXPECT_FALSE(提升境界返回处理(Reply()));
  // An empty reply and a refusal have toasts that differ only by the second exclamation mark.
  EXPECT_EQ(takeToast(), "网络波动,提升未成功,请稍后重试!!");
  EXPECT_FALSE(提升境界返回处理(reply("00")));
  EXPECT_EQ(takeToast(), "网络波动,提升未成功,请稍后重试!");
  EXPECT_EQ(state(), before);

  // Set to full by hand, so the 1 below is seen to come from the reply.
  练功状态 = 进度已满;
  ASSERT_TRUE(提升境界返回处理(reply("01 01 02 05 0077dbdf0e000000")));
  // Medicine progress, breaths and collected points start again at 0, while the 5 medicines taken
  // today stay, as they count for the day.
  EXPECT_EQ(state(), std::tuple(1, 0x0edfdb7700, 0, 0, 5, 1, 2, 5, 0));
}

TEST_F(RealmReplies, ACollectCreditsTheNewTotalOnlyWhenWhole) {
  资源管理器::功力num = 100;
  已收取功力个数 = 1;

  EXPECT_ANY_THROW(收取功力返回处理(reply("01 5c760000")));
  EXPECT_EQ(takeToast(), "");
  EXPECT_FALSE(收取功力返回处理(reply("00")));
  EXPECT_EQ(takeToast(), "网络波动,领取奖励未成功,请稍后重试!");
  EXPECT_EQ(std::tuple(资源管理器::功力num, 已收取功力个数), std::tuple(100, 1));

  // 0x765c is 30300 and replaces the 100 held; adding it would give 30400. The last byte is the
  // new number of points collected.
  ASSERT_TRUE(收取功力返回处理(reply("01 5c760000 03")));
  EXPECT_EQ(takeToast(), "收取功力成功!");
  EXPECT_EQ(std::tuple(资源管理器::功力num, 已收取功力个数), std::tuple(30300, 3));
}

}  // namespace
