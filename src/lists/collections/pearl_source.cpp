/*
 * Lists the spirit pearls by walking a fixed id range and copying each one's name and bag count
 * into a row, even when the count is 0.
 */
#include "lists/collections/pearl_source.h"

#include "data/item_table.h"
#include "shell/bag/bag_store.h"

namespace {

using 灵珠 = 灵珠数据::运行data_;

constexpr int 首个灵珠 = 165, 首个可合成灵珠 = 169, 末个灵珠 = 188;

}  // namespace

// Ids 165 to 168 answer false, 169 to 188 true.
bool 灵珠::合成开关() const { return 道具ID >= 首个可合成灵珠; }

const engine::Properties& 灵珠::properties() const {
  static const auto table = engine::propertiesOf<灵珠>({
      {"道具ID", &灵珠::道具ID},
      {"现有数量", &灵珠::现有数量},
      {"灵珠名字", &灵珠::灵珠名字},
      {"合成开关", &灵珠::合成开关},
      {"品质图", [](const 灵珠& 行) { return "3" + std::to_string(行.道具ID); }},
  });
  return table;
}

void 灵珠数据::设置本地数据_() {
  for (int id = 首个灵珠; id <= 末个灵珠; ++id) {
    const auto 行 = std::make_shared<灵珠>();
    行->道具ID = id;
    行->灵珠名字 = GameConfig::获取道具名字带颜色(id);
    行->现有数量 = 背包config::获取道具数量(id);
    运行list.push_back(行);
  }
}
