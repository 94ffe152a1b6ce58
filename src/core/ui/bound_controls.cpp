/*
 * Walks the nodes below a screen or row, files each tagged one in the container for its tag, and
 * routes the buttons to 点击按钮. Nodes with deferred parts are remembered, and a part is filed once
 * it is built, which a failed lookup can bring about. 按属性填充 sets the filed controls from a record.
 * Lookups depend on created(), which fills both the containers and the list of waiting nodes.
 */
#include "core/ui/bound_controls.h"

#include "core/ui/atlas.h"
#include "core/ui/quality_icon.h"
#include "engine/log.h"

通用品质图显示& BoundControls::icon(const std::string& name) const {
  return filed(品质图容器, name).get<通用品质图显示>();
}

void BoundControls::created() {
  绑定可控元素(node());
  for (const auto& [_, btn] : 按钮容器) btn.setOnClick([this, btn] { 点击按钮(btn); });
  // For a button that a template binds itself, because its name is not the only one of the screen.
  operation("点击按钮", [this] { 点击按钮(engine::Button::lastPressed()); });
}

void BoundControls::绑定可控元素(const engine::Node& parent) {
  if (parent.partsWaiting()) {
    有待建部分的节点.push_back(parent);
    parent.whenPartsBuilt([this](const engine::Node& part) { 绑定部分(part); });
  }
  for (const auto& child : parent.childrenBuiltSoFar()) {
    执行绑定(child);
    // The child itself is filed by now; this test only decides whether to go below it.
    if (child.tag() != "UI不检查" && !child.find<BoundControls>()) 绑定可控元素(child);
  }
}

void BoundControls::绑定部分(const engine::Node& part) {
  // The map keeps the order of insertion, so this count marks where the part's buttons begin: with
  // 5 filed before, positions 5 and up get a handler.
  const auto 已有按钮 = 按钮容器.size();
  执行绑定(part);
  if (part.tag() != "UI不检查" && !part.find<BoundControls>()) 绑定可控元素(part);
  for (auto btn = 按钮容器.begin() + static_cast<std::ptrdiff_t>(已有按钮); btn != 按钮容器.end(); ++btn) {
    btn->second.setOnClick([this, b = btn->second] { 点击按钮(b); });
  }
  // The new buttons have their handlers by now, so a subclass that sets its own here has the last
  // word.
  部分已绑定(已有按钮);
}

void BoundControls::收起面板(const std::string& name) const {
  // While parts wait, an unfiled name is taken for a panel still to be built. With nothing
  // waiting, panel() is called all the same, so that a wrong name throws.
  if (面板容器.contains(name) || !有待建部分()) panel(name).hide();
}

bool BoundControls::面板显示中(const std::string& name) const {
  return (面板容器.contains(name) || !有待建部分()) && panel(name).shown();
}

bool BoundControls::有待建部分() const {
  // Nodes are not taken off the list once their parts are built, so each is asked again.
  return std::ranges::any_of(有待建部分的节点, [](const engine::Node& 节点) { return 节点 && 节点.partsWaiting(); });
}

bool BoundControls::建好一个待建部分() const {
  // Building a part can append to the member list through 绑定部分, so the loop runs over a copy.
  for (const auto& 节点 : std::vector(有待建部分的节点)) {
    // One part at a time, so that filed() can stop building as soon as the name turns up.
    if (节点 && 节点.buildAWaitingPart()) return true;
  }
  return false;
}

bool BoundControls::建好待建部分() const {
  bool 有 = false;
  // Building files into the list, so it is taken first.
  for (const auto& 节点 : std::vector(有待建部分的节点)) {
    if (节点 && 节点.partsWaiting()) 有 = true, 节点.buildWaitingParts();
  }
  return 有;
}

void BoundControls::执行绑定(const engine::Node& child) {
  const auto tag = child.tag(), name = child.name();
  if (tag == "UI按钮" || tag == "UI大功能按钮" || tag == "UI二级功能按钮") {
    if (!child.is<engine::Button>()) engine::reportFault(name + "不存在按钮组件!!!!!!!!!!!!!!!!!!");
    else if (!按钮容器.emplace(name, child.button()).second) engine::warn("{} 重复添加", child.path());
  } else if (tag == "UI图") {
    // One node can be filed both as a quality icon and as an image, and a property of its name
    // then fills both.
    if (child.find<通用品质图显示>()) 品质图容器.emplace(name, child);
    if (child.is<engine::Image>()) 图容器.emplace(name, child.image());
  } else if (tag == "UI文本") {
    文本容器.emplace(name, child.text());
  } else if (tag == "UI面板" || tag == "UI面板检查") {
    面板容器.emplace(name, child);
  } else if (tag == "UISlider") {
    Slider容器.emplace(name, child.slider());
  } else if (tag == "UIinput") {
    输入框容器.emplace(name, child.input());
  } else if (tag == "UIDropdown" && child.is<engine::DropDown>()) {
    下拉容器.emplace(name, child.dropDown());
  }
}

void BoundControls::按属性填充(const engine::Record& data) {
  for (const auto& property : data.properties()) {
    const std::string name(property.name);
    const bool 是文本 = 文本容器.contains(name), 是图 = 图容器.contains(name), 是品质图 = 品质图容器.contains(name);
    const bool 是面板 = 填充面板() && 面板容器.contains(name);
    // If parts get built, the fill starts over from the first property, so controls already set
    // are set again. The recursion ends when nothing is left waiting.
    if (!是文本 && !是图 && !是品质图 && !是面板) {
      // It may lie in a part that waits.
      if (待建部分有填充控件() && 建好待建部分()) return 按属性填充(data);
      continue;
    }

    const auto value = property.read(data);
    if (是文本) 填充文本(text(name), value);
    if (是品质图) icon(name).按文本初始化(value.text());
    if (是图) 填充图(image(name), value);
    // An absent value leaves the panel as it was, neither shown nor hidden.
    if (是面板 && value.present()) panel(name).show(value.flag());
  }
}

void BoundControls::填充图(const engine::Image& 图, const engine::Value& value) {
  const auto name = 图.name();
  // The image's name decides how the value is read; an image with another name stays unchanged
  // unless a subclass overrides this.
  if (name == "品质白字图") 图.set(图集C::转为白字甲乙(value.integer()));
  else if (name == "攻防血内白字图") 图.set(图集C::转为白字攻防血内(value.integer()));
  else if (name == "徽记") 图.set(engine::Picture{value.text()});  // A resource path.
}
