#include "lists/wheels/points_shop_table.h"

#include <fmt/core.h>

#include "data/art_table.h"
#include "data/disciple_table.h"
#include "data/item_table.h"
#include "disciples/disciple_store.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

namespace 香香商店 {
namespace {

constexpr int 芳香仙子 = 1072;

std::string 道具描述(int id) { return GameConfig::get道具元Data(id).描述; }

bool 有仙子() { return GameConfig::弟子config.contains(芳香仙子); }

// While the disciple is missing from the table, the good says what it is instead.
std::string 仙子介绍() {
  if (!有仙子()) return "芳香仙子的魂魄,集齐后可召唤芳香仙子入宗";
  const int 天赋 = GameConfig::get弟子基础成长Data(芳香仙子).天赋武功id;
  return fmt::format("{}\n天赋武功:{}\n{}", GameConfig::get弟子元Data(芳香仙子).弟子介绍,
                     武功Config::获取武功_名字带颜色(天赋), 武功Config::查看元数据(天赋).简介);
}

}  // namespace

std::string 限制文字(int index, int 已兑换次数) {
  static constexpr std::array 周期 = {"", "每天", "每周", "每月", "终身"};
  const auto& 行 = 商品表.at(index);
  if (行.限制类型 == 限制::无) return "无兑换限制";
  return fmt::format("{}{}次", 周期.at(static_cast<int>(行.限制类型)), 行.限制次数 - 已兑换次数);
}

std::string 描述(int index) {
  switch (index) {
    case 0: return "10000碧玉";
    case 1: return 道具描述(51);
    case 2: return 道具描述(66);
    case 3: return "培养丹100个";
    case 4: return 道具描述(41);
    case 5: return 道具描述(52);
    case 6: return "培养丹1000个";
    case 7: return 道具描述(53);
    case 8: return 仙子介绍();
    case 9: return "用于激活芳香圣女的天性词条";
    default: return "";
  }
}

void 本地入账(int index) {
  using 背包config::物品放入背包;
  switch (index) {
    case 0: return 资源管理器::add银两(10000);
    case 1: return 物品放入背包(51, 1);
    case 2: return 物品放入背包(66, 1);
    case 3: return 物品放入背包(3, 100);
    case 4: return 物品放入背包(41, 1);
    case 5: return 物品放入背包(52, 1);
    case 6: return 物品放入背包(3, 1000);
    case 7: return 物品放入背包(53, 1);
    case 8:  // A soul that no screen could name waits for the next read of the souls.
      if (有仙子()) 新弟子数据C::增加弟子魂魄(芳香仙子, 1);
      return;
    default: return;  // The awakening token is the server's to keep.
  }
}

}  // namespace 香香商店
