#include "lists/tiers/tier_rewards.h"

#include <fmt/format.h>

#include "core/rewards/reward_data.h"

namespace {

// A count of one goes without saying; a manual's count is its bonus kind, so it says only what it is.
std::string 根据类型获取数量文字(奖励类型 类型, int 数量) {
  if (数量 <= 1) return "";
  if (类型 == 奖励类型::武功秘诀) return "秘诀";
  return fmt::format("{}{}", 数量, 类型 == 奖励类型::武功 ? "本" : "个");
}

}  // namespace

std::string 档位奖励内容(const 奖励列表& 奖励list) {
  std::vector<std::string> 各项;
  for (const auto& 奖励 : 奖励list)
    各项.push_back(奖励Data::名字(奖励) + 根据类型获取数量文字(奖励.类型(), 奖励.奖励num));
  return fmt::format("{}", fmt::join(各项, "、"));
}
