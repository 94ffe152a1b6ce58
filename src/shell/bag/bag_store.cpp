/*
 * Keeps the rows of the bag and answers questions about them. Changes to counts end in 修改物品数量,
 * which adds, overwrites or removes a row and so keeps every count at 1 or more. The category
 * lists are built afresh from 背包列表 on each call, and a position in one of them holds only until
 * the bag changes. The property tables give the list rows their texts and switches by name.
 */
#include "shell/bag/bag_store.h"

#include <algorithm>

#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "data/item_table.h"
#include "engine/checked.h"

bool 背包运行data::使用按钮开关() const {
  constexpr int 可使用的令牌 = 27;
  const auto 类型 = GameConfig::get道具元Data(ID).道具类型;
  return 类型 == 道具分类::普通 || 类型 == 道具分类::盒子 || (类型 == 道具分类::令牌 && ID == 可使用的令牌);
}

const engine::Properties& 背包运行data::properties() const {
  using Row = 背包运行data;
  // Built on the first call and shared by all rows; the entries read from the row they are given.
  static const auto table = engine::propertiesOf<Row>({
      {"ID", &Row::ID},
      {"num", &Row::num},
      {"道具图品质", [](const Row& row) { return fmt::format("3{}", row.ID); }},
      {"道具名字", [](const Row& row) { return GameConfig::get道具元Data(row.ID).名字; }},
      {"道具数量", [](const Row& row) { return fmt::format("数量：{}", row.num); }},
      {"道具描述", [](const Row& row) { return GameConfig::get道具元Data(row.ID).描述; }},
      {"使用按钮开关", &Row::使用按钮开关},
  });
  return table;
}

const engine::Properties& 精炼数据::properties() const {
  static const auto table = engine::propertiesOf<精炼数据>({
      {"材料1num", &精炼数据::材料1num},
      {"材料2num", &精炼数据::材料2num},
      {"材料3num", &精炼数据::材料3num},
      {"材料1名字", &精炼数据::材料1名字},
      {"材料2名字", &精炼数据::材料2名字},
      {"材料3名字", &精炼数据::材料3名字},
  });
  return table;
}

namespace 背包config {
namespace {

auto 查找(int ID) { return std::ranges::find(背包列表, ID, &背包运行data::ID); }

// An item that this client's table lacks is held, but in no category.
bool 属于(int ID, 道具分类 分类) {
  // The range check has to come before the table lookup, which the && guarantees.
  return ID >= 0 && ID < engine::count(GameConfig::道具配置) && GameConfig::get道具元Data(ID).道具类型 == 分类;
}

std::vector<背包运行data> 分类列表(道具分类 分类) {
  std::vector<背包运行data> 列表;
  for (const auto& 道具 : 背包列表) {
    if (!属于(道具.ID, 分类)) continue;
    const bool 置顶 = 分类 == 道具分类::普通 && (道具.ID == 17 || 道具.ID == 18);
    // Packs 17 and 18 go to the front, each ahead of what is there: held in the order 17, 18, they
    // are listed as 18, 17.
    列表.insert(置顶 ? 列表.begin() : 列表.end(), 道具);
  }
  return 列表;
}

// A position past the end gives the empty row, so a stale number from the screen does no lookup.
背包运行data 取行(const std::vector<背包运行data>& 列表, int 序号) {
  return 序号 >= 0 && 序号 < engine::count(列表) ? 列表.at(序号) : 背包运行data();
}

}  // namespace

bool 向服务器读取背包道具列表() { return 背包道具列表返回处理(服务器请求C::提交byte(Frame(201, 0).u8(0))); }

bool 背包道具列表返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,读取背包列表未成功,请稍后重试")) return false;
  // Braces evaluate from left to right, so the id is read before the count, as the bytes arrive.
  const auto 列表 = reply.list(reply.i32(), [](Reply& row) { return 背包运行data{row.u16(), row.i32()}; });

  for (const auto& 道具 : 列表) {
    if (道具.num >= 1) 修改物品数量(道具.ID, 道具.num);
  }
  return true;
}

void 物品放入背包(int ID, int num) {
  if (num >= 1) 修改物品数量(ID, 获取道具数量(ID) + num);
}

void 修改物品数量(int ID, int num) {
  const auto 道具 = 查找(ID);
  if (道具 == 背包列表.end()) {
    if (num >= 1) 背包列表.emplace_back(ID, num);
  } else if (num >= 1) {
    道具->num = num;
  } else {
    // A count below 1 removes the row and leaves the others in their order.
    背包列表.erase(道具);
  }
}

void 消耗物品(int ID, int num) {
  // Spending more than is held removes the row: 3 held less 5 is -2. With none held nothing
  // happens.
  if (const int 持有 = 获取道具数量(ID)) 修改物品数量(ID, 持有 - num);
}

int 获取道具数量(int ID) { return 通过id获取道具(ID).num; }

背包运行data 通过id获取道具(int ID) {
  const auto 道具 = 查找(ID);
  return 道具 == 背包列表.end() ? 背包运行data() : *道具;
}

std::vector<背包运行data> 普通道具列表() { return 分类列表(道具分类::普通); }
std::vector<背包运行data> 盒子道具列表() { return 分类列表(道具分类::盒子); }
std::vector<背包运行data> 令牌道具列表() { return 分类列表(道具分类::令牌); }
std::vector<背包运行data> 材料道具列表() { return 分类列表(道具分类::装备武功材料); }

背包运行data 根据序号获取背包道具(int 序号) { return 取行(背包列表, 序号); }
背包运行data 根据序号获取背包普通道具(int 序号) { return 取行(普通道具列表(), 序号); }
背包运行data 根据序号获取背包盒子道具(int 序号) { return 取行(盒子道具列表(), 序号); }
背包运行data 根据序号获取背包令牌道具(int 序号) { return 取行(令牌道具列表(), 序号); }
背包运行data 根据序号获取背包材料道具(int 序号) { return 取行(材料道具列表(), 序号); }

精炼数据 返回精炼材料(装备类型 a) {
  精炼数据 材料;
  // Other kinds have no materials here and get zero counts and empty names.
  if (a < 装备类型::武器 || a > 装备类型::饰品) return 材料;

  // Each kind owns three ids in a row: a kind of value 1 uses 35, 36 and 37.
  const int 首个 = 32 + 3 * static_cast<int>(a);
  材料.材料1num = 获取道具数量(首个);
  材料.材料2num = 获取道具数量(首个 + 1);
  材料.材料3num = 获取道具数量(首个 + 2);
  材料.材料1名字 = GameConfig::get道具元Data(首个).名字;
  材料.材料2名字 = GameConfig::get道具元Data(首个 + 1).名字;
  材料.材料3名字 = GameConfig::get道具元Data(首个 + 2).名字;
  return 材料;
}

}  // namespace 背包config
