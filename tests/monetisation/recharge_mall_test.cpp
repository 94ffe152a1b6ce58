#include "activities/activity_registry.h"
#include "core/ui/ui_manager.h"
#include "engine/codecs.h"
#include "monetisation/events/recharge_mall/recharge_mall_screen.h"
#include "support/game_test.h"

namespace {

using RechargeMall = GameTest;

// Chest 0 offers two rewards, chest 9 one; the others none.
std::string 档位表(int 首档) {
  std::string hex = "01" + fmt::format("{:02x}{:02x}0000", 首档 & 0xff, 首档 >> 8) + "02 05 0000 6400 10 0c00 0300";
  for (int 档位 = 1; 档位 < 9; ++档位)
    hex += fmt::format("{:02x}{:02x}0000 00", (档位 * 1000) & 0xff, (档位 * 1000) >> 8);
  return hex + "50c30000 01 01 e803 0100";
}

TEST_F(RechargeMall, TheChestTableKeepsFiveByteRewardsAndIsSpentOnlyWhenReadWhole) {
  充值商城C 商城;
  ASSERT_TRUE(商城.读取充值商店档位奖励返回处理(Reply(engine::fromHex(档位表(3000)))));
  EXPECT_FALSE(商城.首次进入页面读取资源);
  EXPECT_EQ(商城.消费额度列表.at(0), 3000);
  EXPECT_EQ(商城.消费额度列表.at(4), 4000);
  EXPECT_EQ(商城.消费额度列表.at(9), 50000);
  EXPECT_EQ(商城.累充额度兑换物品config.at(0), (奖励列表{{5, 0, 100}, {16, 12, 3}}));
  EXPECT_TRUE(商城.累充额度兑换物品config.at(5).empty());
  EXPECT_EQ(商城.累充额度兑换物品config.at(9), (奖励列表{{1, 1000, 1}}));

  // A fresh screen, and a table cut in its last chest: the flag stays set, the defaults and empty lists stay.
  充值商城C 新商城;
  const auto 表 = 档位表(7000);
  EXPECT_ANY_THROW(新商城.读取充值商店档位奖励返回处理(Reply(engine::fromHex(表.substr(0, 表.size() - 4)))));
  EXPECT_TRUE(新商城.首次进入页面读取资源);
  EXPECT_EQ(新商城.消费额度列表.at(0), 3000);
  EXPECT_TRUE(新商城.累充额度兑换物品config.at(0).empty());

  EXPECT_FALSE(新商城.读取充值商店档位奖励返回处理(Reply(engine::fromHex("00"))));
  EXPECT_EQ(takeToast(), "");
  EXPECT_FALSE(新商城.读取充值商店档位奖励返回处理(Reply()));
  EXPECT_EQ(takeToast(), "网络波动,兑换奖励未成功,请稍后重试!");
  EXPECT_TRUE(新商城.首次进入页面读取资源);
}

TEST_F(RechargeMall, TheStateCarriesTheCycleAndBothRooms) {
  充值商城C 商城;
  ASSERT_TRUE(商城.读取充值商店信息返回处理(Reply(engine::fromHex("01 c0d40100 10270000 02 0101000100 0000000001"))));
  EXPECT_EQ(商城.累计充值元宝, 120000);
  EXPECT_EQ(商城.游商积分, 10000);
  EXPECT_EQ(商城.重置奖励次数, 2);
  EXPECT_EQ(商城.档位奖励领取情况, (std::array{1, 1, 0, 1, 0}));
  EXPECT_EQ(商城.内室档位奖励领取情况, (std::array{0, 0, 0, 0, 1}));
  EXPECT_ANY_THROW(商城.读取充值商店信息返回处理(Reply(engine::fromHex("01 00000000 00000000 00 0000000000 00"))));
  EXPECT_EQ(商城.累计充值元宝, 120000);
  EXPECT_EQ(商城.内室档位奖励领取情况.at(4), 1);
}

// From 2025-06-11 10:00, the countdown reads the end of the mall's own row of the schedule, not another event's.
TEST_F(RechargeMall, TheCountdownRunsToTheEndOfItsOwnScheduleRow) {
  活动工具C::活动配置list = {{2400, "2025-01-01", "2025-01-31 23:59:59", 0, 0},
                             {充值商城C::活动ID, "2025-06-01", "2025-06-12 11:01:01", 0, 0}};
  server.reply(档位表(3000));
  server.reply("01 00000000 00000000 00 0000000000 0000000000");
  UIManager::instance->OpenUI_不关闭其他UI("充值商店");
  finger.settle();
  EXPECT_EQ(UIManager::instance->已创建页面("充值商店").text("T活动结束倒计时").get(), "1天1小时1分钟1秒后活动结束");
  活动工具C::活动配置list.clear();
}

TEST(RechargeMallBars, EachStretchFillsAtItsOwnPaceFromItsRoomsBase) {
  充值商城C 商城;
  const auto 进度 = [&](int 当前) {
    商城.当前累计充值元宝 = 当前;
    return std::pair(商城.get进度值(), 商城.get内室进度值());
  };
  EXPECT_EQ(进度(0), std::pair(0.0f, 0.0f));
  // 0, 100 … 2900 and 3000 all weigh 18/3000: 31 steps.
  EXPECT_NEAR(进度(3001).first, 31 * 18.0f / 3000, 1e-5);
  EXPECT_EQ(进度(20000).second, 0.0f);
  // 31 × 18/3000 + 30 × 35/6000 + 60 × 50/12000 + 30 × 68/15000 + 49 × 100/20000: just short of full at the fifth.
  EXPECT_NEAR(进度(20000).first, 0.992f, 1e-5);
  // The inner bar counts from 20000: 20000 … 25000 weigh 18/5000 each.
  EXPECT_NEAR(进度(25001).second, 51 * 18.0f / 5000, 1e-5);
}

}  // namespace
