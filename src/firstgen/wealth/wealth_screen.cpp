/*
 * Shows the next offering, the ingots held and the countdown, and makes an offering when its
 * button is pressed. The deadline is worked out again at each opening, before the countdown uses
 * it.
 */
#include "firstgen/wealth/wealth_screen.h"

#include "core/util/notifications.h"
#include "core/util/time_tools.h"
#include "firstgen/wealth/wealth.h"
#include "shell/player/resources.h"

using M = 迎财神管理器;

void 迎财神UIBaseNew::created() {
  UIBase::created();
  T财神离开时间 = node().descendant("T财神离开时间").text();
  T供奉财神数量 = node().descendant("T供奉财神数量").text();
  T现有元宝数量 = node().descendant("T现有元宝数量").text();
}

void 迎财神UIBaseNew::初始化() {
  observe(*this, "刷新列表", [] {});
  M::财神倒计时时间赋值();
  刷新财神页();
}

void 迎财神UIBaseNew::刷新财神页() {
  T供奉财神数量.set(M::返回投入数量展示());
  T现有元宝数量.set(资源管理器::元宝);
}

void 迎财神UIBaseNew::点击按钮(engine::Button btn) {
  if (btn.name() == "BTN_供奉财神") 迎财神();
  UIBase::点击按钮(btn);
}

// Once the god has left the countdown stands where it last was, and offerings go on.
void 迎财神UIBaseNew::frame() {
  if (engine::calendar::now() > M::财神倒计时时间) return;
  T财神离开时间.set(时间管理脚本::get倒计时(M::财神倒计时时间));
}

void 迎财神UIBaseNew::迎财神() {
  if (M::判断投入是否超过上限()) return 弹窗提示("供奉超过次数上限");
  // This test also pays, so it comes after the limit test and directly before the drop; the page
  // is redrawn once both have changed the figures.
  if (!M::判断当前元宝是否可以供奉财神()) return 弹窗提示("元宝数量不足");
  M::迎财神掉落();
  刷新财神页();
  notify("首页刷新");
}
