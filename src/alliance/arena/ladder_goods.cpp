/*
 * Fills the two goods tables of the ladder's shops from fixed rows. Each row goes through one of
 * two helpers, which add what is common to their shop and compose the description.
 */
#include "alliance/arena/ladder_goods.h"

#include "data/equipment_table.h"
#include "data/item_table.h"
#include "data/table.h"

namespace 积分论剑数据 {
namespace {

using enum 奖励类型;

// 元宝 is described by its amount alone, so its rows can pass id 0.
std::string 奖品描述(奖励类型 类型, int id, int 数量) {
  if (类型 == 元宝) return fmt::format("{}紫灵石", 数量);
  return 类型 == 装备 ? GameConfig::get装备元Data(id).描述 : GameConfig::get道具元Data(id).描述;
}

void 添加商品(int key, int 道具id, int 数量, int 限制次数, int 价格) {
  table::add(论剑商店Dic, "论剑商店Dic", key,
             {兑换要求::无要求, 道具, 道具id, 数量, 1, 限制次数, 价格, 0, 奖品描述(道具, 道具id, 数量)});
}

void 添加成就(int key, 奖励类型 类型, int id, int 数量, int 价格, int 要求积分) {
  // Row 0 becomes the description of equipment 1007 followed by ",天梯积分达到7700分可兑换".
  const auto 描述 = fmt::format("{},天梯积分达到{}分可兑换", 奖品描述(类型, id, 数量), 要求积分);
  table::add(论剑成就Dic, "论剑成就Dic", key, {兑换要求::达到积分, 类型, id, 数量, 2, 1, 价格, 要求积分, 描述});
}

}  // namespace

void 初始化_论剑商店() {
  // key, item, amount, limit, price
  添加商品(0, 253, 1, 7, 6600);
  添加商品(1, 53, 1, 1, 20000);
  添加商品(2, 52, 1, 1, 2000);
  添加商品(3, 51, 1, 1, 200);
  // Keys 4 to 6 sell item 3 at 20 apiece, and each allows 350 in total: 5×70, 10×35, 50×7.
  添加商品(4, 3, 5, 70, 100);
  添加商品(5, 3, 10, 35, 200);
  添加商品(6, 3, 50, 7, 1000);

  // key, kind, id, amount, price, ladder points
  添加成就(0, 装备, 1007, 1, 5000, 7700);
  添加成就(1, 元宝, 0, 1000, 5000, 7500);
  添加成就(2, 道具, 53, 1, 10000, 7300);
  添加成就(3, 道具, 3, 500, 5000, 7000);
  添加成就(4, 道具, 52, 1, 5000, 6700);
  添加成就(5, 道具, 3, 200, 2000, 6400);
  添加成就(6, 元宝, 0, 500, 2500, 6000);
  添加成就(7, 道具, 3, 100, 1000, 5600);
}

}  // namespace 积分论剑数据
