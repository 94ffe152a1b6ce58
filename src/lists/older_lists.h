// Every list that an older screen can show, by the key that its template names.
#pragma once

#include <functional>
#include <map>

#include "core/ui/older/scroll_data.h"
#include "engine/checked.h"

namespace GameMainData {

// A feature's screens.cpp adds its own: `旧版列表["商店"] = 商店Model::转化商店List;`.
inline std::map<std::string, std::function<std::vector<ScrollData>()>> 旧版列表;

// Built afresh at every call. Throws for an unknown key.
inline std::vector<ScrollData> 通过ID获取数据(const std::string& ID) {
  if (!旧版列表.contains(ID)) engine::fail("there is no list {}", ID);
  return 旧版列表.at(ID)();
}

}  // namespace GameMainData
