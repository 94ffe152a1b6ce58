/*
 * Checks the activities' fixed tables and the small rules that work on stored state: red dots,
 * chests and the sign-in make-up day. The table tests pin sizes and selected entries, so that an
 * edit which drops or shifts a row is noticed. The others set the global values first and then ask
 * the rule.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "activities/achievements/achievement_table.h"
#include "activities/activity_registry.h"
#include "activities/dragon_vein/vein_maps.h"
#include "activities/sign_in/sign_in_store.h"
#include "activities/tasks/task_store.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST(Activities, TitlesAndDescriptionsDependOnTheVariant) {
  using namespace 活动工具C;
  EXPECT_THAT(活动元数据表, SizeIs(32));
  EXPECT_EQ(获取活动标题(1200, 1), "迎春登录送礼");
  EXPECT_EQ(获取活动标题(500, 15), "无情礼盒");
  EXPECT_EQ(获取活动标题(500, 16), "");
  EXPECT_THAT(获取活动描述(800, 4, 0), HasSubstr("四大公子现三界,活动期间闯云境即可有机会获得陆吾等魂魄"));
  EXPECT_THAT(获取活动描述(1000, 2, 0), HasSubstr("参加论道即可有机会获得无相无形功"));
  EXPECT_EQ(获取活动描述(1000, 4, 0), "");
  EXPECT_EQ(获取活动描述(108, 0, 0), "");
  EXPECT_EQ(获取活动描述(200, 0, 0), 皇宫活动通用描述);
}

TEST(DailyTasks, OnlyAnUnfinishedTaskHurriesTheRedDots) {
  using namespace 每日任务Data;
  EXPECT_FALSE(任务红点(6, 4, 0));
  EXPECT_TRUE(任务红点(1, 1, 0));
  EXPECT_FALSE(任务红点(2, 1, 1));
  EXPECT_FALSE(任务红点(8, 0, 0));
  // Tasks 1, 2 and 8 must leave the shared flag down. Task 6 comes after that check because it
  // raises the flag.
  for (const int 任务 : {1, 2, 8}) 做任务(任务);
  EXPECT_FALSE(进行了还没有完成的任务);
  做任务(6);
  EXPECT_TRUE(进行了还没有完成的任务);
}

TEST(DailyTasks, OnlyDailyChestsLightTheDot) {
  using namespace 每日任务Data;
  // One point short of the first daily chest. The high weekly and monthly points are there to show
  // that they do not light the dot.
  今日积分 = 29;
  本周积分 = 本月积分 = 4000;
  EXPECT_FALSE(是否有未领取宝箱());
  今日积分 = 30;
  EXPECT_TRUE(是否有未领取宝箱());
  每日宝箱领取.at(0) = 1;
  EXPECT_FALSE(是否有未领取宝箱());
}

TEST(SignIn, TheMakeUpDayMovesBackToTheNearestMissedOne) {
  using namespace 签到数据;
  // Each case holds the past days, the make-up day before and the one after. Days are indexes from
  // 0: in {1, 0, 1} the walk from 3 passes entry 2 and stops at the missed entry 1. With nothing
  // missed, or no days, it ends at 0.
  const std::tuple<std::vector<int>, int, int> cases[] = {
      {{1, 0, 1}, 3, 1}, {{1, 1, 1}, 3, 0}, {{1}, 1, 0}, {{}, 0, 0}};
  for (const auto& [往日, 之前, 之后] : cases) {
    今日前的签到情况 = 往日;
    补签日 = 之前;
    回退补签日();
    EXPECT_EQ(补签日, 之后);
  }
}

TEST(Achievements, EveryTierHasItsReward) {
  using namespace 成就数据;
  EXPECT_THAT(成就配置, SizeIs(21));
  for (const auto& [id, 成就] : 成就配置) EXPECT_EQ(成就.成就奖励.size(), 成就.成就需求1.size()) << id;
  EXPECT_THAT(成就配置.at(3).成就奖励.at(3), ElementsAre(奖励展示Data{0, 7, 800}, 奖励展示Data{0, 6, 800}));
}

TEST(DragonVein, MapsKeepTheirFixedCells) {
  using namespace 龙脉Config;
  ASSERT_THAT(龙脉地图字典, SizeIs(100));
  ASSERT_THAT(密室地图字典, SizeIs(100));
  for (const auto& 图 : 龙脉地图字典) {
    EXPECT_THAT((std::array{图.at(0), 图.at(6)}), ElementsAre(0, 1));
    EXPECT_EQ(std::ranges::count(图, 2), 1);
  }
  // A sum over all hundred maps, so one mistyped cell of this kind shows up without listing every
  // map.
  int 普通材料 = 0;
  for (const auto& 图 : 密室地图字典) {
    EXPECT_THAT((std::array{图.at(0), 图.at(6), 图.at(11)}), ElementsAre(18, 18, 2));
    普通材料 += std::ranges::count(图, 7);
  }
  EXPECT_EQ(普通材料, 46);
}

}  // namespace
