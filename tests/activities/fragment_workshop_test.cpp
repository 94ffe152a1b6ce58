/*
 * Checks that the workshop's exchange, guessing game, lever and refresh book what the server
 * answers. Currencies, anger and lever arrive as new totals, while fragments are adjusted locally
 * from the offer or the game's result. The fixture's starting values differ from the replies, so
 * an update that is missed shows up.
 */
#include "activities/fragment_workshop/workshop_store.h"
#include "qi/qi_store.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

namespace {

using namespace 碎片坊请求;
using 坊 = 碎片坊数据;

class FragmentWorkshop : public GameTest {
 protected:
  FragmentWorkshop() {
    坊::怒气值 = 4;
    坊::玲珑王猜拳开启状态 = false;
    坊::杠杆 = 2;
    资源管理器::元宝 = 500;
    资源管理器::金叶子 = 60;
    真气数据::真气碎片列表.clear();
    真气数据::获得真气碎片(43, 5);
    真气数据::需要读取真气碎片列表 = false;
    offer.序号 = 3;
    offer.兑换真气ID = 44;
    offer.需求真气ID = 43;
    offer.兑换类型 = 5;  // two for two, and 300
  }
  坊::运行data_ offer;
};

TEST_F(FragmentWorkshop, AnExchangeBooksTotalsAngerAndFragments) {
  // The reply says nothing of fragments: the offer's type takes two of 43, leaving 3, and adds two
  // of 44.
  server.reply("01 c8000000 00000000 0a 01");
  ASSERT_TRUE(向服务器发送兑换(offer));
  EXPECT_THAT(server.frames(), testing::ElementsAre("ff" + std::string(kAccount) + "e90300"));
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子, 坊::怒气值, 坊::玲珑王猜拳开启状态, offer.购买情况),
            std::tuple(200, 0, 10, true, 1));
  EXPECT_EQ(std::tuple(真气数据::根据ID获取真气碎片数量(43), 真气数据::根据ID获取真气碎片数量(44)), std::tuple(3, 2));
}

TEST_F(FragmentWorkshop, AFailedOrShortAnswerChangesNothing) {
  // A refusal, then a reply without its last byte, the game's open flag. Neither may touch
  // currency, anger, offer or fragments.
  for (const auto* reply : {"00", "01 c8000000 00000000 0a"}) {
    server.reply(reply);
    if (std::string(reply) == "00") EXPECT_FALSE(向服务器发送兑换(offer));
    else EXPECT_ANY_THROW(向服务器发送兑换(offer));
    takeFaults();
    takeToast();
    EXPECT_EQ(std::tuple(资源管理器::元宝, 坊::怒气值, offer.购买情况, 真气数据::根据ID获取真气碎片数量(43)),
              std::tuple(500, 4, 0, 5));
  }
  server.hangUp();
  EXPECT_FALSE(增加杠杆接口());
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(坊::杠杆, 2);
}

TEST_F(FragmentWorkshop, TheGameResetsTheLeverAndPaysALossInOneFragment) {
  // The last byte, 2b, is fragment 43, which rises from the fixture's 5 to 6.
  server.reply("01 00 02 00 03 00 2b");
  const auto 结果 = 确认出拳接口(包);
  ASSERT_TRUE(结果);
  EXPECT_THAT(server.frames(), testing::ElementsAre("ff" + std::string(kAccount) + "e30200"));
  EXPECT_EQ(std::tuple(结果->玲珑王出拳, 结果->结果, 结果->碎片ID), std::tuple(锤, 失败, 43));
  EXPECT_EQ(std::tuple(坊::怒气值, 坊::玲珑王猜拳开启状态, 坊::杠杆), std::tuple(3, false, 0));
  EXPECT_EQ(真气数据::根据ID获取真气碎片数量(43), 6);

  // A loss of a fragment that no qi has is refused before anything is kept.
  坊::杠杆 = 1;
  // This reply also carries anger 0, so the 3 that remains shows that the fragment is checked
  // before anything is stored.
  server.reply("01 00 02 00 00 00 ff");
  EXPECT_ANY_THROW(确认出拳接口(锤));
  takeFaults();
  EXPECT_EQ(std::tuple(坊::怒气值, 坊::杠杆), std::tuple(3, 1));
}

TEST_F(FragmentWorkshop, LeverAndRefresh) {
  // The lever goes from 2 to 1, which shows that the server's number is stored and not one added
  // to the old.
  server.reply("01 64000000 05000000 01");
  ASSERT_TRUE(增加杠杆接口());
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子, 坊::杠杆), std::tuple(100, 5, 1));
  server.reply("01 32000000 00000000");
  ASSERT_TRUE(刷新碎片坊接口());
  EXPECT_EQ(std::tuple(资源管理器::元宝, 资源管理器::金叶子), std::tuple(50, 0));
  EXPECT_THAT(server.frames(),
              testing::ElementsAre("ff" + std::string(kAccount) + "e400", "ff" + std::string(kAccount) + "e800"));
}

}  // namespace
