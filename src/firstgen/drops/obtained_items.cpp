/*
 * Keeps a list of recent gains in memory and turns it into rows for the older list screen;
 * crediting the equipment store is a separate call, so showing a gain does not grant it.
 */
#include "firstgen/drops/obtained_items.h"

#include <algorithm>

#include <fmt/format.h>

#include "firstgen/equipment/equipment_manager.h"

namespace 获得道具Model {

void 赋值获得道具列表(std::vector<通用奖励data> list) { 获得道具List = std::move(list); }

void 清除上次获得道具List() { 获得道具List.clear(); }

std::vector<ScrollData> 返回获得道具List() {
  std::vector<ScrollData> 行;
  for (const auto& 奖励 : 获得道具List)
    行.push_back({奖励.Id, {奖励.名字, 奖励.描述, fmt::format("获得：╳{}", 奖励.数量)}, {}});
  return 行;
}

void add获得道具UI展示(int id, int num, 通用奖励类型 类型) {
  const auto 找到 = std::ranges::find(获得道具List, id, &通用奖励data::Id);
  if (找到 == 获得道具List.end()) {
    // Name and description start empty here, so the row's only text is the count.
    获得道具List.push_back({类型, id, num, "", ""});
    return;
  }
  找到->奖励类型 = 类型;
  找到->数量 += num;
}

void add奖励添加到数据(int id, int num, 通用奖励类型 类型) {
  if (类型 == 通用奖励类型::包裹道具) return;
  装备管理器::add一定数量装备(id, num);
}

}  // namespace 获得道具Model

void 获得列表objUIBase::created() {
  UIBase::created();
  operation("打开列表显示", [this] { 打开列表显示(); });
}

void 获得列表objUIBase::打开列表显示() { list("VSCR_获得道具列表").Init(); }
