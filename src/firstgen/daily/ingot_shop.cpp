/*
 * Holds the shelf and answers for it: rows for the list, an item's price, and whether the player's
 * 元宝 covers it.
 */
#include "firstgen/daily/ingot_shop.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/firstgen/items.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace {

constexpr std::array<商品, 8> 货架{{
    // id 道具id   价格
    {1, 1060002, 20},   // 叫花鸡
    {2, 1060003, 20},   // 补元丹
    {3, 1060001, 10},   // 培养丹
    {4, 1060004, 100},  // 金箱子
    {5, 1060051, 50},   // 水阁令
    {6, 1060052, 30},   // 水阁刷新令
    {7, 1060037, 15},   // 一级玄铁
    {8, 1060028, 15},   // 一级蚕丝
}};

}  // namespace

void 商店Model::created() {
  instance = this;
  商品.assign(货架.begin(), 货架.end());
}

std::vector<ScrollData> 商店Model::转化商品列表List() const {
  std::vector<ScrollData> rows;
  // The row carries the item's id, not the shelf number, because prices are looked up by item.
  for (const auto& 货 : 商品) {
    const auto 道具 = 物品Config::get旧版道具Data(货.道具id);
    rows.push_back({
        .id = 货.道具id,
        .字段 = {道具.名字, 道具.道具描述, fmt::format("价格:{}", 货.价格)},
        .icon = {阵容Model::instance->Sprite选中背景},
    });
  }
  return rows;
}

int 商店Model::get商品价格(int id道具) const {
  // The leading :: is needed, since inside the class 商品 means the member list and not the type.
  const auto 货 = std::ranges::find(商品, id道具, &::商品::道具id);
  return 货 == 商品.end() ? 0 : 货->价格;
}

bool 商店Model::返回元宝是否可购买(int id道具) const { return 资源管理器::元宝 >= get商品价格(id道具); }
