// The equipment table's value rows, kept beside the equipment store, which asks the server for a missing one.
#include <map>

#include "core/net/reading.h"
#include "data/equipment_table.h"
#include "data/table.h"
#include "equipment/gear/equipment_store.h"

namespace GameConfig {
namespace {

std::map<int, RereadFlag> 未读数值;

}  // namespace

void 添加装备数值配置项(const std::string& id, int 初始数值, int 成长数值) {
  table::add(装备数值config, "装备数值config", id, {初始数值, 成长数值});
}

装备数值数据 get装备数值Data(int id) {
  const auto key = std::to_string(id);
  if (!装备数值config.contains(key)) {
    // A row that could not be read is asked for again by the next page that needs it; until then it counts as 0.
    未读数值[id].refresh([&] {
      新装备数据C::向服务器读取指定装备数值(id);
      return 装备数值config.contains(key);
    });
    if (!装备数值config.contains(key)) return {};
    未读数值.erase(id);
  }
  return 装备数值config.at(key);
}

}  // namespace GameConfig
