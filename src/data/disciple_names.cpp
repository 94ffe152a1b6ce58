// Apart from the disciple table, because a guard's name comes from the campaign's mountains.
#include "data/disciple_table.h"
#include "data/mountain_table.h"

namespace GameConfig {

std::string 获取弟子元数据_名字(int id) {
  if (id >= 40000) return 名山Config::名山配置.at(id / 10 % 4000).名字 + "守卫";
  return 弟子config.contains(id) ? get弟子元Data(id).名字 : "无";
}

}  // namespace GameConfig
