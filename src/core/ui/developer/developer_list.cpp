/*
 * Lists the older screens and opens them from a page that F12 makes once and afterwards only
 * raises and shows. 数据填充 makes a row for each name that 列表 gives, and pressing a row hands its
 * name to 打开, which picks the info text.
 */
#include "core/ui/developer/developer_list.h"

#include <algorithm>

#include "core/deployment.h"
#include "core/ui/registry.h"
#include "engine/scene.h"

namespace {

constexpr auto kPage = "开发者列表";
constexpr auto kTemplate = "模块/开发者/开发者列表";

// The name is looked up first because at throws for one that was never listed.
bool isOlder(const std::string& name) { return screens::openable.contains(name) && screens::openable.at(name).older; }

}  // namespace

namespace 开发者 {

std::vector<std::string> 列表() {
  std::vector<std::string> names;
  // An older head turns up again among the openable names, so repeats are dropped: head B with
  // openable A, B gives B, A.
  const auto add = [&](const std::string& name) {
    if (isOlder(name) && std::ranges::find(names, name) == names.end()) names.push_back(name);
  };
  for (const auto& name : screens::developerHeads) add(name);
  for (const auto& [name, entry] : screens::openable) add(name);
  return names;
}

void 打开(const std::string& name) {
  // Worked out at each press, and preferred to a fixed text for the same name.
  if (const auto now = screens::developerInfoOnPress.find(name); now != screens::developerInfoOnPress.end())
    return UIManager::instance->OpenUI(name, now->second());
  const auto info = screens::developerInfo.find(name);
  if (info == screens::developerInfo.end()) UIManager::instance->OpenUI(name);
  else UIManager::instance->OpenUI(name, info->second);
}

}  // namespace 开发者

void 开发者键::keyPressed(std::string_view key) {
  if (key != "F12" || !deployment.developer || engine::Input::typing()) return;
  auto& ui = *UIManager::instance;
  auto page = ui.已创建页面(kPage);
  if (!page) {
    page = engine::scene::instantiate(kTemplate, ui.获取层级父物体(UI层级::默认), std::make_shared<开发者列表C>());
    page.setName(kPage);
    ui.UI已打开字典[kPage] = page;
  }
  page.raise();
  page.show();
}

// The screens are all listed before the first press, so the rows are made once.
void 开发者列表C::数据填充() {
  const auto 行列 = node().descendant("行列");
  if (行列.childCount() > 0) return;
  for (const auto& name : 开发者::列表()) {
    const auto 行 = node().child("行").clone(行列);
    行.show();
    行.text("屏名").set(name);
    // The name is captured by value because the list it belongs to is gone after the loop.
    行.button().onClick([name] { 开发者::打开(name); });
  }
}
