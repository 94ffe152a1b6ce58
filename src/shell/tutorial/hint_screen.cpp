/*
 * Shows a hint once per account and remembers it in the local save. The static 引导ID carries the
 * hint's key from 首次提示 to the page, which looks up its text and arrows when it is filled. From
 * then on each frame compares the click count with the one noted at filling, and the first
 * difference hides the page.
 */
#include "shell/tutorial/hint_screen.h"

#include "core/account.h"
#include "engine/save.h"
#include "engine/scene.h"

namespace {

const std::string 模块名 = "非强制新手引导";

}  // namespace

bool 非强制引导C::首次提示(const std::string& 提示) {
  const auto key = 当前角色().发送账号() + 提示;
  if (engine::save::has(key)) return false;
  引导ID = 提示;
  // The very press that ends one hint may bring the next, which has to be filled afresh.
  if (const auto 上一个 = UIManager::instance->已创建页面(模块名)) 上一个.hide();
  UIManager::instance->OpenUI_不关闭其他UI(模块名);
  engine::save::store(key, 1);
  return true;
}

void 非强制引导C::初始化引导() {
  const auto& 提示 = 非强制引导Dic.at(引导ID);
  text("对话").set(提示.引导对话);
  panel("对话面板").setPosition(提示.对话面板位置);
  for (int i = 0; i < 2; ++i) {
    const auto 箭头 = panel(fmt::format("箭头{}", i + 1));
    // A page used before may still show both arrows, so the second is switched off explicitly for
    // a hint with one spot.
    箭头.show(i < engine::count(提示.箭头位置));
    if (箭头.shown()) 箭头.setPosition(提示.箭头位置.at(i));
    箭头.setLook("side", std::string(提示.箭头来向));
  }
  panel("箭头1").setScale({1, 提示.箭头1scaley});
  显示时点击数 = engine::scene::clickCount();
}

void 非强制引导C::frame() {
  if (engine::scene::clickCount() != 显示时点击数) node().hide();
}
