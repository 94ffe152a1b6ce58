// Every list that an older screen can show, by the key that its template names.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/ui/older/scroll_data.h"

namespace GameMainData {

// A feature's screens.cpp adds its own: `旧版列表["新商店列表"] = 商店Model::转化商品列表List;`.
//
// The old disciple lists are src/firstgen/disciples/screens.cpp's, the lineup's src/firstgen/lineup/screens.cpp's,
// the fate and shop lists src/firstgen/daily/screens.cpp's, the wish list src/firstgen/wish/screens.cpp's, the jianghu
// campaign's src/firstgen/campaign/jianghu/screens.cpp's.
// The equipment lists are src/firstgen/equipment/screens.cpp's, the light-foot list
// src/firstgen/pastimes/screens.cpp's.
inline std::map<std::string, std::function<std::vector<ScrollData>()>> 旧版列表 = {
    // The old water pavilion never had goods of its own.
    {"水阁兑换列表", [] { return std::vector<ScrollData>{}; }},
};

// Built afresh at every call; nothing for a key that no list has, compared exactly.
inline std::optional<std::vector<ScrollData>> 通过ID获取数据(const std::string& ID) {
  if (!旧版列表.contains(ID)) return std::nullopt;
  return 旧版列表.at(ID)();
}

}  // namespace GameMainData
