// Apart from the art table, because value rows are fetched through the art store.
#include "data/art_table.h"
#include "data/table.h"
#include "equipment/arts/art_store.h"

namespace 武功Config {

void 添加武功数值配置项(const std::string& id, const 武功数值数据& 数值) {
  table::add(武功数值config, "武功数值config", id, 数值);
}

武功数值数据 get武功数值Data(int id) {
  const auto key = std::to_string(id);
  if (!武功数值config.contains(key)) 武功数据C::向服务器读取指定武功数值(id);
  return table::at(武功数值config, "武功数值config", key);
}

}  // namespace 武功Config
