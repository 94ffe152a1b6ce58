/*
 * Reads the fragment rows from the reply and binds them for display. A row keeps the art's id and
 * six counts; quality, category and name come from the art table by that id. 残章种数 decides how many
 * counts matter, both for places 4 to 6 and for combining.
 */
#include "lists/collections/art_fragment_source.h"

#include <algorithm>

#include "data/art_table.h"

namespace {

using 残章 = 武功残章数据::运行data_;

std::shared_ptr<残章> 读取残章(Reply& reply) {
  auto 行 = std::make_shared<残章>();
  行->残章ID = reply.i16();
  // Six counts are read for every art, even where three matter, or the next row would start at the
  // wrong place.
  for (int& 数量 : 行->残章数量) 数量 = reply.i16();
  return 行;
}

const char* T武功类别(const 残章& 行) {
  constexpr std::array 名称{"主动仙法()", "Buff仙法", "天赋仙法"};
  return 名称.at(static_cast<int>(武功Config::查看元数据(行.残章ID).武功类别));
}

template <int 序号>
int 数量(const 残章& 行) {
  return 行.残章数量.at(序号 - 1);
}

template <int 序号>
bool 需要(const 残章& 行) {
  return 序号 <= 行.残章种数();
}

}  // namespace

int 残章::残章种数() const { return 武功Config::查看元数据(残章ID).品质 == 品质::金色 ? 6 : 3; }

bool 残章::合成残章开关() const {
  // Counts of 1, 1, 1, 0, 0, 0 are enough for an art that needs three kinds, but not for a golden
  // one.
  return std::all_of(残章数量.begin(), 残章数量.begin() + 残章种数(), [](int 数量) { return 数量 >= 1; });
}

const engine::Properties& 残章::properties() const {
  static const auto table = engine::propertiesOf<残章>({
      {"残章ID", &残章::残章ID},
      {"残章1数量", 数量<1>},
      {"残章2数量", 数量<2>},
      {"残章3数量", 数量<3>},
      {"残章4数量", 数量<4>},
      {"残章5数量", 数量<5>},
      {"残章6数量", 数量<6>},
      {"残章4", 需要<4>},
      {"残章5", 需要<5>},
      {"残章6", 需要<6>},
      {"品质头像", [](const 残章& 行) { return "2" + std::to_string(行.残章ID); }},
      {"品质白字图", [](const 残章& 行) { return static_cast<int>(武功Config::查看元数据(行.残章ID).品质); }},
      {"残章名字", [](const 残章& 行) { return 武功Config::获取武功_名字带颜色(行.残章ID); }},
      {"T武功类别", T武功类别},
      {"合成残章开关", &残章::合成残章开关},
      {"抢夺残章开关", [](const 残章& 行) { return !行.合成残章开关(); }},
  });
  return table;
}

void 武功残章数据::设置返回数据_(Reply& reply) {
  for (const auto& 行 : reply.list(reply.u16(), 读取残章)) 运行list.push_back(行);
}
