// The achievements: their titles, and the threshold and reward of each tier.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/net/reward.h"

namespace 成就数据 {

// clang-format off
// The value is the achievement's number.
enum class 成就类型 {
  一代宗师, 探寻云境, 通关澜墟, 装备精良, 精研仙法, 装备粹精, 乃知天命, 装备锻意, 饰品强化, 武器精炼,
  传道授业, 灵气四溢, 声名远播, 练功达人, 突破达人, 闭关达人, 勤学苦练, 步入先天, 心无旁骛, 真气通天,
  精英挑战, 巅峰侠影, 浴血奋战, 装备炼形, 护甲精炼, 饰品精炼, 武器强化, 护甲强化, 神兵在手, 装备齐全,
  武器进阶, 护甲进阶, 饰品进阶, 血战通关,
};

inline constexpr std::array<std::string_view, 34> 成就标题{
    "澜墟大师", "闯澜墟", "通关澜墟", "装备精良", "精研仙法", "装备粹精", "乃知天命",
    "装备锻意", "饰品强化", "武器精炼", "传道授业", "灵气四溢", "声名远播", "练功达人",
    "进化达人", "闭关达人", "勤学苦练", "步入先天", "心无旁骛", "真气通天", "精英澜墟",
    "巅峰仙踪", "浴血奋战", "装备炼形", "护甲精炼", "饰品精炼", "武器强化", "护甲强化",
    "神兵在手", "装备齐全", "武器进阶", "护甲进阶", "饰品进阶", "血战通关",
};
// clang-format on

struct 成就元 {
  成就类型 类型{};
  std::vector<int> 成就需求1;      // By tier.
  std::vector<奖励列表> 成就奖励;  // By tier.
};

// By number. Some achievements have only a title.
inline std::map<int, 成就元> 成就配置;

void 初始化成就配置();

}  // namespace 成就数据
