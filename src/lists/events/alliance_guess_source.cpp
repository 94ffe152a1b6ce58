/*
 * Reads the alliances that can be backed into 运行list and gives each row its texts and button
 * switches. The predicted alliance's ID comes ahead of the rows and ends in one shared field,
 * which a row compares with its own ID whenever a switch is asked for.
 */
#include "lists/events/alliance_guess_source.h"

#include <fmt/core.h>

#include "alliance/alliance_store.h"
#include "engine/markup.h"

using 联盟行 = 联盟16强数据::运行data_;

bool 联盟行::已支持按钮显示() const { return 联盟ID == 联盟Data::竞猜联盟ID; }

const engine::Properties& 联盟行::properties() const {
  // Built on the first call and shared by all rows, so each entry takes its row as an argument.
  static const auto table = engine::propertiesOf<联盟行>({
      {"联盟ID", &联盟行::联盟ID},
      {"联盟名字", [](const 联盟行& 行) { return engine::literal(行.联盟名字); }},
      {"T剩余人数", [](const 联盟行& 行) { return fmt::format("剩余人数:{}", 行.剩余人数); }},
      {"T支持人数", [](const 联盟行& 行) { return fmt::format("支持人数:{}", 行.支持人数); }},
      {"支持按钮显示", &联盟行::支持按钮显示},
      {"已支持按钮显示", &联盟行::已支持按钮显示},
  });
  return table;
}

// The predicted alliance is kept only once every row behind it has been read.
void 联盟16强数据::设置返回数据_(Reply& reply) {
  const int 竞猜联盟ID = reply.i32();
  for (int 剩余 = reply.u16(); 剩余 > 0; --剩余) {
    auto 行 = std::make_shared<联盟行>();
    行->联盟ID = reply.i32();
    行->联盟名字 = reply.text8();
    行->剩余人数 = reply.u8();
    行->支持人数 = reply.i32();
    运行list.push_back(行);
  }
  联盟Data::竞猜联盟ID = 竞猜联盟ID;
}
