/*
 * Builds a lineup's list of coloured names, leaving out empty slots.
 */
#include "alliance/arena/arena_record.h"

#include "data/disciple_table.h"

std::string 阵容名单(std::span<const int> 阵容) {
  std::string 名单;
  for (const int id : 阵容) {
    if (id > 0) 名单 += "  " + GameConfig::获取弟子元数据_名字带颜色(id);
  }
  return 名单;
}
