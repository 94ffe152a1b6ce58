// Every list that an older screen can show, by the key that its template names.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/ui/older/scroll_data.h"

namespace GameMainData {

// A feature's screens.cpp adds its own: `旧版列表["新商店列表"] = 商店Model::转化商品列表List;`.
//
// The old disciple lists are src/firstgen/disciples/screens.cpp's, the lineup's src/firstgen/lineup/screens.cpp's.
// TODO(闯江湖Model): 闯江湖列表 返回闯江湖List, 闯江湖奖励列表 返回闯江湖奖励List.
// TODO(桃谷六仙管理器): 仙缘弟子列表 转化弟子仙缘List.
// TODO(许愿管理器): 许愿弟子列表 转化许愿弟子列表.
// TODO(商店Model): 新商店列表 and 新背包列表, both from the instance's 转化商品列表List.
// TODO(装备管理器): 新装备列表 转化装备UI列表List, 更换装备列表 and 更换武功列表 返回更换装备列表, 阵容武器列表
//   转化阵容武器List, 阵容衣服列表 转化阵容衣服List, 阵容饰品列表 转化阵容饰品List, 新装备碎片列表 转化装备碎片List,
//   精炼武器材料列表 / 精炼衣服材料列表 / 精炼饰品材料列表 转化精炼材料List(1 / 2 / 3).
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
