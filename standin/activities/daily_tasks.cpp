/*
 * Counts how often a player does each daily task, pays for finished ones, and turns their points
 * into chests for the day, week and month. Other features call countTask; claimTask pays a task
 * whose goal is met and adds its points to all three periods, and claimChest checks one period's
 * points against that period's chest table. Everything is kept in one saved Tasks section per
 * player. A new day clears counts and the day's period; a new week or month clears its own period.
 */
#include "standin/activities/daily_tasks.h"

#include "activities/tasks/task_store.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

int goalOf(int task) { return 每日任务Data::配置.at(task).进度max; }
int pointsForDailyChest(int chest) { return 每日任务Data::每日宝箱配置.at(chest).所需积分; }

struct Progress {
  int count = 0;
  bool claimed = false;
};
SAVED_FIELDS(Progress, count, claimed)

struct Period {
  int points = 0;
  std::array<bool, 5> chestsClaimed{};
};
SAVED_FIELDS(Period, points, chestsClaimed)

struct Tasks {
  // By task id. A missing entry means nothing done yet, since [] adds one with a count of zero.
  std::map<int, Progress> progress;
  Period day, week, month;
};
SAVED_FIELDS(Tasks, progress, day, week, month)

Tasks& tasks(Player& player) { return player.section<Tasks>("daily tasks"); }

Reply readTasks(Player& player, Request&) {
  auto& own = tasks(player);
  auto out = Reply::ok().i16(每日任务Data::配置.size());
  for (const auto& [id, task] : 每日任务Data::配置) out.i16(id).u8(own.progress[id].count).u8(own.progress[id].claimed);
  out.u8(own.day.points).i16(own.week.points).i16(own.month.points);
  return out.u8s(own.day.chestsClaimed).u8s(own.week.chestsClaimed).u8s(own.month.chestsClaimed);
}

void pay(Player& player, const 奖励列表& rewards) {
  for (const auto& reward : rewards) grant(player, fromTable(reward));
}

Reply claimTask(Player& player, Request& in) {
  const int id = in.i16();
  require(每日任务Data::配置.contains(id));
  auto& own = tasks(player);
  auto& progress = own.progress[id];
  // The goal is tested first, and && stops there, so an early claim does not set the flag; a
  // repeated claim finds it set and is refused.
  require(progress.count >= goalOf(id) && !std::exchange(progress.claimed, true));

  const auto& task = 每日任务Data::配置.at(id);
  for (auto* period : {&own.day, &own.week, &own.month}) period->points += task.积分;
  pay(player, task.奖励);
  return Reply::ok().u8(own.day.points).i16(own.week.points).i16(own.month.points);
}

// Builds the handler for all three chest requests: the member pointer picks the period. The table
// is held by reference, so it must outlive the routes.
Routes::Handler claimChest(Period Tasks::*which, const std::vector<固定奖励宝箱Data>& chests) {
  return [which, &chests](Player& player, Request& in) {
    auto& period = tasks(player).*which;
    const int index = in.index(std::ssize(chests));
    require(period.points >= chests.at(index).所需积分 && !std::exchange(period.chestsClaimed.at(index), true));
    pay(player, chests.at(index).奖励);
    return Reply::ok();
  };
}

}  // namespace

void countTask(Player& player, Task task, int times) {
  const int id = static_cast<int>(task);
  require(每日任务Data::配置.contains(id));
  auto& count = tasks(player).progress[id].count;
  // Capped at the goal: with a goal of 5, a count of 4 and 3 more times gives 5.
  count = std::min(count + times, goalOf(id));
}

bool taskRewardWaiting(Player& player) {
  const auto& own = tasks(player);
  for (int chest = 0; const bool claimed : own.day.chestsClaimed) {
    // The index moves on in the first test, so it keeps step with the flags even past claimed
    // chests.
    if (own.day.points >= pointsForDailyChest(chest++) && !claimed) return true;
  }
  return std::ranges::any_of(own.progress, [](const auto& entry) {
    return !entry.second.claimed && entry.second.count >= goalOf(entry.first);
  });
}

void addDailyTasks(Routes& routes) {
  routes.on(255, 43, readTasks);
  routes.on(255, 44, claimTask);
  routes.on(255, 45, claimChest(&Tasks::day, 每日任务Data::每日宝箱配置));
  routes.on(255, 46, claimChest(&Tasks::week, 每日任务Data::每周宝箱配置));
  routes.on(255, 47, claimChest(&Tasks::month, 每日任务Data::每月宝箱配置));
  routes.newDay([](Player& player) {
    tasks(player).progress.clear();
    tasks(player).day = {};
  });
  routes.newWeek([](Player& player) { tasks(player).week = {}; });
  routes.newMonth([](Player& player) { tasks(player).month = {}; });
  routes.given("task", [](Player& player, Arguments& words) {
    const auto task = static_cast<Task>(words.number());
    countTask(player, task, words.numberOr(1));
  });
  routes.given("task-points", [](Player& player, Arguments& words) {
    auto& own = tasks(player);
    // Each pass reads another word, so the command takes three: day, week, month.
    for (auto* period : {&own.day, &own.week, &own.month}) period->points = words.number();
  });
}

}  // namespace standin
