/*
 * Registers the widgets under the names by which they can be looked up. A new widget needs a line
 * here, with its class in an included header; each name here equals its class name.
 */
#include "core/ui/registry.h"
#include "core/ui/widgets/click_effects.h"
#include "core/ui/widgets/decorations.h"
#include "core/ui/widgets/swipe_pager.h"

namespace screens {

void core_ui_widgets() {
  component<表情控制C>("表情控制C");
  component<控制物体悬浮移动>("控制物体悬浮移动");
  component<ShinyMarineAniControl>("ShinyMarineAniControl");
  component<UIGradient>("UIGradient");
  component<Tool动画事件处理>("Tool动画事件处理");
  component<鼠标点击>("鼠标点击");
  component<按钮点击效果>("按钮点击效果");
  component<不连点按钮>("不连点按钮");
  component<连锁按钮父物体>("连锁按钮父物体");
  component<打开关闭物体组>("打开关闭物体组");
  component<一键加群C>("一键加群C");
  component<滚动条控制>("滚动条控制");
}

}  // namespace screens
