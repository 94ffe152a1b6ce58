// The kinds of item. An item's id is its position in the table.
#pragma once

#include <string>
#include <vector>

#include "data/quality.h"

enum class 道具分类 { 装备武功材料, 丹药, 普通, 盒子, 令牌, 货币, 灵珠 };

struct 道具Info {
  int 总序号 = 0;
  std::string 名字;
  std::string 描述;
  道具分类 道具类型{};
  ::道具品质 道具品质{};
};

namespace GameConfig {

inline std::vector<道具Info> 道具配置;

void 初始化道具配置();

// Both throw for an id outside the table.
const 道具Info& get道具元Data(int id);
std::string 获取道具名字带颜色(int id);

}  // namespace GameConfig
