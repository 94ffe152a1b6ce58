/*
 * Reads the tasks, their claim states and four progress counts, and words each task from them. 种类
 * joins a task type to its name, unit and count; name, progress and the reached test all go
 * through it, so an unknown type is dealt with in one place. The counts are static, so all rows
 * share them.
 */
#include "lists/events/carnival_task_source.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/rewards/reward_data.h"

namespace {

using 狂欢任务 = 狂欢活跃有礼数据::运行data_;

struct 任务种类 {
  std::string_view 名字, 单位;
  int 计数;
};

std::optional<任务种类> 种类(int 任务类型) {
  using 数据 = 狂欢活跃有礼数据;
  switch (任务类型) {
    case 0: return 任务种类{"名山挑战", "次", 数据::本期名山挑战次数};
    case 1: return 任务种类{"拼合武功残章", "次", 数据::本期残章拼合次数};
    case 2: return 任务种类{"消耗精力", "点", 数据::本期消耗精力点数};
    case 3: return 任务种类{"血战挑战关卡", "次", 数据::本期血战过关数};
    default: return std::nullopt;
  }
}

std::string 根据类型获取数量文字(奖励类型 类型, int 数量) {
  // A single item shows no quantity. Three give "3本" for a 武功 and "3个" for most other rewards.
  if (数量 <= 1) return "";
  if (类型 == 奖励类型::武功秘诀) return "秘诀";
  return fmt::format("{}{}", 数量, 类型 == 奖励类型::武功 ? "本" : "个");
}

std::shared_ptr<狂欢任务> 读取狂欢任务(Reply& reply) {
  auto 行 = std::make_shared<狂欢任务>();
  行->任务类型 = reply.u8();
  行->任务需求 = reply.i16();
  行->奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
  return 行;
}

}  // namespace

std::string 狂欢任务::T任务名字() const {
  const auto 任务 = 种类(任务类型);
  return 任务 ? fmt::format("{}{}{}", 任务->名字, 任务需求, 任务->单位) : "";
}

std::string 狂欢任务::T任务进度() const {
  const auto 任务 = 种类(任务类型);
  // Capped at the requirement: a count of 12 against 10 shows as 10/10.
  return 任务 ? fmt::format("{}/{}", std::min(任务->计数, 任务需求), 任务需求) : "";
}

bool 狂欢任务::任务是否达标() const {
  const auto 任务 = 种类(任务类型);
  return 任务 && 任务->计数 >= 任务需求;
}

std::string 狂欢任务::T奖励内容() const {
  std::vector<std::string> 各项;
  for (const auto& 奖励 : 奖励list)
    各项.push_back(奖励Data::名字(奖励) + 根据类型获取数量文字(奖励.类型(), 奖励.奖励num));
  return fmt::format("{}", fmt::join(各项, "、"));
}

const engine::Properties& 狂欢任务::properties() const {
  static const auto table = engine::propertiesOf<狂欢任务>({
      {"T任务名字", &狂欢任务::T任务名字},
      {"T任务进度", &狂欢任务::T任务进度},
      {"T奖励内容", &狂欢任务::T奖励内容},
      {"T领取文字", &狂欢任务::T领取文字},
      {"任务是否达标", &狂欢任务::任务是否达标},
      {"领取按钮开关", &狂欢任务::领取按钮开关},
      {"不领取按钮开关", &狂欢任务::不领取按钮开关},
  });
  return table;
}

void 狂欢活跃有礼数据::设置返回数据_(Reply& reply) {
  const auto 各行 = reply.list(reply.u16(), 读取狂欢任务);
  // The claim states follow as a block behind all the tasks, so they need a second pass in the
  // same order.
  for (int 序号 = 0; const auto& 行 : 各行) {
    行->序号 = 序号++;
    行->领取情况 = reply.u8();
  }
  const auto 计数 = reply.list(4, &Reply::i32);

  本期名山挑战次数 = 计数.at(0);
  本期残章拼合次数 = 计数.at(1);
  本期消耗精力点数 = 计数.at(2);
  本期血战过关数 = 计数.at(3);
  运行list.assign(各行.begin(), 各行.end());
}
