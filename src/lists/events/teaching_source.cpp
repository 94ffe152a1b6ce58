/*
 * Reads a counted list of masters, each with an ID, a table index and an amount of experience, and
 * binds them for display.
 */
#include "lists/events/teaching_source.h"

#include <fmt/core.h>

#include "data/minor_tables.h"

namespace {

using 高人 = 高人传授数据::运行data_;

std::shared_ptr<高人> 读取高人(Reply& reply) {
  auto 行 = std::make_shared<高人>();
  行->高人ID = reply.i64();
  行->元ID = reply.i16();
  行->传授经验 = reply.i32();
  return 行;
}

}  // namespace

// Looked up at every call and not stored with the row, so 元ID must have an entry in the table.
int 高人::所需女儿红() const { return GameConfig::高人传授元数据.at(元ID).所需女儿红; }

const engine::Properties& 高人::properties() const {
  static const auto table = engine::propertiesOf<高人>({
      {"高人ID", &高人::高人ID},
      {"元ID", &高人::元ID},
      {"传授经验", &高人::传授经验},
      {"获得经验值", [](const 高人& 行) { return fmt::format("上阵灵兽获得{}经验。", 行.传授经验); }},
      {"T女儿红数量", [](const 高人& 行) { return fmt::format("仙酿{}坛", 行.所需女儿红()); }},
  });
  return table;
}

void 高人传授数据::设置返回数据_(Reply& reply) {
  for (const auto& 行 : reply.list(reply.u16(), 读取高人)) 运行list.push_back(行);
}
