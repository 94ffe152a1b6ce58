/*
 * Shows the disciples' red dot and, at tutorial steps 7, 10 and 29, opens the guide if active,
 * else advances it.
 */
#include "shell/bag/belongings_menu.h"

#include "disciples/disciple_store.h"
#include "shell/tutorial/guidance.h"

void 背包分页C::数据填充() {
  推进引导();
  panel("弟子红点").show(新弟子数据C::是否有红点());
}

void 背包分页C::推进引导() const {
  const int 进度 = Guidance::引导进度;
  if (进度 != 7 && 进度 != 10 && !(进度 == 29 && Guidance::已到第二段等级())) return;
  if (node().active()) return Guidance::打开引导();

  ++Guidance::引导进度;
  Guidance::向服务器更新引导进度();
}
