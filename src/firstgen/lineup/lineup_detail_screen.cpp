/*
 * Fills one disciple's detail panel and lets the player change what it uses. 初始化 takes the id from
 * the info text, wires the three art buttons and draws from the record in data弟子. Changing an art
 * or an item takes three steps: an 打开 method resets the choice to −1 and fills the picker, a
 * notification stores the picked unique id, and a 确定 method rebinds it. Rebinding touches both the
 * disciple and the art or equipment tables, after which fates are evaluated again and the panel is
 * redrawn.
 */
#include "firstgen/lineup/lineup_detail_screen.h"

#include <cmath>

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "data/firstgen/bonds.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "equipment/arts/art_picking.h"
#include "firstgen/disciples/fates.h"
#include "firstgen/disciples/old_store.h"
#include "firstgen/drops/drop_names.h"
#include "firstgen/equipment/equipment_manager.h"
#include "firstgen/lineup/lineup_model.h"

namespace {

constexpr std::array 品质名{"甲", "乙", "丙"};
constexpr float 未满足透明度 = 0.4f;

// Rounds up, so 12.1 is shown as 13 and a value just above 0 as 1.
int 上取整(float value) { return static_cast<int>(std::ceil(value)); }

engine::Text 首个文字(const engine::Node& node) { return node.child(0).text(); }

}  // namespace

std::vector<ScrollData> 阵容弟子详情UIBaseNew::转化阵容弟子武功List() {
  std::vector<ScrollData> rows;
  for (const auto& 武功 : 武功数据C::data武功刷新列表) {
    const auto& 背景 =
        武功->弟子装备武功是否选择 ? 阵容Model::instance->Sprite选中背景 : 阵容Model::instance->Sprite未选中背景;
    rows.push_back({.id = static_cast<int>(武功->唯一ID),
                    .字段 = {武功->武功名字(), 武功->已穿戴() ? "已佩戴" : ""},
                    .icon = {背景}});
  }
  return rows;
}

void 阵容弟子详情UIBaseNew::created() {
  UIBase::created();
  武功Grid = node().descendant("武功Grid");
  缘分Grid = node().descendant("缘分Grid");
}

void 阵容弟子详情UIBaseNew::初始化(const std::string& info) {
  observe(*this, "选择当前武功", [this](int id) { 选择当前武功(id); });
  observe(*this, "选择当前装备", [this](int id) { 选择当前装备(id); });
  id弟子 = engine::parseInt(info);
  engine::log("阵容弟子详情UIBaseNew id弟子 == {}", id弟子);
  for (int i = 0; i < std::ssize(BTN武功); ++i) {
    BTN武功.at(i) = 武功Grid.child(i).button();
    BTN武功.at(i).setOnClick([this, i] { 打开武功选择(i); });
  }
  刷新弟子详情();
  // One never opened is hidden already.
  if (列表选择obj) 列表选择obj.hide();
  if (缘分obj) 缘分obj.hide();
  刷新缘分显示();
}

void 阵容弟子详情UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_选择武功确定") 确定武功();
  else if (name == "BTN_选择装备确定") 确定装备();
  else if (name == "BTN_武器") 打开装备选择(装备品种::武器);
  else if (name == "BTN_防具") 打开装备选择(装备品种::衣服);
  else if (name == "BTN_饰品") 打开装备选择(装备品种::饰品);
  else if (name == "BTN_缘分") 打开缘分面板();
  else if (name == "BTN_关闭缘分obj" || name == "BTN_关闭缘分obj1") 部分("缘分obj").hide();
  else if (name == "BTN_阵容选择返回") 列表选择obj.hide();
  UIBase::点击按钮(btn, "刷新阵容显示");
}

void 阵容弟子详情UIBaseNew::刷新弟子详情() {
  // Fetched anew at each redraw. 打开武功选择 and 确定武功 later work on this same pointer, so this has to
  // run before either.
  data弟子 = 弟子Model::getId获取当前已有弟子(id弟子);
  const auto& d = *data弟子;
  text("TEXT_弟子名字").set(d.名字);
  // The search finds disciples without a talent art.
  text("TEXT_天赋武功").set(d.天赋武功id == 0 ? "无" : 掉落名字::武功(d.天赋武功id));
  text("TEXT_品质").set(品质名.at(static_cast<int>(d.品质)));
  text("TEXT_突破").set("+{}", d.突破等级);
  text("TEXT_等级").set("等级:{}", d.等级);
  text("TEXT_经验").set("{}/{}", d.Now_经验, d.max_经验);
  text("TEXT_攻").set(上取整(弟子Model::计算弟子攻击力(id弟子)));
  text("TEXT_防").set(上取整(弟子Model::计算弟子防御(id弟子)));
  text("TEXT_血").set(上取整(弟子Model::计算弟子血量(id弟子)));
  text("TEXT_内").set(上取整(弟子Model::计算弟子内力(id弟子)));

  for (int i = 0; i < std::ssize(d.武功槽位id); ++i) {
    const int 唯一ID = d.武功槽位id.at(i);
    // Slot i belongs to button i. An empty slot shows its place counted from 1, so slot 0 reads
    // 位置1.
    首个文字(BTN武功.at(i))
        .set(唯一ID == 空槽 ? fmt::format("位置{}", i + 1) : 武功数据C::根据唯一ID返回武功名字(唯一ID));
  }
  const auto 装备 = [&](const char* 按钮, int 唯一ID, const char* 未装备) {
    首个文字(button(按钮)).set(唯一ID == 空槽 ? 未装备 : 装备管理器::根据唯一ID返回装备名字(唯一ID));
  };
  装备("BTN_武器", d.武器唯一ID, "武器(未装备)");
  装备("BTN_防具", d.衣服唯一ID, "防具(未装备)");
  装备("BTN_饰品", d.饰品唯一ID, "饰品(未装备)");
  刷新缘分显示();
}

void 阵容弟子详情UIBaseNew::刷新缘分显示() { 填写缘分(缘分Grid, false); }

void 阵容弟子详情UIBaseNew::打开缘分面板() {
  if (!缘分obj) 缘分obj = 部分("缘分obj");
  缘分obj.show();
  填写缘分(缘分obj.descendant("弟子缘分trans"), true);
}

// A fate that is on is drawn in the values' colour; one that is off, faded. The fates are the roster's, as the lineup
// registers them: a disciple recruited from souls keeps none on its own record.
void 阵容弟子详情UIBaseNew::填写缘分(const engine::Node& 容器, bool 带描述) {
  // Taken from the attack text each time, which is never faded here, so the alpha is applied to
  // the plain colour.
  color = text("TEXT_攻").color();
  const auto ids = 弟子Model::get弟子Data(id弟子)->缘分id;
  const auto 文字 = 容器.children();
  for (int i = 0; i < std::ssize(文字); ++i) {
    const auto& t = 文字.at(i);
    // The texts are a fixed set: with 2 fates and 5 texts the last 3 are hidden, and fates beyond
    // the last text are not drawn.
    t.show(i < std::ssize(ids));
    if (i >= std::ssize(ids)) continue;
    const auto 缘分 = 缘分Config::get缘分data(ids.at(i));
    t.text().set(带描述 ? 缘分.name缘分 + ":" + 缘分.缘分描述 : 缘分.name缘分);
    t.text().setColor(color.withAlpha(缘分Model::返回是否满足缘分(id弟子, ids.at(i)) ? 1 : 未满足透明度));
  }
}

// The picker waits to be built until it is first shown.
void 阵容弟子详情UIBaseNew::显示列表(bool 武功) {
  if (!列表选择obj) 列表选择obj = 部分("列表选择obj");
  列表选择obj.show();
  scrollView("VSCR_武功选择").show(武功);
  button("BTN_选择武功确定").show(武功);
  scrollView("VSCR_装备选择").show(!武功);
  button("BTN_选择装备确定").show(!武功);
}

void 阵容弟子详情UIBaseNew::打开武功选择(int 槽位) {
  // Forgets the earlier pick, so confirming without a new one brings up the prompt instead of
  // putting the old art into this slot.
  选择当前获得武功id = -1;
  index点击弟子槽位 = 槽位;
  武功数据C::处理data武功刷新列表(data弟子->天赋武功id, data弟子->武功槽位id);
  武功数据C::清除武功选择();
  显示列表(true);
  list("VSCR_武功选择").Init();
}

void 阵容弟子详情UIBaseNew::选择当前武功(int 唯一ID) {
  选择当前获得武功id = 唯一ID;
  engine::log("选择当前武功id == {}", 唯一ID);
  武功数据C::清除武功选择();
  武功数据C::弟子详情选择武功(唯一ID);
  list("VSCR_武功选择").Init();
}

void 阵容弟子详情UIBaseNew::确定武功() {
  if (选择当前获得武功id == -1) return 弹窗提示("请选择武功");
  // A reference into the record: assigning to 槽位 below changes the disciple's slot itself, first
  // to 空槽 and then to the new art.
  auto& 槽位 = data弟子->武功槽位id.at(index点击弟子槽位);
  if (槽位 != 空槽) {
    武功数据C::set解绑武功(槽位);
    槽位 = 空槽;
  }
  // The chosen art may still be worn. It is then freed on the wearer's side and in the art data,
  // and the former wearer's art fates are checked again, since losing the art can turn one off.
  if (武功数据C::判断武功是否穿戴(选择当前获得武功id)) {
    const int 前弟子 = 弟子Model::判断武功是否装备弟子并解绑(选择当前获得武功id);
    武功数据C::set解绑武功(选择当前获得武功id);
    缘分Model::装备判断缘分是否解锁(前弟子, 缘分解锁类型::武功);
  }
  槽位 = 选择当前获得武功id;
  武功数据C::set武功数据(选择当前获得武功id, id弟子);
  缘分Model::装备判断缘分是否解锁(id弟子, 缘分解锁类型::武功);
  列表选择obj.hide();
  刷新弟子详情();
}

void 阵容弟子详情UIBaseNew::打开装备选择(装备品种 品种) {
  选择当前获得装备id = -1;
  显示列表(false);
  装备管理器::处理data装备刷新列表(品种);
  装备管理器::清除阵容装备选择();
  list("VSCR_装备选择").Init();
}

void 阵容弟子详情UIBaseNew::选择当前装备(int 唯一ID) {
  选择当前获得装备id = 唯一ID;
  engine::log("选择当前获得装备id == {}", 唯一ID);
  装备管理器::清除阵容装备选择();
  装备管理器::弟子详情选择装备(唯一ID);
  list("VSCR_装备选择").Init();
}

void 阵容弟子详情UIBaseNew::确定装备() {
  if (选择当前获得装备id == -1) return 弹窗提示("请选择装备");
  const int e = 选择当前获得装备id;
  // First conflict: the chosen item is already on a disciple. Both sides are unbound before the
  // new binding, and the former wearer's equipment fates are checked again.
  if (装备管理器::根据所选装备判断是否装备弟子(e)) {
    const int 前装备弟子id = 弟子Model::判断装备是否装备弟子并解绑(e);
    engine::log("前装备弟子id == {}", 前装备弟子id);
    const int 前装备弟子id0 = 装备管理器::根据装备id解绑装备(e);
    engine::log("前装备弟子id0 == {}", 前装备弟子id0);
    缘分Model::装备判断缘分是否解锁(前装备弟子id0, 缘分解锁类型::装备);
  }
  // Second conflict: this disciple already wears something in the place of the chosen item. That
  // older item, not e, is the one unbound here.
  if (弟子Model::判断该弟子是否穿戴装备(e, id弟子)) {
    const int 前装备弟子id1 = 弟子Model::返回当前弟子穿戴装备的唯一ID(e, id弟子);
    engine::log("前装备弟子id1 == {}", 前装备弟子id1);
    const int 前装备弟子id2 = 装备管理器::根据装备id解绑装备(前装备弟子id1);
    engine::log("前装备弟子id2 == {}", 前装备弟子id2);
    缘分Model::装备判断缘分是否解锁(前装备弟子id2, 缘分解锁类型::装备);
  }
  弟子Model::根据装备唯一ID装备弟子(e, id弟子);
  装备管理器::根据弟子id穿戴当前装备唯一ID(e, id弟子);
  缘分Model::装备判断缘分是否解锁(id弟子, 缘分解锁类型::装备);
  列表选择obj.hide();
  刷新弟子详情();
}
