/*
 * Fights the story battle when the player confirms; a win sets 第二章结束剧情触发, moves the tutorial on
 * and closes the page.
 */
#include "campaign/main/special_challenge.h"

#include "battle/replay/battle_reply.h"
#include "campaign/main/campaign_store.h"
#include "campaign/main/unlock_animation.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "shell/tutorial/guidance.h"

void 特殊挑战C::enabled() {
  UI基类::enabled();
  解锁动画(node());
}

void 特殊挑战C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  if (btn.name() == "确认挑战按钮") 挑战接口();
}

void 特殊挑战C::挑战接口() { 挑战返回处理(服务器请求C::提交byte(Frame(103, 69).i32(0))); }

void 特殊挑战C::挑战返回处理(Reply reply) {
  constexpr std::string_view 挑战未成功 = "网络波动,挑战未成功,请稍后重试!";
  // Status 110 shows the failure text; other refusals stay silent.
  if (!回复成功(reply, 挑战未成功, reply.status() == 110 ? 挑战未成功 : 静默)) return;
  解析返回字节工具::战斗返回处理(reply);
  战斗结算管理器C::战斗类型 = 战斗结算管理器C::关卡;
  战斗结算管理器C::设置跳过按钮开关(false);
  // After a loss the page stays open for another try.
  if (!战斗结算管理器C::本场战斗结算->胜利()) return;

  主线副本Data::第二章结束剧情触发 = 1;
  Guidance::引导进度 = 36;  // The steps that line up the beast just won.
  关闭页面();
}
