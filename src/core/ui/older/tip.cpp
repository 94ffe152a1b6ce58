/*
 * Shows a text and starts a job that hides it again after the given time.
 */
#include "core/ui/older/tip.h"

void UI提示C::UI通用提示(engine::Seconds 倒计时, std::string_view 获得str) {
  const auto 获得UIOBJ = node().child("获得UIOBJ");
  获得UIOBJ.child(0).text().set(获得str);
  获得UIOBJ.show();
  // Otherwise the job of an earlier tip would hide this one too soon.
  timer获得物品.cancel();
  timer获得物品 = after(倒计时, [获得UIOBJ] { 获得UIOBJ.hide(); });
}
