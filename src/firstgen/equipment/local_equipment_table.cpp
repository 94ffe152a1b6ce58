/*
 * Builds a fresh equipment record from an id. get装备 finds the range that holds the id and passes
 * it to that range's getter, which calls 取出 with the matching 系列; the distance from the first id
 * then picks the row. Nothing is shared between calls, so a caller may change its record freely.
 */
#include "firstgen/equipment/local_equipment_table.h"

#include <string_view>

#include "equipment/gear/refining.h"

int 装备运行Data::max精炼值() const { return Tool精炼经验处理::根据等级返回当前精炼值(精炼等级); }

namespace 所有装备Config {
namespace {

constexpr int 每段id数 = 10000;
constexpr int 每种行数 = 6;
constexpr float 初始值 = 50;
constexpr float 每级增加 = 3;

// Six rows that differ only in the number behind the name.
struct 系列 {
  int 首id;
  std::string_view 名字;
  装备品种 品种;
  加成类型 加成;
  float 装备运行Data::*初始;
  float 装备运行Data::*成长;

  bool 范围含(int id) const { return id >= 首id && id < 首id + 每段id数; }
};

constexpr 系列 武器{1020000, "绣花针", 装备品种::武器, 加成类型::攻, &装备运行Data::atk_初始, &装备运行Data::each_atk};
constexpr 系列 衣服{
    1030000, "大漠披风", 装备品种::衣服, 加成类型::防, &装备运行Data::def_初始, &装备运行Data::each_def};
constexpr 系列 饰品{1040000, "天狐符", 装备品种::饰品, 加成类型::血, &装备运行Data::hp_初始, &装备运行Data::each_hp};

装备品质 品质Of(const 系列& 系, int 序号) {
  // Weapon rows 0, 1, 2 and 4 are 甲; 1020003 and 1020005 are 乙, like all clothes and ornaments.
  return 系.品种 == 装备品种::武器 && 序号 != 3 && 序号 != 5 ? 装备品质::甲 : 装备品质::乙;
}

装备运行Data 取出(const 系列& 系, int id) {
  装备运行Data 装备;
  const int 序号 = id - 系.首id;
  // A range spans 10000 ids but holds six rows: 1020005 is the last weapon, and 1020006 gives Id
  // −1.
  if (序号 < 0 || 序号 >= 每种行数) {
    装备.Id = -1;
    return 装备;
  }
  装备.Id = id;
  装备.名字 = std::string(系.名字) + (序号 > 0 ? std::to_string(序号) : "");
  装备.主属性 = 系.品种;
  装备.品质 = 品质Of(系, 序号);
  装备.介绍 = "暂时无";
  装备.身价 = 35;
  装备.等级 = 1;
  装备.加成类型 = 系.加成;
  // The member pointers pick the stat pair to fill; the other stats stay 0.
  装备.*系.初始 = 初始值;
  装备.*系.成长 = 每级增加;
  return 装备;
}

}  // namespace

装备运行Data get装备(int id) {
  if (武器.范围含(id)) return get武器装备(id);
  if (衣服.范围含(id)) return get衣服装备(id);
  if (饰品.范围含(id)) return get饰品装备(id);
  return {};
}

装备运行Data get武器装备(int id) { return 取出(武器, id); }
装备运行Data get衣服装备(int id) { return 取出(衣服, id); }
装备运行Data get饰品装备(int id) { return 取出(饰品, id); }

}  // namespace 所有装备Config
