/*
 * Runs the older equipment hub and its strengthening and synthesis pages. The hub keeps the unique
 * id of the chosen item, −1 for none, and hands it as text to the page that it opens; smelting
 * stays within the hub as a prompt followed by a result. A page has 装备管理器 make the change first
 * and then reads the item and the recorded outcome back, so the refresh must follow the action.
 */
#include "firstgen/equipment/equipment_screens.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "firstgen/equipment/equipment_manager.h"

namespace {

constexpr std::array 品质名{"甲", "乙", "丙", "太甲"};
constexpr std::array 加成名{"攻", "防", "血", "内"};
// In the order of 强化暴击类型, whose value picks the word.
constexpr std::array 暴击名{"升级", "暴击", "超暴击"};

std::string 品质文字(装备品质 品质) { return 品质名.at(static_cast<int>(品质)); }
std::string 加成文字(加成类型 类型) { return 加成名.at(static_cast<int>(类型)); }

// Button positions in 装备按钮array that 打开页面 treats apart; the others share its last line.
constexpr int 合成页 = 0, 进阶页 = 5, 熔炼页 = 6;

}  // namespace

// The hub.

void 装备UIBaseNew::created() {
  UIBase::created();
  装备按钮array = node().descendant("装备按钮array");
  绑定按钮();
  operation("确定熔炼", [this] { 确定熔炼(); });
  operation("关闭熔炼提示obj", [this] { 部分("熔炼提示obj").hide(); });
  operation("关闭熔炼结果obj", [this] { 部分("熔炼结果obj").hide(); });
}

// Bound once, so that a page opens once however often the hub has been opened.
void 装备UIBaseNew::绑定按钮() {
  for (int index = 0; index < engine::count(装备页面UI); ++index) {
    btn装备按钮Array.push_back(装备按钮array.child(index).button());
    btn装备按钮Array.back().onClick([this, index] { 打开页面(index); });
  }
}

void 装备UIBaseNew::初始化() {
  UIBase::初始化();
  observe(*this, "选择当前装备", [this](int id) { 选择当前装备(id); });
  初始化刷新();
  // Hides a prompt or result left showing from an earlier opening; an empty handle is passed over.
  for (const auto* name : {"熔炼提示obj", "熔炼结果obj"}) {
    if (const auto 页 = 已建部分(name)) 页.hide();
  }
}

void 装备UIBaseNew::初始化刷新() {
  // The id and the mark in the list are reset together, before the list is drawn, so that neither
  // outlasts the other.
  id当前装备 = -1;
  装备管理器::清除装备UI列表选择();
  刷新列表();
}

void 装备UIBaseNew::刷新列表() { list("VSCR_装备列表").Init(); }

// One mark is cleared, so a mark that an older selection left stays; the list shows them all.
void 装备UIBaseNew::选择当前装备(int id) {
  id当前装备 = id;
  engine::log("id当前装备 == {}", id);
  装备管理器::清除装备UI列表选择();
  装备管理器::装备UI选择装备(id);
  刷新列表();
}

void 装备UIBaseNew::打开页面(int index) {
  auto& ui = *UIManager::instance;
  // Synthesis works from fragments and needs no chosen item, so it is let through before the check
  // for one.
  if (index == 合成页) return ui.OpenUI("合成UI");
  if (id当前装备 == -1) return 弹窗提示("清先选择装备");
  if (index == 进阶页) {
    if (装备管理器::根据唯一ID返回装备(id当前装备).品质 != 装备品质::甲)
      return 弹窗提示("该装备不可进阶,请选择甲级装备进阶");
    return ui.OpenUI("进阶UI", std::to_string(id当前装备));
  }
  if (index == 熔炼页) {
    if (装备管理器::根据所选装备判断是否装备弟子(id当前装备)) return 弹窗提示("弟子使用中的装备不可熔炼");
    return 部分("熔炼提示obj").show();
  }
  ui.OpenUI(std::string(装备页面UI.at(index)) + "UI", std::to_string(id当前装备));
}

// The prompt may have stood open while the item was put on or went away.
bool 装备UIBaseNew::可熔炼() {
  // Tested before the wearer, because the wearer check reads a default record when the item is
  // gone and could not tell that it is missing.
  if (!装备管理器::根据唯一ID获取装备(id当前装备)) {
    弹窗提示("清先选择装备");
    return false;
  }
  if (装备管理器::根据所选装备判断是否装备弟子(id当前装备)) {
    弹窗提示("弟子使用中的装备不可熔炼");
    return false;
  }
  return true;
}

void 装备UIBaseNew::确定熔炼() {
  部分("熔炼提示obj").hide();
  if (!可熔炼()) return;
  部分("熔炼结果obj").show();
  // The smelt fills the record that the next line shows. The choice is reset last, since its id no
  // longer belongs to an owned item.
  装备管理器::装备熔炼(id当前装备);
  展示熔炼材料显示();
  初始化刷新();
}

void 装备UIBaseNew::展示熔炼材料显示() {
  const auto 记录 = 装备管理器::get熔炼材料记录();
  const auto 结果 = 部分("熔炼结果obj");
  const auto 行 = 结果.descendant("熔炼Content").children();
  行.at(0).text().set(fmt::format("熔炼{}级装备1件", 记录.品质));
  行.at(1).text().set(fmt::format("精炼材料：银两{}", 记录.银两记录));
  行.at(2).show(记录.金色进阶石记录 >= 1);
  if (记录.金色进阶石记录 >= 1) 行.at(2).text().set(fmt::format("获得：金色进阶石{}个", 记录.金色进阶石记录));
  const auto 材料 = 结果.descendant("熔炼材料").children();
  // Lines beyond the recorded materials are hidden, so that none lingers from an earlier smelt.
  for (std::size_t i = 0; i < 材料.size(); ++i) {
    const bool 有 = i < 记录.返回材料记录.size();
    材料[i].show(有);
    if (有) 材料[i].text().set(记录.返回材料记录[i]);
  }
}

// Strengthening.

void 打造UIBaseNew::初始化(const std::string& info) {
  // Text that is not a number becomes 0, which matches no item made by add装备, whose unique ids
  // start at 1.
  当前装备唯一ID = engine::tryParseInt(info).value_or(0);
  初始化刷新();
}

void 打造UIBaseNew::初始化刷新() {
  if (const auto 强化 = 已建部分("强化obj")) 强化.hide();
  刷新装备显示();
}

void 打造UIBaseNew::刷新装备显示() {
  data装备 = 装备管理器::根据唯一ID返回装备(当前装备唯一ID);
  text("TEXT_装备名字").set(data装备.名字);
  text("TEXT_装备品质").set("品质:" + 品质文字(data装备.品质));
  text("TEXT_装备等级").set(fmt::format("等级:{}", data装备.等级));
  text("TEXT_装备加成")
      .set(fmt::format("{}+{}", 加成文字(data装备.加成类型), 装备管理器::根据唯一ID返回装备加成数值(当前装备唯一ID)));
}

void 打造UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_强化") OnClickBTN_强化();
  else if (name == "BTN_继续强化") OnClickBTN_继续强化();
  else if (name == "BTN_关闭强化" || name == "BTN_关闭强化1") 关闭强化obj();
  UIBase::点击按钮(btn);
}

void 打造UIBaseNew::OnClickBTN_强化() {
  部分("强化obj").show();
  强化装备();
  刷新强化Obj();
}

void 打造UIBaseNew::OnClickBTN_继续强化() {
  强化装备();
  刷新强化Obj();
}

// The page beneath shows the item as it now is.
void 打造UIBaseNew::关闭强化obj() {
  部分("强化obj").hide();
  刷新装备显示();
}

void 打造UIBaseNew::强化装备() {
  notify("首页刷新");
  装备管理器::强化装备(当前装备唯一ID);
}

void 打造UIBaseNew::刷新强化Obj() {
  data装备 = 装备管理器::根据唯一ID返回装备(当前装备唯一ID);
  const auto 加成 = 加成文字(data装备.加成类型);
  const float 总值 = 装备管理器::根据唯一ID返回装备加成数值(当前装备唯一ID);
  // The old level and bonus come from the snapshot taken just before the upgrade; the new ones are
  // read from the item as it now is.
  const auto 之前 = 装备管理器::get记录强化前数值();
  text("TEXT_装备名字1").set(data装备.名字);
  text("TEXT_装备品质1").set(品质文字(data装备.品质));
  text("TEXT_装备等级1").set(data装备.等级);
  text("TEXT_装备加成1").set(fmt::format("{}+{}", 加成, 总值));
  text("TEXT_强化显示").set(暴击名.at(static_cast<int>(装备管理器::get强化暴击类型())));
  text("TEXT_强化等级显示").set(fmt::format("等级:{}→{}", 之前.强化前等级, data装备.等级));
  text("TEXT_强化数值显示").set(fmt::format("{}:{}→{}", 加成, 之前.强化前数值, 总值));
  UIManager::instance->刷新打开UI中的列表();
}

// Synthesis.

void 合成UIBaseNew::created() {
  UIBase::created();
  operation("关闭合成后窗口obj", [this] { 部分("合成后窗口obj").hide(); });
}

void 合成UIBaseNew::初始化() {
  UIBase::初始化();
  observe(*this, "合成当前碎片", [this](int id) { 合成当前碎片(id); });
  刷新列表();
  text("TEXT_装备合成").set(fmt::format("合成装备需要碎片{}个", 装备管理器::装备合成数量));
  if (const auto 窗口 = 已建部分("合成后窗口obj")) 窗口.hide();
}

void 合成UIBaseNew::刷新列表() { list("VSCR_装备碎片列表").Init(); }

void 合成UIBaseNew::合成当前碎片(int id) {
  id当前合成 = id;
  engine::log("id当前合成 == {}", id);
  // Too few fragments end it here, since 合成装备 does not check the count itself.
  if (!装备管理器::判断是否可合成(id当前合成)) return;
  // The position is looked up at the moment of use, because it shifts when an entry before it is
  // used up.
  装备管理器::合成装备(装备管理器::装备碎片序号(id当前合成));
  部分("合成后窗口obj").show();
  刷新合成后窗口obj();
  刷新列表();
}

void 合成UIBaseNew::刷新合成后窗口obj() {
  // Read from the table by kind id, since the fragment entry may be gone by now.
  const auto 装备 = 所有装备Config::get装备(id当前合成);
  text("TEXT_装备名字").set(装备.名字);
  text("TEXT_装备品质")
      .set(fmt::format("{}:{}", 加成文字(装备.加成类型), 装备管理器::get配置表初始加成数值(id当前合成)));
}

void 合成UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_关闭合成后窗口1" || name == "BTN_关闭合成后窗口") 部分("合成后窗口obj").hide();
  UIBase::点击按钮(btn);
}
