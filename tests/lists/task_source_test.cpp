/*
 * Checks the daily tasks: the records become rows, and the tail behind them, points and chest
 * flags, goes to the shared task store. The tail is stored once all of it has been read. The row
 * switches follow from the progress and the claimed byte in each record.
 */
#include "lists/task_source.h"

#include <gmock/gmock.h>

#include "activities/tasks/task_store.h"
#include "core/ui/source_registry.h"

namespace {

using testing::ElementsAre;

// clang-format off
const engine::Bytes tasks = {
    1, 4, 0,
    1, 0, 0, 0,   2, 0, 200, 0,   3, 0, 200, 1,   99, 0, 0, 0,  // open, finished, claimed, unknown
    5,  0x2C, 1,  0xE8, 3,
    1, 0, 0, 0, 0,   0, 1, 0, 0, 0,   0, 0, 0, 0, 1,
};
// clang-format on

bool load(engine::Bytes bytes) { return std::make_shared<每日任务数据>()->信息返回处理(Reply(std::move(bytes))); }

TEST(TaskSource, TheTailGoesToTheStoreOnlyWhenItIsWhole) {
  // One chest flag is missing, so the points ahead of it must not be stored.
  EXPECT_ANY_THROW(load({tasks.begin(), tasks.end() - 1}));
  EXPECT_EQ(每日任务Data::今日积分, 0);

  ASSERT_TRUE(load(tasks));
  // 0x2C, 1 is 300 and 0xE8, 3 is 1000; the day's points take one byte.
  EXPECT_THAT((std::array{每日任务Data::今日积分, 每日任务Data::本周积分, 每日任务Data::本月积分}),
              ElementsAre(5, 300, 1000));
  EXPECT_THAT(每日任务Data::每日宝箱领取, ElementsAre(1, 0, 0, 0, 0));
  EXPECT_THAT(每日任务Data::每周宝箱领取, ElementsAre(0, 1, 0, 0, 0));
  EXPECT_THAT(每日任务Data::每月宝箱领取, ElementsAre(0, 0, 0, 0, 1));
}

TEST(TaskSource, ARowShowsWhereItsTaskStands) {
  load(tasks);
  const auto rows = GameMainData::所有行<每日任务数据>();
  // Four records give three rows, as id 99 is unknown and left out.
  ASSERT_EQ(rows.size(), 3u);
  const auto switches = [&](int index) {
    const auto& row = *rows.at(index);
    return std::array{row.前往按钮开关(), row.领取按钮开关(), row.已完成开关(), row.红点开启()};
  };
  EXPECT_THAT(switches(0), ElementsAre(true, false, false, false));
  EXPECT_THAT(switches(1), ElementsAre(false, true, false, true));
  EXPECT_THAT(switches(2), ElementsAre(false, false, true, false));
  EXPECT_THAT(每日任务Data::还没有完成的任务, ElementsAre(1));

  // The progress of 200 is shown as the task's own maximum.
  EXPECT_EQ(rows.at(1)->T进度(), fmt::format("进度:{0}/{0}", 每日任务Data::配置.at(2).进度max));
  EXPECT_EQ(rows.at(2)->T进度(), "");
  EXPECT_THAT(rows.at(0)->奖励内容(), testing::MatchesRegex("奖励:.+\\*[0-9]+ [0-9]+积分"));
}

}  // namespace
