/*
 * Files a screen's controls by name and kind, so that derived screens can look them up, and sends
 * every button press to 点击按钮. Creation walks the parts already built and leaves a callback on each
 * node that has parts waiting, which files those parts as they are built. A lookup that misses
 * builds the waiting parts one by one until the name turns up, so a screen pays only for the parts
 * it needs.
 */
#include "core/ui/older/older_screen.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/ui/ui_manager.h"
#include "core/util/notifications.h"

namespace {

constexpr std::string_view kBackButton = "BTN_返回";

bool isControl(const engine::Node& node) {
  constexpr std::array kPrefixes{"BTN_", "TEXT_", "IMG_", "VSCR_", "HSCR_"};
  const auto name = node.name();
  return node.tag() == "uiCompnent" ||
         std::ranges::any_of(kPrefixes, [&](const char* prefix) { return name.starts_with(prefix); });
}

}  // namespace

void UIBase::created() { 绑定下方(node()); }

// In the template's order, as a part that waits is built.
void UIBase::绑定下方(const engine::Node& parent) {
  if (parent.partsWaiting()) {
    // Remembered so that a lookup can build its parts later.
    有待建部分的节点.push_back(parent);
    parent.whenPartsBuilt([this](const engine::Node& part) {
      if (isControl(part)) 绑定UI可操控元素(part);
      // A part just built may hold waiting parts of its own, so it is walked in the same way.
      绑定下方(part);
    });
  }
  for (const auto& below : parent.childrenBuiltSoFar()) {
    if (isControl(below)) 绑定UI可操控元素(below);
    绑定下方(below);
  }
}

bool UIBase::建好一个待建部分() const {
  // Building one files into the list.
  for (const auto& 节点 : std::vector(有待建部分的节点)) {
    // One part at a time, so the caller can look again before building more. A node with nothing
    // left to build stays in the list and is passed over.
    if (节点 && 节点.buildAWaitingPart()) return true;
  }
  return false;
}

// Of several controls with one name the first is filed, but every button is wired.
void UIBase::绑定UI可操控元素(const engine::Node& control) {
  // emplace leaves an existing entry alone, which keeps the first control of a name.
  const auto file = [&](Controls& controls) { controls.emplace(control.name(), control); };
  if (control.is<engine::Button>()) {
    file(Dic可操控按钮);
    control.button().onClick([this, btn = control.button()] { 点击按钮(btn); });
  }

  if (control.is<engine::Text>()) file(Dic可操控文字);
  else if (control.is<engine::ScrollView>()) file(Dic可操控滚动条);
  else file(Dic可操控图片);

  // An addition to the filing above: such a list is found by scrollView and by list.
  if (control.find<Scroll框架>()) file(control.scrollView().horizontal() ? Dic可操控横向滚动条 : Dic可操控纵向滚动条);
}

void UIBase::初始化() {
  observe(*this, "刷新列表", [this] { 刷新列表(); });
}

void UIBase::点击按钮(engine::Button btn) {
  if (btn.name() == kBackButton) CloseUI();
}

void UIBase::点击按钮(engine::Button btn, const std::string& 刷新页面) {
  if (btn.name() != kBackButton) return;
  notify(刷新页面);
  CloseUI();
}

void UIBase::弹窗提示(std::string str1, std::string str2, std::string str3, std::string str4) {
  UIManager::instance->弹窗提示(std::move(str1), std::move(str2), std::move(str3), std::move(str4));
}

Scroll框架& UIBase::list(std::string_view name) const {
  // The condition does all the work: it builds until either map has the name or nothing is
  // waiting.
  while (!Dic可操控横向滚动条.contains(name) && !Dic可操控纵向滚动条.contains(name) && 建好一个待建部分()) {
  }
  // For a name in neither map this picks the vertical one, and lookUp then fails.
  return lookUp(Dic可操控横向滚动条.contains(name) ? Dic可操控横向滚动条 : Dic可操控纵向滚动条, name).get<Scroll框架>();
}

engine::Node UIBase::部分(std::string_view name) const {
  if (const auto found = node().findChild(name)) return found;
  return node().descendant(name);
}

engine::Node UIBase::已建部分(std::string_view name) const {
  // Goes depth first: a match deep inside the first child wins over the second child itself. It is
  // a std::function so that it can call itself.
  const std::function<engine::Node(const engine::Node&)> 找 = [&](const engine::Node& parent) -> engine::Node {
    for (const auto& child : parent.childrenBuiltSoFar()) {
      if (child.name() == name) return child;
      if (const auto found = 找(child)) return found;
    }
    return {};
  };
  return 找(node());
}

bool UIBase::已有(std::string_view name) const {
  return std::ranges::any_of(std::array{&Dic可操控按钮, &Dic可操控文字, &Dic可操控滚动条, &Dic可操控图片},
                             [&](const Controls* controls) { return controls->contains(name); });
}

engine::Node UIBase::lookUp(const Controls& controls, std::string_view name) const {
  auto found = controls.find(name);
  while (found == controls.end() && 建好一个待建部分()) found = controls.find(name);
  if (found == controls.end()) engine::fail("{} has no such control as {}", node().path(), name);
  return found->second;
}
