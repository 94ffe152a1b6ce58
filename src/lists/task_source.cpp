/*
 * Turns the reply with the day's tasks into rows and works out what each row shows. A row holds
 * just an id, a progress and a claimed state; goal, wording, reward and points are looked up by id
 * in the task table when a property is read. The load takes the whole reply into locals first,
 * drops rows the table lacks, and then writes the list, the point totals and the chest flags.
 */
#include "lists/task_source.h"

#include <algorithm>

#include <fmt/core.h>

#include "activities/tasks/task_store.h"
#include "core/rewards/reward_data.h"

namespace {

using 任务 = 每日任务数据::运行data_;

std::shared_ptr<任务> 读取任务(Reply& reply) {
  auto 行 = std::make_shared<任务>();
  行->任务ID = reply.i16();
  行->任务进度 = reply.u8();
  行->领取情况 = reply.u8();
  return 行;
}

}  // namespace

// at throws for an id the table lacks, so the load's filter has to run before a row is used.
bool 任务::达成() const { return 任务进度 >= 每日任务Data::配置.at(任务ID).进度max; }

std::string 任务::任务内容() const {
  const auto& 元 = 每日任务Data::配置.at(任务ID);
  return fmt::format("{}{}次", 元.任务内容, 元.进度max);
}

std::string 任务::奖励内容() const {
  const auto& 元 = 每日任务Data::配置.at(任务ID);
  return fmt::format("奖励:{}{}积分", 奖励Data::奖励转string(元.奖励), 元.积分);
}

std::string 任务::T进度() const {
  if (已完成开关()) return "";
  const int 目标 = 每日任务Data::配置.at(任务ID).进度max;
  // Progress beyond the goal is capped: 7 with a goal of 5 reads 5/5.
  return fmt::format("进度:{}/{}", std::min(任务进度, 目标), 目标);
}

bool 任务::红点开启() const { return 每日任务Data::任务红点(任务ID, 任务进度, 领取情况); }

const engine::Properties& 任务::properties() const {
  static const auto table = engine::propertiesOf<任务>({
      {"任务ID", &任务::任务ID},
      {"任务内容", &任务::任务内容},
      {"奖励内容", &任务::奖励内容},
      {"T进度", &任务::T进度},
      {"领取按钮开关", &任务::领取按钮开关},
      {"前往按钮开关", &任务::前往按钮开关},
      {"已完成开关", &任务::已完成开关},
      {"红点开启", &任务::红点开启},
  });
  return table;
}

void 每日任务数据::设置返回数据_(Reply& reply) {
  using namespace 每日任务Data;
  auto 行 = reply.list(reply.u16(), 读取任务);
  const int 今日 = reply.u8();
  const int 本周 = reply.i16();
  const int 本月 = reply.i16();
  // The copies supply the lengths, and so how many bytes are read; each old flag in them is then
  // overwritten.
  std::array 宝箱{每日宝箱领取, 每周宝箱领取, 每月宝箱领取};
  for (auto& 一组 : 宝箱) {
    for (auto& 已领 : 一组) 已领 = reply.u8();
  }

  // A task that this version does not know could be neither described nor claimed.
  std::erase_if(行, [](const auto& 任务行) { return !配置.contains(任务行->任务ID); });
  运行list.assign(行.begin(), 行.end());
  今日积分 = 今日;
  本周积分 = 本周;
  本月积分 = 本月;
  每日宝箱领取 = 宝箱.at(0);
  每周宝箱领取 = 宝箱.at(1);
  每月宝箱领取 = 宝箱.at(2);
}
