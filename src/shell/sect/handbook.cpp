/*
 * Runs the two help books. 掌门宝典 builds its entries from 宝典列表 when first shown, and a press on one
 * swaps the lists for the detail page until that is closed. 掌门宝典C merely marks the selected tab.
 */
#include "shell/sect/handbook.h"

#include "shell/tutorial/hint_screen.h"

void 掌门宝典::created() {
  分页1 = node().descendant("分页1");
  分页2 = node().descendant("分页2");
  详情页 = node().descendant("详情页");
  operation("关闭本页面", [this] { 关闭本页面(); });
}

void 掌门宝典::enabled() {
  // An empty first list means that nothing has been built yet; without this test each showing
  // would add the entries again.
  if (分页1.childCount() == 0) {
    for (int id = 0; id < engine::count(宝典列表); ++id) 生成条目(id);
  }
  node().descendant("滚动条").scrollView().setOffset(0);
}

void 掌门宝典::生成条目(int id) {
  const auto& 页 = 宝典列表.at(id);
  const auto 条目 = node().child("JHbookPrefabs").clone(页.所属分页 == 0 ? 分页1 : 分页2);
  条目.show();
  条目.text("title1").set(页.标题);
  条目.text("title2").set(页.副标题);
  条目.button("LookB").onClick([this, id] { CreatInfo(id); });
  // The first title leaves gaps for them.
  for (const auto* 货币 : {"灵石", "灵玉"}) 条目.child(货币).show(id == 0);
}

void 掌门宝典::CreatInfo(int id) {
  const auto& 页 = 宝典列表.at(id);
  const auto 文字列表 = 详情页.descendant("文字列表").children();
  // The page shown before may have had more paragraphs, and its leftovers would remain below the
  // new text.
  for (const auto& 文字 : 文字列表) 文字.text().set("");
  // A page must not have more paragraphs than the panel has text nodes, or at throws.
  for (int k = 0; k < engine::count(页.内容组); ++k) 文字列表.at(k).text().set(页.内容组.at(k));
  详情页.text("副标题").set(页.副标题);

  分页1.hide();
  分页2.hide();
  详情页.show();
}

void 掌门宝典::关闭本页面() {
  详情页.hide();
  分页1.show();
}

void 掌门宝典C::数据填充() {
  非强制引导C::首次提示("首次进入宝典");
  选择分页("关于属性tab");
}

void 掌门宝典C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name().ends_with("tab")) 选择分页(btn.name());
}

// The template shows the text of the selected tab.
void 掌门宝典C::选择分页(const std::string& 所选) {
  for (const auto* 分页 : {"关于属性tab", "新手攻略tab", "关于比赛tab", "关于灵兽tab"}) {
    button(分页).setLook("selected", 分页 == 所选);
  }
}
