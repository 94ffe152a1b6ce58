/*
 * Finds an activity's configuration by id and returns a copy, the first match winning.
 */
#include "data/activity_table.h"

#include <algorithm>

namespace 活动工具C {

活动配置表 get活动配置(int 活动id) {
  const auto 配置 = std::ranges::find(活动配置list, 活动id, &活动配置表::活动id);
  return 配置 == 活动配置list.end() ? 活动配置表{} : *配置;
}

}  // namespace 活动工具C
