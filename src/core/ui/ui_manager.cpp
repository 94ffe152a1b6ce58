/*
 * Opens a screen in two steps: 可以打开 may refuse the name, then 生成UI makes the screen if needed,
 * keeps it in UI已打开字典 and brings it to the front. The entry points differ in what they hide
 * between the steps, so a refused name leaves the current screens as they are. Toasts go through
 * the main thread, while the special board is animated directly.
 */
#include "core/ui/ui_manager.h"

#include "core/net/reading.h"
#include "core/ui/older/older_screen.h"
#include "core/ui/registry.h"
#include "core/ui/screen.h"
#include "core/ui/toast.h"
#include "core/util/notifications.h"
#include "data/constants.h"
#include "engine/log.h"
#include "engine/markup.h"
#include "engine/scene.h"
#include "engine/worker.h"

void UIManager::created() {
  instance = this;
  // The order must follow the values of UI层级, since 获取层级父物体 uses them as indexes.
  层级父物体组 = {node().child("默认"), node().child("顶部"), node().child("弹出顶部"), node().child("引导"),
                  node().child("系统")};
  operation("关闭特别提示", [this] { node().child("系统/特别提示").hide(); });
}

void UIManager::OpenUI(const std::string& uId) {
  if (!可以打开(uId)) return;
  if (Config大功能::模块配置dic.contains(uId) && Config大功能::模块(uId).模块级别 == 1) 关闭所有UI();
  生成UI(uId);
}

void UIManager::OpenUI(const std::string& uId, const std::string& infor) {
  if (可以打开(uId)) 生成UI(uId, engine::parseInt(infor));
}

// Without info it goes round the one-argument OpenUI, which could hide the default layer; with
// info, the two-argument one hides nothing.
void UIManager::OpenUI_不关闭其他UI(const std::string& uId, const std::string& info) {
  const auto& 名字 = uId == "战斗" ? GameConfig::战斗模块字符串 : uId;
  if (!info.empty()) OpenUI(名字, info);
  else if (可以打开(名字)) 生成UI(名字);
}

void UIManager::OpenUI_并关闭其它UI(const std::string& uId) {
  if (!可以打开(uId)) return;
  关闭所有UI();
  生成UI(uId);
}

void UIManager::OpenUI_不关闭奇遇(const std::string& uId) {
  if (!可以打开(uId)) return;
  关闭所有UI_不关闭奇遇();
  生成UI(uId);
}

// The screens are asked first, so an openable name need not be in the module table. A name in
// neither fails instead of toasting.
bool UIManager::可以打开(const std::string& UIname) {
  if (screens::openable.contains(UIname)) return true;
  if (!Config大功能::模块配置dic.contains(UIname)) engine::fail("there is no screen {}", UIname);
  弹窗提示("该功能暂未开放。");
  return false;
}

void UIManager::生成UI(const std::string& UIname, std::optional<int> infor) {
  RereadFlag::newOccasion();
  auto 页面 = 已创建页面(UIname);
  if (!页面) {
    const auto& entry = screens::openable.at(UIname);
    页面 = engine::scene::instantiate(entry.templatePath, 获取层级父物体(entry.layer), entry.make());
    页面.setName(UIname);
    UI已打开字典[UIname] = 页面;
  }
  // A UI基类 gets its number before it is shown, and only if there is one; an IUIBase is told of
  // each opening, after it is shown.
  if (auto* screen = 页面.find<UI基类>(); screen && infor) screen->初始化(*infor);
  // In front before it fills, so that whatever its filling opens comes in front of it.
  页面.raise();
  页面.show();
  if (auto* older = 页面.find<IUIBase>()) infor ? older->OpenUI(std::to_string(*infor)) : older->OpenUI();
}

void UIManager::提前构建页面(const std::string& UIname) const {
  if (已创建页面(UIname)) return;
  const auto& entry = screens::openable.at(UIname);
  engine::scene::buildAhead(entry.templatePath, 获取层级父物体(entry.layer));
}

void UIManager::关闭所有UI() {
  for (const auto& 页面 : 获取层级父物体(UI层级::默认).children()) 页面.hide();
}

void UIManager::关闭所有UI_不关闭奇遇() {
  for (const auto& 页面 : 获取层级父物体(UI层级::默认).children()) {
    if (页面.name() != "奇遇") 页面.hide();
  }
}

engine::Node UIManager::已创建页面(const std::string& UI名字) const {
  return UI已打开字典.contains(UI名字) ? UI已打开字典.at(UI名字) : engine::Node();
}

bool UIManager::页面显示中(const std::string& UI名字) const {
  const auto 页面 = 已创建页面(UI名字);
  return 页面 && 页面.shown();
}

engine::Node UIManager::获取层级父物体(UI层级 层级) const { return 层级父物体组.at(static_cast<int>(层级)); }

void UIManager::判断UI是否打开(const std::string& UI名字, const std::string& 事件名字) const {
  if (页面显示中(UI名字)) notify(事件名字);
}

void UIManager::刷新打开UI中的列表() const {
  // Counted before the first post, so a handler that opens or hides a screen does not change how
  // many follow: three shown screens give three posts.
  const auto shown = std::ranges::count_if(UI已打开字典, [](const auto& entry) { return entry.second.shown(); });
  for (int i = 0; i < shown; ++i) notify("刷新列表");
}

void UIManager::弹窗提示(std::string str1, std::string str2, std::string str3, std::string str4) {
  // Captured by copy, as the lambda may run after the caller's strings are gone.
  engine::onMainThread([=] { 弹窗C::instance->弹窗赋值({str1, str2, str3, str4}, 1s); });
}

void UIManager::弹窗提示慢(std::string str1) {
  engine::log(":{}", str1);
  engine::onMainThread([=] { 弹窗C::instance->弹窗赋值({str1}, 2s); });
}

void UIManager::弹窗提示_特别(std::string str1) {
  const auto 特别提示板 = 获取层级父物体(UI层级::系统).child("特别提示/特别提示板");
  const auto T特别提示 = 特别提示板.text("T特别提示");
  // Stops what an earlier call left running, or its typing would go on over the new text.
  T特别提示.killTweens();
  T特别提示.set("");
  特别提示板.killTweens();
  特别提示板.setScale({1, 0});
  特别提示板.parent().show();
  // Typing waits until the board is fully open and takes 0.08 seconds for each visible character:
  // ten take 0.8 seconds, and markup adds nothing.
  特别提示板.scaleTo(1, 0.4s).onEnd(
      [=] { T特别提示.typewrite(str1, 0.08s * engine::characters(engine::withoutMarkup(str1)).size()); });
}

void UIManager::点击关闭某个按钮(const std::vector<engine::Button>& 按钮btnArray, int index, int index关闭) {
  for (int i = 0; i < engine::count(按钮btnArray); ++i) 按钮btnArray[i].child(index关闭).show(i == index);
}

void UIManager::关闭所有按钮显示(const std::vector<engine::Button>& 按钮btnArray, int index关闭) {
  // No button has index -1, so the marks are all hidden.
  点击关闭某个按钮(按钮btnArray, -1, index关闭);
}
