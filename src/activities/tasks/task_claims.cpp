/*
 * Sends claims for tasks and points chests and, on success, marks them claimed and shows the
 * rewards. The three chest periods share one path, driven by a table that refers to the store's
 * own variables.
 */
#include "activities/tasks/task_claims.h"

#include <tuple>

#include "activities/tasks/task_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"

namespace 每日任务Data {
namespace {

struct 宝箱组 {
  int 子命令;
  // References, so the table sees the current points and a claim writes straight into the store.
  const int& 积分;
  std::array<int, 5>& 领取;
  const std::vector<固定奖励宝箱Data>& 宝箱;
};

// By 周期.
const std::array<宝箱组, 3> 各周期{{
    {45, 今日积分, 每日宝箱领取, 每日宝箱配置},
    {46, 本周积分, 每周宝箱领取, 每周宝箱配置},
    {47, 本月积分, 每月宝箱领取, 每月宝箱配置},
}};

}  // namespace

bool 领取奖励接口(每日任务数据::运行data_& 任务) {
  // Raised before the request, so it stays raised even if the claim fails.
  进行了还没有完成的任务 = true;
  return 领取奖励返回处理(服务器请求C::提交byte(Frame(255, 44).i16(任务.任务ID).u8(0)), 任务);
}

// The points come from the reply, not from the task's own.
bool 领取奖励返回处理(Reply reply, 每日任务数据::运行data_& 任务) {
  if (!回复成功(reply, 静默)) return false;
  std::tie(今日积分, 本周积分, 本月积分) = std::tuple{reply.u8(), reply.i16(), reply.i16()};
  任务.领取情况 = 1;
  UIManager::instance->通用奖励弹出(配置.at(任务.任务ID).奖励);
  return true;
}

bool 领取积分宝箱(周期 周期_, int 宝箱序号) {
  // The enum's value picks the row, so both must keep the same order: 每周 is 1 and sends subcommand
  // 46.
  const auto& 组 = 各周期.at(static_cast<int>(周期_));
  const auto& 宝箱 = 组.宝箱.at(宝箱序号);
  if (组.领取.at(宝箱序号) >= 1) return 失败("奖励已领取");
  if (组.积分 < 宝箱.所需积分) return 失败("积分未达到要求");
  if (!回复成功(服务器请求C::提交byte(Frame(255, 组.子命令).u8(宝箱序号).u8(0)), 静默)) return false;

  组.领取.at(宝箱序号) = 1;
  if (周期_ == 周期::每日) 进行了还没有完成的任务 = true;
  UIManager::instance->通用奖励弹出(宝箱.奖励);
  return true;
}

}  // namespace 每日任务Data
