// How a reward looks in a cell: its icon, its name and its amount.
#pragma once

#include <optional>
#include <string>

#include "core/net/reward.h"
#include "engine/node.h"
#include "engine/picture.h"

namespace 奖励格 {

// The arguments of 通用品质图显示::初始化.
struct 图标 {
  int 类型 = 0;
  int ID = 0;
};

// Nothing for the kinds that the quality icon cannot show: those have an emblem, frame included.
std::optional<图标> 品质图标(const 奖励展示Data& 奖励);
engine::Picture 徽记(const 奖励展示Data& 奖励);

// In several kinds this is worded differently from 奖励Data's names.
std::string 名字(const 奖励展示Data& 奖励);

// Fills a cell's "品质图", or its "徽记" for what has an emblem. A cell that carries 查看物品详情 opens the
// details of equipment and arts when pressed.
void 显示图标(const engine::Node& 格, const 奖励展示Data& 奖励);

inline int 数量(const 奖励展示Data& 奖励) { return 奖励.类型() == 奖励类型::武功秘诀 ? 1 : 奖励.奖励num; }

}  // namespace 奖励格
