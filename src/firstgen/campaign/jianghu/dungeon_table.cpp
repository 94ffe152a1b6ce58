#include "firstgen/campaign/jianghu/dungeon_table.h"

#include <algorithm>

#include <fmt/core.h>

闯江湖副本Data 副本Config::get副本Data(int id) {
  闯江湖副本Data data;
  // Unsigned, so that an id below the first is out of range too.
  const auto k = static_cast<unsigned>(id) - static_cast<unsigned>(首个副本id);
  if (k >= static_cast<unsigned>(副本数量)) return data;

  data.id副本 = id;
  data.name副本 = fmt::format("副本{}", k + 1);
  data.关卡.resize(每副本关卡数);
  // The first dungeon has an event for each stage; every later one repeats the second stage's after its first.
  for (int s = 0; s < 每副本关卡数; ++s)
    data.关卡.at(s).奖励id = fmt::format("江湖副本关卡{}", k == 0 ? s : std::min(s, 1));
  return data;
}
