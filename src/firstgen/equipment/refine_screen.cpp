/*
 * Shows one owned item with its refine progress and the materials of its slot, and writes the
 * shown level and progress back into it. 初始化 turns the info text into a unique id and copies the
 * item into data当前装备, from which the drawing methods read. 精炼按钮 goes the other way: it parses the
 * texts that 刷新 wrote, stores them in the kept item and takes a new copy. 当前类型 chooses both the
 * materials and the stock list, so it has to be set before either is drawn.
 */
#include "firstgen/equipment/refine_screen.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "data/firstgen/items.h"
#include "engine/checked.h"
#include "engine/log.h"
#include "equipment/gear/refining.h"
#include "firstgen/equipment/equipment_manager.h"

namespace {

// Both name tables are indexed by the enum's value, so their order must follow 装备品质 and 加成类型.
constexpr std::array 品质名{"甲", "乙", "丙", "太甲"};
constexpr std::array 加成名{"攻", "防", "血", "内"};

// The first of the nine materials of each slot, weapons, clothes and ornaments.
constexpr std::array 首个材料id{1060037, 1060028, 1060019};

// A need of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float 填充(int 进度, int 需求) { return 需求 == 0 ? 0 : static_cast<float>(进度) / static_cast<float>(需求); }

}  // namespace

void 精炼UIBaseNew::created() {
  UIBase::created();
  const auto 找 = [this](std::string_view name) { return node().descendant(name); };
  进度条 = 找("进度条").image();
  T当前进度 = 找("T当前进度").text();
  T升级需求 = 找("T升级需求").text();
  T装备name = 找("T装备name").text();
  T品质 = 找("T品质").text();
  T精炼等级 = 找("T精炼等级").text();
  // The four vectors grow together, so one index means the same cell in each. That index is also
  // the place that 序号转ID turns into a material id.
  for (const auto& 格 : 找("投入材料").children()) {
    T材料名字_投入材料.push_back(格.child("材料名字").text());
    T材料介绍_投入材料.push_back(格.child("材料介绍").text());
    T当前数量_投入材料.push_back(格.child("当前数量").text());
    BTN_投入材料.push_back(格.child("投入").button());
  }
  operation("精炼按钮", [this] { 精炼按钮(); });
  operation("精炼放弃", [this] { 精炼放弃(); });
  operation("关闭精炼升级obj", [this] { 关闭精炼升级obj(); });
  // The stock lists stand in a panel of their own, built as it is first opened.
  operation("查看库存", [this] {
    部分("材料库存obj").show();
    刷新装备列表();
  });
  operation("关闭材料库存", [this] { 部分("材料库存obj").hide(); });
  operation("使用材料", [this](int 序号) { 使用材料(序号); });
}

void 精炼UIBaseNew::初始化(const std::string& info) {
  // Text that is not a number becomes id 0.
  id当前精炼装备 = engine::tryParseInt(info).value_or(0);
  data当前装备 = 装备管理器::根据唯一ID返回装备(id当前精炼装备);
  // This comes before 刷新, whose material names depend on the slot.
  当前类型 = data当前装备.主属性;
  刷新();
  是否升级 = false;
  刷新装备显示();
}

void 精炼UIBaseNew::刷新() {
  刷新名字(T材料名字_投入材料);
  刷新描述(T材料介绍_投入材料);
  for (int 序号 = 0; 序号 < engine::count(BTN_投入材料); ++序号)
    BTN_投入材料.at(序号).setEnabled(使用数量返回(序号转ID(序号), 序号) > 0);
  const int 需求 = data当前装备.max精炼值();
  进度条.setFill(填充(data当前装备.now精炼值, 需求));
  engine::log("data当前装备.max精炼值 == {}", 需求);
  T升级需求.set(需求);
  T当前进度.set(data当前装备.now精炼值);
  T装备name.set(data当前装备.名字);
  T品质.set(品质名.at(static_cast<int>(data当前装备.品质)));
  T精炼等级.set(data当前装备.精炼等级);
}

void 精炼UIBaseNew::刷新名字(const std::vector<engine::Text>& 材料text) const {
  for (int i = 0; i < engine::count(材料text); ++i) {
    const int id = 序号转ID(i);
    // A cell without a material keeps the text it already had.
    if (id != -1) 材料text.at(i).set(物品Config::get旧版道具Data(id).名字);
  }
}

void 精炼UIBaseNew::刷新描述(const std::vector<engine::Text>& 材料text) const {
  for (int i = 0; i < engine::count(材料text); ++i) {
    const int id = 序号转ID(i);
    if (id != -1) 材料text.at(i).set(物品Config::get旧版道具Data(id).道具描述);
  }
}

int 精炼UIBaseNew::序号转ID(int 序号) const {
  const int 品种 = static_cast<int>(当前类型);
  // Checking the slot as well keeps the lookup below inside its three entries.
  if (序号 < 0 || 序号 >= 材料种数 || 品种 < 0 || 品种 >= engine::count(首个材料id)) return -1;
  // For clothes, slot 1, place 2 gives 1060028 + 2 = 1060030.
  return 首个材料id.at(品种) + 序号;
}

void 精炼UIBaseNew::增加武器经验(int 增加精炼值) {
  now精炼值 = data当前装备.now精炼值;
  max精炼值 = data当前装备.max精炼值();
  精炼等级 = data当前装备.精炼等级;
  是否精炼升级 = false;
  now精炼值 += 增加精炼值;
  // One gain can complete several levels, and the surplus carries over. If the needs were 100 and
  // then 150, a progress of 270 would drop to 170 and then 20, two levels up. The need is looked
  // up again after each level, and must be above 0 for the progress to shrink.
  while (升级判断(now精炼值, max精炼值)) {
    now精炼值 -= max精炼值;
    ++精炼等级;
    max精炼值 = Tool精炼经验处理::根据等级返回当前精炼值(精炼等级);
    是否精炼升级 = true;
  }
}

void 精炼UIBaseNew::精炼显示() const {
  text("TEXT_装备精炼等级").set(fmt::format("精炼:{}阶", 精炼等级));
  text("TEXT_装备精炼经验").set(fmt::format("{}/{}", now精炼值, max精炼值));
}

// What the page shows is what the item keeps.
void 精炼UIBaseNew::精炼按钮() {
  // This reaches the kept item itself, while data当前装备 is only the page's copy. Writing to the copy
  // alone would be lost when the page is opened again.
  const auto 装备 = 装备管理器::根据唯一ID获取装备(id当前精炼装备);
  if (装备) {
    // A text that does not parse leaves the item's own value in place.
    装备->精炼等级 = engine::tryParseInt(T精炼等级.get()).value_or(装备->精炼等级);
    装备->now精炼值 = engine::tryParseInt(T当前进度.get()).value_or(装备->now精炼值);
    装备->总精炼值 += 使用材料总精炼值;
    // The copy is taken again so that the drawing below shows what was stored.
    data当前装备 = *装备;
  }
  if (是否升级) 显示精炼升级();
  刷新装备显示();
}

void 精炼UIBaseNew::显示精炼升级() const {
  const auto& r = data当前装备;
  const auto 加成 = 加成名.at(static_cast<int>(r.加成类型));
  const int 总计 = static_cast<int>(装备管理器::根据唯一ID返回装备加成数值(id当前精炼装备));
  const int 精炼 = static_cast<int>(装备管理器::get装备精炼数值(id当前精炼装备));
  // Built as it is first shown.
  if (!精炼升级obj) 精炼升级obj = 部分("精炼升级obj");
  精炼升级obj.show();
  const auto 文字 = [&](std::string_view name) { return 精炼升级obj.descendant(name).text(); };
  文字("T装备升级名字").set(r.名字);
  文字("T装备升级等级").set(r.精炼等级);
  文字("T装备升级介绍").set(fmt::format("每{}级额外增加{}+{}", r.精炼每几级增加, 加成, r.精炼加成数值 * r.精炼等级));
  // The value before is the total less the refining share: a total of 180 with 60 from refining
  // reads 120→180.
  文字("T装备精炼提升").set(fmt::format("总计属性提升{}{}→{}", 加成, 总计 - 精炼, 总计));
}

void 精炼UIBaseNew::精炼放弃() {
  使用材料总精炼值 = 0;
  是否升级 = false;
  刷新();
}

void 精炼UIBaseNew::关闭精炼升级obj() {
  // The panel does not exist until 显示精炼升级 has first shown it.
  if (精炼升级obj) 精炼升级obj.hide();
  是否升级 = false;
}

void 精炼UIBaseNew::刷新装备显示() const {
  const auto& r = data当前装备;
  const int 需求 = r.max精炼值();
  text("TEXT_装备名字").set(r.名字);
  text("TEXT_装备精炼等级").set(fmt::format("精炼:{}阶", r.精炼等级));
  text("TEXT_装备品质").set(品质名.at(static_cast<int>(r.品质)));
  text("TEXT_装备精炼经验").set(fmt::format("{}/{}", r.now精炼值, 需求));
  image("IMG_装备精炼经验").setFill(填充(r.now精炼值, 需求));
  image("IMG_装备精炼经验底").setFill(填充(r.now精炼值, 需求));
}

void 精炼UIBaseNew::刷新装备列表() {
  constexpr std::array 列表{"VSCR_装备武器材料", "VSCR_装备衣服材料", "VSCR_装备饰品材料"};
  // All three are hidden first, so that only the list of the item's slot can remain visible.
  for (const auto* name : 列表) scrollView(name).hide();
  const int 品种 = static_cast<int>(当前类型);
  if (品种 < 0 || 品种 >= engine::count(列表)) return;
  scrollView(列表.at(品种)).show();
  list(列表.at(品种)).Init();
}

void 精炼UIBaseNew::点击按钮(engine::Button btn) {
  if (btn.name() != "BTN_返回") return;
  CloseUI();
  UIManager::instance->刷新打开UI中的列表();
}
