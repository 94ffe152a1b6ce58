// The lines that show a rolled drop, on the manager's panel or in the caller's list.
#include <set>

#include <fmt/format.h>

#include "core/ui/older/object_pool.h"
#include "data/firstgen/items.h"
#include "engine/controls.h"
#include "engine/log.h"
#include "equipment/manuals/older_manual_table.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_manager.h"
#include "firstgen/drops/drop_names.h"
#include "firstgen/equipment/local_equipment_table.h"
#include "firstgen/lineup/lineup_model.h"
#include "shell/player/resources.h"

namespace {

// Must equal the number under which 掉落管理器::created registers the line's template, or the pool
// would be asked for a different one.
constexpr int 奖励行编号 = 7;

std::string 品种名(装备品种 品种) {
  switch (品种) {
    case 装备品种::武器: return "武器";
    case 装备品种::衣服: return "衣服";
    case 装备品种::饰品: return "饰品";
  }
  return "";
}

}  // namespace

// The set is built once, at the first call: eight fixed names plus nine grades of three materials,
// such as "三级玄铁", 35 in all. The same test decides whether 通用掉落方法 rolls an entry and whether the
// entry gets a line.
bool 掉落管理器::是道具(const std::string& ID) {
  static const std::set<std::string, std::less<>> 道具种类 = [] {
    std::set<std::string, std::less<>> 种类{"叫花鸡", "新手礼包", "小还丹",     "大还丹",
                                            "小金丹", "龙虎丹",   "金色进阶石", "神秘武功页"};
    for (const auto* 级 : {"一", "二", "三", "四", "五", "六", "七", "八", "九"})
      for (const auto* 材料 : {"荧粉", "玄铁", "蚕丝"}) 种类.insert(std::string(级) + "级" + 材料);
    return 种类;
  }();
  return 道具种类.contains(ID);
}

// Expects drops that are already rolled and credited, since some lines read the levels that
// result. A kind that matches no branch, such as "金箱子", gets no line.
void 掉落管理器::获取Text奖励并显示(const std::vector<新单项奖励数据>& 掉落, bool 面板,
                                    std::vector<std::string>* 列表) {
  engine::log("获取Text奖励并显示 data_当前掉落.Count == {}", 掉落.size());
  for (const auto& 项 : 掉落) {
    const auto& ID = 项.ID;
    if (ID == "银两" || ID == "元宝") 生成门派奖励显示(项, 面板, 列表);
    else if (ID == "门派经验") 生成门派经验显示(项, 面板, 列表);
    else if (ID == "弟子经验") 生成弟子经验显示(项, 面板, 列表);
    else if (ID == "装备") 生成掉落装备显示(项, 面板, 列表);
    else if (ID == "弟子魂魄") 生成弟子魂魄显示(项, 面板, 列表);
    else if (ID == "武功") 生成掉落武功装备显示(项, 面板, 列表);
    else if (ID == "装备碎片") 生成掉落装备碎片显示(项, 面板, 列表);
    else if (ID == "武功秘诀残本") 生成武功秘诀残本(项, 面板, 列表);
    else if (是道具(ID)) 生成掉落道具通用显示(项, 面板, 列表);
  }
}

// Without the panel 列表 must not be null; 通用掉落方法 refuses that combination before it gets here. 置顶
// matters only on the panel, where a later top line stands above an earlier one; the list keeps
// the order of the drops.
void 掉落管理器::添加行(const std::string& 文字, bool 面板, bool 置顶, std::vector<std::string>* 列表) {
  if (!面板) {
    列表->push_back(文字);
    return;
  }
  const auto 行 = 物体池::获取物体对象(奖励行编号);
  行.setParent(奖励Content);
  if (置顶) 行.setSiblingIndex(0);
  else 行.raise();
  行.text().set(文字);
}

// There is no check on the amount, so a drop that failed its chance still shows as "银两+0", unlike
// the item lines below.
void 掉落管理器::生成门派奖励显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  添加行(fmt::format("{}+{}", 掉落.ID, 掉落.数量), 面板, true, 列表);
}

void 掉落管理器::生成门派经验显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  auto 文字 = fmt::format("门派经验 +{}", 掉落.数量);
  // 上次门派等级 was saved before the experience was credited. Going from level 5 to 7 adds "等级+2".
  if (资源管理器::等级 != 上次门派等级) 文字 += fmt::format("等级+{}", 资源管理器::等级 - 上次门派等级);
  添加行(文字, 面板, true, 列表);
}

void 掉落管理器::生成弟子经验显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  // One drop gives a line for each disciple in the lineup, and each line repeats the whole amount.
  // Level and upgrade mark are read after crediting, so they show the new state.
  for (const int id : 阵容Model::instance->返回上阵弟子idList()) {
    const auto 名字 = 弟子Model::已有弟子名字(id);
    const int 等级 = 弟子Model::get弟子等级(id);
    const bool 升级 = 弟子Model::get弟子升级记录(id).是否升级;
    std::string 文字;
    if (面板)
      文字 = 升级 ? fmt::format("{}\nexp+ {}\n等级{}(升级)", 名字, 掉落.数量, 等级)
                  : fmt::format("{}\nexp+ {}等级{}", 名字, 掉落.数量, 等级);
    else 文字 = fmt::format("{}exp+ {}等级{}{}", 名字, 掉落.数量, 等级, 升级 ? "(升级)" : "");
    添加行(文字, 面板, false, 列表);
  }
}

void 掉落管理器::生成掉落装备显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  // An amount of 0 means that the roll failed, and nothing is announced.
  if (掉落.数量 <= 0) return;
  const auto 装备 = 所有装备Config::get装备(掉落.二级ID);
  添加行(fmt::format("获得{}:{}×{}", 品种名(装备.主属性), 装备.名字, 掉落.数量), 面板, false, 列表);
}

void 掉落管理器::生成弟子魂魄显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  if (掉落.数量 < 1) return;
  // The name is looked up by the drop's own id, while 掉落入账 converts that id before storing the
  // souls.
  添加行(fmt::format("获得弟子魂魄:{}×{}", 掉落名字::弟子(掉落.二级ID), 掉落.数量), 面板, false, 列表);
}

void 掉落管理器::生成掉落武功装备显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  if (掉落.数量 < 1) return;
  添加行(fmt::format("获得武功:{}×{}", 掉落名字::武功(掉落.二级ID), 掉落.数量), 面板, false, 列表);
}

void 掉落管理器::生成掉落装备碎片显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  if (掉落.数量 < 1) return;
  const auto 名字 = 所有装备Config::get装备(掉落.二级ID).名字;
  添加行(fmt::format("获得{}:{}×{}", 掉落.ID, 名字, 掉落.数量), 面板, false, 列表);
}

void 掉落管理器::生成武功秘诀残本(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  if (掉落.数量 < 1) return;
  const auto 残本 = 秘诀Config::Get秘诀data(掉落.二级ID).name残本;
  // The list adds "残本" after the name; the panel shows the name alone.
  添加行(fmt::format("获得{}:{}{}×{}", 掉落.ID, 残本, 面板 ? "" : "残本", 掉落.数量), 面板, false, 列表);
}

void 掉落管理器::生成掉落道具通用显示(显示参数 掉落, bool 面板, std::vector<std::string>* 列表) {
  if (掉落.数量 < 1) return;
  // The name comes from the item table by 二级ID; the drop's ID only led to this branch.
  添加行(fmt::format("获得{}×{}", 物品Config::get旧版道具Data(掉落.二级ID).名字, 掉落.数量), 面板, false, 列表);
}
