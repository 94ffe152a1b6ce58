/*
 * Checks the offering flow of the god of wealth event: the refusals made before anything is sent,
 * the wording of the result, and the booking of a reply. Fields are set directly on the screen
 * object, so no page has to be opened.
 */
#include "engine/codecs.h"
#include "monetisation/events/god_of_wealth/god_of_wealth_screen.h"
#include "shell/player/resources.h"
#include "support/game_test.h"

using GodOfWealth = GameTest;

TEST_F(GodOfWealth, AnOfferingWaitsForTheShowAndForEnoughStones) {
  财神到C 财神;
  资源管理器::元宝 = 100;
  财神.展示中 = true;
  财神.迎财神方法();
  EXPECT_EQ(takeToast(), "请稍后再试");

  财神.展示中 = false;
  财神.已迎财神次数 = 5;
  财神.迎财神方法();
  EXPECT_EQ(takeToast(), "训练师的5次机会已经用完,不可再参加活动了");

  // 100 stones in hand against the 280 needed.
  财神.已迎财神次数 = 2;
  财神.所需元宝 = 280;
  财神.迎财神方法();
  EXPECT_EQ(takeToast(), "紫灵石不够啦");
  EXPECT_EQ(server.frames().size(), 0u);
}

TEST_F(GodOfWealth, TheResultNamesTheOfferingJustMadeAndNoMoreThanTheDearest) {
  财神到C 财神;
  财神.本次迎财神所得 = 123456;
  // The count already includes the offering just made, so 1 names the first price, 5. Counts
  // outside 1 to 5, including 0, name the dearest.
  for (const auto& [次数, 投入] : {std::pair{1, 5}, {2, 28}, {5, 28000}, {6, 28000}, {200, 28000}, {0, 28000}}) {
    财神.已迎财神次数 = 次数;
    EXPECT_EQ(财神.迎财神结果(), fmt::format("投入的{}紫灵石变成了123456蓝灵石!", 投入)) << 次数;
  }
}

TEST_F(GodOfWealth, AnOfferingReplyIsReadWholeBeforeItBooks) {
  财神到C 财神;
  资源管理器::元宝 = 100;
  资源管理器::金叶子 = 7;
  // 12 won, 95 and 19 left, one offering made; cut before the count, it books nothing.
  EXPECT_ANY_THROW(财神.迎财神返回处理(Reply(engine::fromHex("01 0c000000 5f000000 13000000"))));
  EXPECT_EQ(资源管理器::元宝, 100);
  EXPECT_EQ(资源管理器::金叶子, 7);
  EXPECT_EQ(财神.已迎财神次数, 0);

  // A refusal is silent here, whereas an absent reply shows the network toast.
  EXPECT_FALSE(财神.迎财神返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "");
  EXPECT_FALSE(财神.迎财神返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,请稍后重试!");
  EXPECT_EQ(资源管理器::元宝, 100);
}
