/*
 * Lights a cell by scaling and fading one picture; a passing light also schedules its own end.
 */
#include "campaign/board/cell_highlight.h"

void 格子动画处理::打开选中图() {
  点亮(0.95f, 1.1f);
  倒计时 = after(0.5s, [this] { 关闭选中图(); });
}

void 格子动画处理::点亮(float 亮度, float 大小) {
  // A countdown left from an earlier pass would otherwise put out a light meant to last.
  倒计时.cancel();
  选中图.killTweens();
  选中图.setScale(大小);
  选中图.fadeTo(亮度, 0.01s);
}

void 格子动画处理::熄灭(engine::Seconds 缩回时长, engine::Seconds 延迟) {
  选中图.killTweens();
  选中图.scaleTo(1, 缩回时长);
  选中图.fadeTo(0, 0.3s).delay(延迟);
}
