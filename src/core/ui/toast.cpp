/*
 * Claims the one toast, fills its lines and starts the routine that grows, holds and shrinks them.
 * The routine ends in 收起; the claim is given back in disabled, not there.
 */
#include "core/ui/toast.h"

void 弹窗C::弹窗赋值(const std::array<std::string, 4>& 各行, engine::Seconds 时间) {
  if (使用中) return;
  for (int i = 0; i < engine::count(各行); ++i) {
    const auto line = node().text(fmt::format("Text{}", i + 1));
    line.set(各行[i]);
    line.show(i == 0 || !各行[i].empty());
  }
  使用中 = true;
  node().show();
  node().raise();
  start(弹窗特效(时间));
}

void 弹窗C::收起() {
  node().killTweens();
  node().hide();
}

engine::Routine 弹窗C::弹窗特效(engine::Seconds 时间) {
  node().setScale(0);
  co_await node().scaleTo(1, 0.15s).ease(engine::Ease::OutBack);
  co_await node().scaleTo(0, 0.1s).delay(时间);
  收起();
}
