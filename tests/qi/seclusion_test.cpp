/*
 * Covers disciples in seclusion: the price of entering and of breaking out, and the three requests
 * that read the state, enter and leave. Entering writes the scroll count that the server returns
 * into the bag; leaving writes the disciple's seclusion level and both currency balances. Each
 * takes effect only once its reply has been read whole.
 */
#include "battle/lineup/lineup_store.h"
#include "disciples/disciple_store.h"
#include "qi/seclusion/seclusion_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 闭关数据;

TEST(Seclusion, ScrollsFollowTheLevelAndTheFirstDiscipleStartsFree) {
  // For disciple 1000 the price stops rising at 16 from level 7. Disciple 1025 pays nothing
  // through level 2, then the same 8 as the other at level 3.
  const std::tuple<int, int, int> cases[] = {
      // disciple, seclusion level, scrolls
      {1000, 0, 1},   {1000, 3, 8}, {1000, 7, 16}, {1000, 8, 16},
      {1000, 12, 16}, {1025, 0, 0}, {1025, 2, 0},  {1025, 3, 8},
  };
  for (const auto& [id, level, scrolls] : cases) EXPECT_EQ(所需闭关卷轴(id, level), scrolls) << id << " " << level;
  EXPECT_EQ(计算破关所需元宝(21), 110);
  EXPECT_EQ(计算破关所需元宝(0), 5);
}

class SeclusionReplies : public GameTest {
 protected:
  SeclusionReplies() {
    disciple = std::make_shared<弟子newData>(弟子基础属性{.唯一ID = 1000});
    新弟子数据C::乙弟子容器[1000] = disciple;
    阵容数据::需要重新读取面板数据 = false;
  }
  // The disciple was put into a shared container, which would carry it into later tests.
  ~SeclusionReplies() override { 新弟子数据C::乙弟子容器.clear(); }

  std::shared_ptr<弟子newData> disciple;
};

TEST_F(SeclusionReplies, TheStateGivesFragmentsDiscipleAndStart) {
  server.reply("01 07000000 e803 0807060504030201");
  const auto 状态 = 向服务器读取资源信息();
  ASSERT_TRUE(状态);
  EXPECT_EQ(std::tuple(状态->碎片, 状态->当前闭关弟子id, 状态->闭关开始时间戳),
            std::tuple(7, 1000, 0x0102030405060708));
  EXPECT_THAT(server.frames(), testing::ElementsAre(fmt::format("d2{}00", kAccount)));

  // Any first byte but 1 means there is no state to give, and here it passes without a toast.
  server.reply("05");
  EXPECT_FALSE(向服务器读取资源信息());
  EXPECT_EQ(takeToast(), "");
}

TEST_F(SeclusionReplies, EnteringWritesTheScrollsLeft) {
  背包config::修改物品数量(闭关卷轴ID, 9);
  server.reply("01 0500");
  EXPECT_ANY_THROW(闭关接口(1000));
  server.reply("02");
  EXPECT_FALSE(闭关接口(1000));
  EXPECT_EQ(takeToast(), "");
  // No reply is queued for this call, so it gets an empty one, and that is the case with a toast.
  EXPECT_FALSE(闭关接口(1000));
  EXPECT_EQ(takeToast(), "网络波动,闭关未成功,请稍后重试!");
  EXPECT_EQ(背包config::获取道具数量(闭关卷轴ID), 9);
  server.reply("01 05000000");
  // The 5 is what is left, not what was spent: it overwrites the 9 in the bag and is also the
  // return value.
  EXPECT_EQ(闭关接口(1000), 5);
  EXPECT_EQ(背包config::获取道具数量(闭关卷轴ID), 5);
  EXPECT_EQ(server.frames().back(), fmt::format("d3{}e80300", kAccount));
}

TEST_F(SeclusionReplies, LeavingWritesTheLevelAndBalancesOnlyFromAWholeReply) {
  // The second balance is missing, so even the level, which arrived whole, must not be stored.
  server.reply("01 e803 02 03 10270000");
  EXPECT_ANY_THROW(出关接口(1000));
  EXPECT_EQ(disciple->闭关等级, 0);

  // Disciple 1000, level 2, attribute 3, then the new balances: 0x2710 is 10000 元宝 and 0x4e20 is
  // 20000 金叶子.
  server.reply("01 e803 02 03 10270000 204e0000");
  const auto 结果 = 出关接口(1000);
  ASSERT_TRUE(结果);
  EXPECT_EQ(std::tuple(结果->弟子id, 结果->闭关等级, 结果->属性序号), std::tuple(1000, 2, 3));
  EXPECT_EQ(disciple->闭关等级, 2);
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子), std::tuple(10000, 20000));
  EXPECT_EQ(server.frames().back(), fmt::format("d4{}e80300", kAccount));

  // An attribute that no table has leaves the disciple as it was.
  server.reply("01 e803 03 06 10270000 204e0000");
  EXPECT_ANY_THROW(出关接口(1000));
  EXPECT_EQ(disciple->闭关等级, 2);
}

}  // namespace
