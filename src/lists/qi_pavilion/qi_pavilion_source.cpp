/*
 * Reads the pavilion's offers from the reply and gives the list its texts and switches by name.
 * The rows take the order of the reply, and that position is what a purchase sends back.
 */
#include "lists/qi_pavilion/qi_pavilion_source.h"

#include <fmt/core.h>

#include "data/item_table.h"
#include "lists/qi_pavilion/qi_pavilion_screen.h"

using 商品 = 灵气阁数据::运行data_;

std::string 商品::T灵珠名字() const { return fmt::format("{} x{}", GameConfig::获取道具名字带颜色(道具ID), 数量); }

const engine::Properties& 商品::properties() const {
  // Built on the first call and shared by all rows. Both price names show the same number; the two
  // switches tell the currencies apart.
  static const auto table = engine::propertiesOf<商品>({
      {"T灵珠名字", &商品::T灵珠名字},
      {"T购买文字", &商品::T购买文字},
      {"元宝开关", &商品::元宝开关},
      {"灵珠碎片开关", &商品::灵珠碎片开关},
      {"T元宝价格", &商品::T价格},
      {"T碎片价格", &商品::T价格},
      {"品质图", [](const 商品& 行) { return "3" + std::to_string(行.道具ID); }},
  });
  return table;
}

// The time comes first on the wire, but is kept only once all six rows have been read.
void 灵气阁数据::设置返回数据_(Reply& reply) {
  const auto 下次免费 = reply.i64();
  // The reply carries no row count, so 行数 must match what the server sends.
  for (int i = 0; i < 行数; ++i) {
    auto 行 = std::make_shared<商品>();
    行->序号 = i;
    行->道具ID = reply.i16();
    行->数量 = reply.i16();
    行->货币类型 = reply.u8();
    行->售价 = reply.i16();
    行->购买情况 = reply.u8();
    运行list.push_back(行);
  }
  灵气阁C::下次免费刷新时间戳 = 下次免费;
}
