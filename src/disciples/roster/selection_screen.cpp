/*
 * Takes the roster's selection on each showing, before 可以进入() judges it, or closes the page.
 */
#include "disciples/roster/selection_screen.h"

#include "core/ui/quality_icon.h"
#include "disciples/roster/roster_screen.h"

void 选中弟子页面::enabled() {
  弟子_ = 弟子UIC::选中弟子();
  if (弟子_ && 可以进入()) UI基类::enabled();
  else 关闭页面();
}

void 选中弟子页面::填充弟子() {
  执行填充(*弟子_);
  icon("品质图").初始化(通用品质图显示::弟子, 弟子_->唯一ID);
}
