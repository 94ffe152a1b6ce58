/*
 * Lets the player pick a kind of soul and feed it to the disciple, one at a time or in bulk
 * through a confirmation panel. The chosen ID and the bulk amount are the state that the handlers
 * share. After a successful study the whole page is refilled, which also clears the choice, so
 * each study needs a new one. A refused request leaves page and choice as they were.
 */
#include "disciples/training/study_screen.h"

#include <map>

#include "core/ui/quality_icon.h"
#include "data/disciple_table.h"
#include "disciples/training/study.h"

using 弟子武学::武学精华;
using 弟子武学::魂魄存量;

constexpr int 一键修炼上限 = 999;

void 弟子武学C::created() {
  UI基类::created();
  // The rows share this one operation, so the button last pressed tells which row was meant.
  operation("选择魂魄", [this] { 选择魂魄(Button::lastPressed()); });
}

// Study needs at least one breakthrough, and the toast explains why the screen stays shut.
bool 弟子武学C::可以进入() const {
  if (弟子_->突破数 <= 0) toast("根骨提升需要先进化灵兽哦!");
  return 弟子_->突破数 > 0;
}

void 弟子武学C::数据填充() { 初始化页面属性(); }

void 弟子武学C::初始化页面属性() {
  填充弟子();
  text("弟子资历").set("资历:{}", 弟子_->资历);
  text("武学境界").set("{}重", 弟子_->突破数);
  const float 经验上限 = 新弟子数据C::根据武学等级获取经验上限(弟子_->武学等级);
  text("武学经验值").set("{}/{}", 弟子_->武学经验, engine::toText(经验上限));
  image("武学经验").setFill(static_cast<float>(弟子_->武学经验) / 经验上限);
  for (const auto& [名字, 当前, 上限] : 弟子武学::各项属性(*弟子_)) text(名字).set("{}/{}", engine::toText(当前), 上限);
  重建魂魄列表();
}

// The choice goes with its mark, so that nothing unmarked is ever spent. The rows outlive the screen's closing, each
// soul keeping its own: a row is made only for a soul that had none, and a soul spent takes its row with it.
void 弟子武学C::重建魂魄列表() {
  当前选择魂魄id = -1;
  std::map<std::string, Node> 旧条目;
  for (const auto& 条目 : panel("魂魄父物体").children()) 旧条目.emplace(条目.name(), 条目);
  int 条数 = 0;
  const auto 列出 = [&](int 图标类型, int id, const std::string& 名字) {
    // Taking a row out of the map marks it as still in use, so whatever is left in the map at the
    // end belongs to souls that are gone.
    auto 留下 = 旧条目.extract(std::to_string(id));
    列出魂魄(留下 ? 留下.mapped() : 新魂魄条目(id), 条数++, 图标类型, id, 名字);
  };
  // Purple souls are listed first, then gold, and the essence last.
  for (const auto 所需品质 : {品质::紫色, 品质::金色}) {
    for (const auto& [id, 魂魄] : 新弟子数据C::弟子魂魄容器) {
      if (GameConfig::get弟子元Data(id).品质 == 所需品质) 列出(通用品质图显示::弟子, id, 魂魄->弟子名字());
    }
  }
  if (魂魄存量(武学精华) > 0) 列出(通用品质图显示::道具, 武学精华, "武学精华");
  for (const auto& [名字, 条目] : 旧条目) 条目.destroy();
  panel("没有魂魄").show(条数 == 0);
}

Node 弟子武学C::新魂魄条目(int id) const {
  const auto 条目 = panel("魂魄模板").clone(panel("魂魄父物体"));
  // The name is the row's only record of its soul: rebuilding finds the row by it, and choosing
  // parses it back into the ID.
  条目.setName(std::to_string(id));
  条目.show();
  return 条目;
}

void 弟子武学C::列出魂魄(const Node& 条目, int 序号, int 图标类型, int id, const std::string& 名字) const {
  // Kept rows may stand in an old order, so each is moved to its new place.
  条目.setSiblingIndex(序号);
  条目.child("选中").hide();
  条目.child("品质图").get<通用品质图显示>().初始化(图标类型, id);
  条目.text("弟子名字").set(名字);
  条目.text("魂魄数量").set(魂魄存量(id));
}

void 弟子武学C::选择魂魄(const Node& 条目) {
  for (const auto& 各条目 : panel("魂魄父物体").children()) 各条目.child("选中").show(各条目.name() == 条目.name());
  当前选择魂魄id = engine::parseInt(条目.name());
}

void 弟子武学C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "修炼") 点击修炼();
  else if (name == "一键修炼") 点击一键修炼();
  else if (name == "确认一键修炼按钮") 确定一键修炼();
  else if (name == "魂魄加") 修炼魂魄加();
  else if (name == "魂魄减") 修炼魂魄减();
  else if (name == "魂魄最大") 设置魂魄数量(魂魄存量(当前选择魂魄id));
  else if (name == "关闭一键修炼确认提示按钮") panel("一键修炼确认提示").hide();
  else if (name == "查看武学说明按钮") panel("武学说明详情").show();
  else if (name == "关闭武学说明详情按钮") panel("武学说明详情").hide();
}

bool 弟子武学C::已选择魂魄() const {
  if (当前选择魂魄id < 0) toast("请选择用于修炼的魂魄!");
  return 当前选择魂魄id >= 0;
}

bool 弟子武学C::未达上限() const {
  if (!弟子武学::判断是否达到上限(*弟子_)) return true;
  toast("武学达到上限，请提升突破等级!");
  return false;
}

void 弟子武学C::点击修炼() {
  if (!未达上限() || !已选择魂魄()) return;
  if (魂魄存量(当前选择魂魄id) <= 0) return toast("灵兽魂魄不足!");
  if (弟子武学::向服务器发送修炼(*弟子_, 当前选择魂魄id)) 初始化页面属性();
}

void 弟子武学C::点击一键修炼() {
  if (!已选择魂魄()) return;
  panel("一键修炼确认提示").show();
  // Each opening starts from 1, so an amount set for another soul does not carry over.
  设置魂魄数量(1);
  text("魂魄总数").set("总数：{}", 魂魄存量(当前选择魂魄id));
}

void 弟子武学C::确定一键修炼() {
  // The caps are checked on confirming, not when the panel opens. On failure the panel stays open
  // with its amount.
  if (!未达上限() || !弟子武学::向服务器发送一键修炼(*弟子_, 当前选择魂魄id, 魂魄数量)) return;
  panel("一键修炼确认提示").hide();
  初始化页面属性();
}

void 弟子武学C::修炼魂魄加() {
  if (魂魄数量 >= 魂魄存量(当前选择魂魄id)) toast("灵兽魂魄数量已达到最大值!");
  else 设置魂魄数量(魂魄数量 + 1);
}

void 弟子武学C::修炼魂魄减() {
  if (魂魄数量 <= 1) toast("灵兽魂魄数量不能为0!");
  else 设置魂魄数量(魂魄数量 - 1);
}

void 弟子武学C::设置魂魄数量(int 数量) {
  // One request takes at most 999: with 1500 in stock, the maximum button gives 999, and adding
  // one more leaves it there.
  魂魄数量 = std::min(数量, 一键修炼上限);
  text("消耗魂魄数量").set(魂魄数量);
}
