/*
 * Shows one page of a numbered source in row slots, and passes the rows' buttons on to the screen.
 * Turning to another page, switching the source and the notification "刷新页面" all lead to 刷新页面,
 * which reads the count again, makes missing slots, fills those that have data, hides the rest and
 * clears the selection. Two kinds of number are in use: a place on the page, which finds a slot,
 * and an index in the whole list, which finds a record.
 */
#include "core/ui/paged_list.h"

#include "core/ui/atlas.h"
#include "core/ui/screen.h"
#include "core/ui/source_registry.h"

void 翻页单行列表渲染::执行填充(const engine::Record& data) {
  按属性填充(data);
  node().setOpacity(1);
}

void 翻页单行列表渲染::填充文本(const engine::Text& 文本, const engine::Value& value) {
  if (value.present()) 文本.set(value.text());
}

void 翻页单行列表渲染::填充图(const engine::Image& 图, const engine::Value& value) {
  const auto name = 图.name();
  // Here -1 means no picture, while for the "类型" pictures below it is 0.
  if (name == "攻防血内白字图2") {
    图.show(value.integer() != -1);
    if (图.shown()) 图.set(图集C::转为白字攻防血内(value.integer()));
  } else if (name.find("类型") != name.npos) {
    图.show(value.integer() != 0);
    // The value counts from 1 and the table from 0: a 3 takes entry 2.
    if (图.shown()) 图.set(图集C::真气加成图.at(value.integer() - 1));
  } else if (name == "品质框图") {
    图.set(图集C::品质框图.at(value.integer()));
  } else if (name == "累计赞助档") {
    图.set(图集C::累计赞助档位图.at(value.integer()));
  } else {
    BoundControls::填充图(图, value);
  }
}

void 翻页单行列表渲染::点击按钮(Button btn) {
  auto& 列表 = 父基类.get<翻页型列表基类>();
  // On page 2 with 5 rows a page, slot 1 stands for index 11. Selecting takes the place on the
  // page, because it looks up a slot; the other actions take this index.
  const int index = 列表.根据页面序号转化真实序号(单行序号);
  const auto name = btn.name();
  if (name == "关闭按钮") node().hide();
  else if (name == "单行选中按钮") 列表.单行选中(单行序号);
  else if (name == "打开单行操作面板") 列表.打开单行操作面板(index);
  else if (name == "操作0") 列表.操作(index, 0);
  else if (name == "操作1") 列表.操作(index, 1);
  else {
    notify(name, index);
    notify("刷新页面");
  }
}

void 翻页单行列表渲染::显示选中(bool 选中) const { button("单行选中按钮").image().set(图集C::转为选中(选中 ? 0 : 1)); }

void 翻页型列表基类::created() {
  数据源序号 = node().setting<int>("source");
  // At least 1, because 最大页数 divides by it.
  每页显示数量 = std::max(1, node().setting<int>("rows", 每页显示数量));

  const auto 模板 = node().child("content").child(0);
  模板.hide();
  // The template itself serves as slot 0, which is why its 单行序号 can keep the default 0.
  翻页单行列表.push_back(模板);
  单行(0).父基类 = node();

  operation("向前翻页", [this] { 向前翻页(); });
  operation("向后翻页", [this] { 向后翻页(); });
  observe(*this, "刷新页面", [this] { 刷新页面(); });
}

void 翻页型列表基类::enabled() { start(下一帧刷新()); }

// By then the screen around the list has chosen its source and read it.
Routine 翻页型列表基类::下一帧刷新() {
  co_await engine::nextFrame();
  刷新页面();
}

void 翻页型列表基类::刷新页面() {
  总数量 = GameMainData::获取对应数据源数量(数据源序号);
  // With 12 rows, 5 a page and page 2, the first index is 10 and 2 slots are enough. A page past
  // the end gives a negative number, which becomes 0.
  备好行(std::clamp(总数量 - 根据页面序号转化真实序号(0), 0, 每页显示数量));
  for (int i = 0; i < engine::count(翻页单行列表); ++i) {
    const int index = 根据页面序号转化真实序号(i);
    // Slots kept from a fuller page can point past the end, where fetching a record would throw.
    const auto data = index < 总数量 ? GameMainData::获取单行数据(数据源序号, index) : nullptr;
    if (data) 单行(i).执行填充(*data);
    单行(i).node().show(data != nullptr);
  }
  显示页码();
  重置选择();
}

// A slot is made when a page first needs it, and kept: a list that never fills its page holds no hidden rows.
void 翻页型列表基类::备好行(int 数量) {
  while (engine::count(翻页单行列表) < 数量) {
    const int i = engine::count(翻页单行列表);
    翻页单行列表.push_back(翻页单行列表.front().clone());
    单行(i).父基类 = node();
    单行(i).单行序号 = i;
  }
}

void 翻页型列表基类::显示页码() const {
  const auto 控制面板 = node().child("控制面板");
  控制面板.text("T当前页数").set(当前翻页数 + 1);
  控制面板.text("总页数").set(最大页数());
  控制面板.show(总数量 != 0);
  控制面板.child("向左").show(当前翻页数 != 0);
  // An empty list has 0 pages, so this test holds even there, but the panel around the arrow is
  // hidden then.
  控制面板.child("向右").show(当前翻页数 != 最大页数() - 1);
  node().setLook("empty", 总数量 == 0);
}

void 翻页型列表基类::刷新页面_刷新翻页() {
  当前翻页数 = 0;
  刷新页面();
}

void 翻页型列表基类::刷新页面_越界回首页() {
  // The refresh comes first because 最大页数 depends on the count that it reads. On page 1 with 5 a
  // page and 5 rows left there is 1 page, so the list returns to page 0.
  刷新页面();
  if (当前翻页数 >= 最大页数()) 刷新页面_刷新翻页();
}

void 翻页型列表基类::切换数据源(int 序号) {
  数据源序号 = 序号;
  刷新页面_刷新翻页();
}

void 翻页型列表基类::向前翻页() { 翻到(当前翻页数 - 1); }
void 翻页型列表基类::向后翻页() { 翻到(当前翻页数 + 1); }

void 翻页型列表基类::翻到(int 页) {
  // The inner max keeps the upper bound from being -1 for an empty list, as clamp needs bounds in
  // order.
  页 = std::clamp(页, 0, std::max(0, 最大页数() - 1));
  // exchange returns the old page, so a press at either end reloads nothing and only clears the
  // selection.
  if (std::exchange(当前翻页数, 页) != 页) 刷新页面();
  else 重置选择();
}

void 翻页型列表基类::重置选择() {
  // Uses 上次选中序列号, because 选择的序列号 can hold an index in the whole list after 操作, and that need not
  // match a slot.
  if (上次选中序列号 >= 0) 单行(上次选中序列号).显示选中(false);
  上次选中序列号 = 选择的序列号 = -1;
}

void 翻页型列表基类::单行选中(int 页面序号) {
  重置选择();
  上次选中序列号 = 选择的序列号 = 页面序号;
  单行(页面序号).显示选中(true);
  所在页面().设置列表选中唯一ID(页面序号);
}

void 翻页型列表基类::打开单行操作面板(int 唯一ID) const { 所在页面().打开操作列表(唯一ID); }

void 翻页型列表基类::操作(int ID, int 操作序号) {
  选择的序列号 = ID;
  所在页面().操作数据源单行(ID, 操作序号);
}

int 翻页型列表基类::获取选择的那行道具唯一ID() const {
  return engine::parseInt(单行(选择的序列号).text("唯一ID").get());
}

std::int64_t 翻页型列表基类::获取选择的那行道具唯一ID_long() const {
  return engine::parseLong(单行(选择的序列号).text("唯一ID").get());
}

// The setting "screen" wins; without it the nearest screen above is taken. The climb has no other
// end, so a list must lie below a screen or name one.
UI基类& 翻页型列表基类::所在页面() const {
  if (const auto 指定 = node().setting<Node>("screen")) return 指定.get<UI基类>();
  auto above = node().parent();
  while (!above.find<UI基类>()) above = above.parent();
  return above.get<UI基类>();
}
