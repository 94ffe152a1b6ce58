/*
 * Shows the run's progress and passes a press on to the manager. Opening resets a broken run
 * before drawing, so the player sees 0/3 and not the old count.
 */
#include "firstgen/daily/worship_screen.h"

#include "core/ui/ui_manager.h"
#include "core/util/time_tools.h"
#include "firstgen/daily/worship.h"

using M = 参拜管理器;

void 参拜UIBaseNew::created() {
  UIBase::created();
  T参拜次数 = text("TEXT_参拜次数");
}

void 参拜UIBaseNew::初始化() {
  const int a = M::判断当前时间();
  if (a == 2) M::重置参拜次数();
  按钮可按(a != 0);
  刷新次数显示();
}

void 参拜UIBaseNew::按钮可按(bool 可按) {
  button("BTN_参拜").image().setTint(可按 ? engine::Color::white : engine::Color::grey);
}

void 参拜UIBaseNew::刷新次数显示() { T参拜次数.set(M::返回参拜次数显示()); }

void 参拜UIBaseNew::点击按钮(engine::Button btn) {
  if (btn.name() == "BTN_参拜") 参拜();
  UIBase::点击按钮(btn);
}

void 参拜UIBaseNew::参拜() {
  // The grey tint does not block the button, so the date is tested again on each press.
  if (时间管理脚本::DateDiff(M::上次参拜时间, engine::calendar::now()) < 1)
    return toast("您今日已经参拜过来,请明天再来");
  M::参拜();
  按钮可按(false);
  刷新次数显示();
}
