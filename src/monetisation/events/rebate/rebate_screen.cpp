/*
 * Shows the treasure bowl through its filling and paying stages and claims the daily rebate. The
 * stage from the server decides which panels are visible and whether the countdown runs. When a
 * filling stage runs out, the countdown itself asks the server for the next stage and redraws once
 * it has changed. A claim books the new balance and then reads the state again.
 */
#include "monetisation/events/rebate/rebate_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "shell/player/resources.h"

namespace {

bool 存放阶段(int 阶段) { return 阶段 == 1 || 阶段 == 3; }
bool 返利阶段(int 阶段) { return 阶段 == 2 || 阶段 == 4; }

// Once the day of filling is over, the next stage is asked for at most this often until the server has moved on.
constexpr std::int64_t 到期重读间隔 = 10;

}  // namespace

void 赞助返利C::数据填充() {
  向服务器读取资源信息();
  刷新页面数据();
}

void 赞助返利C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "领取返利按钮") 领取返利();
  else if (name == "确认结果按钮") panel("返利结果页面").hide();
}

bool 赞助返利C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  return 信息返回处理(服务器请求C::提交byte(Frame(255, 96).u8(0)));
}

bool 赞助返利C::信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 阶段 = reply.u8();
  const int 领取情况 = reply.u8();
  const int 存放金额 = reply.i32();
  const int 领取金额 = reply.i32();
  const auto 开始时间戳 = reply.i64();

  活动阶段 = 阶段;
  今日返利领取情况 = 领取情况;
  聚宝盆存放金额 = 存放金额;
  返利领取金额 = 领取金额;
  活动开始时间戳 = 开始时间戳;
  return true;
}

void 赞助返利C::刷新页面数据() const {
  // A stage outside 1 to 4 leaves the title and panels as they stand and updates just the total.
  if (存放阶段(活动阶段) || 返利阶段(活动阶段)) {
    text("T标题").set(活动阶段 <= 2 ? "聚宝银盆" : "聚宝金盆");
    text("T聚宝银盆说明").show(活动阶段 == 1);
    text("T聚宝金盆说明").show(活动阶段 == 3);
    panel("G今日可领取金额").show(返利阶段(活动阶段));
    button("领取返利按钮").show(返利阶段(活动阶段) && 今日返利领取情况 != 1);
  }
  if (返利阶段(活动阶段)) {
    text("T今日可领取金额").set(返利领取金额);
    // The countdown runs in the filling stages alone, so its last text has to be wiped here.
    text("T返利充值倒计时").set("");
  }
  text("T本次总赞助金额").set(聚宝盆存放金额);
}

void 赞助返利C::领取返利() {
  if (今日返利领取情况 == 1) return toast("今日奖励已领取!");
  领取返利方法();
}

bool 赞助返利C::领取返利方法() { return 领取返利返回处理(服务器请求C::提交byte(Frame(255, 97).u8(0))); }

bool 赞助返利C::领取返利返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return false;
  const int 元宝 = reply.i32();

  // Set here as well as by the read below, so the button stays hidden even if that read fails.
  今日返利领取情况 = 1;
  panel("返利结果页面").show();
  // Written before the state is read again, because that read replaces the amount.
  text("T结果").set("成功领取返利{}紫灵石！", 返利领取金额);
  资源管理器::更新元宝(元宝);
  向服务器读取资源信息();
  刷新页面数据();
  return true;
}

void 赞助返利C::fixedStep() {
  if (node().active() && 存放阶段(活动阶段)) 倒计时();
}

void 赞助返利C::倒计时() {
  // Time left of one day: started at 1000 and now 4600 leaves 86400 - 3600 = 82800, or 23 hours.
  const auto 剩余 = Countdown(活动时间 - (QRTM::数学工具::获取系统时间戳() - 活动开始时间戳));
  if (!剩余.over()) return text("T返利充值倒计时").set(剩余.hoursText("时", "分") + "后财神离开");

  text("T返利充值倒计时").set("");
  const auto 现在 = QRTM::数学工具::获取系统时间戳();
  if (现在 - 上次到期读取 < 到期重读间隔) return;
  // Stamped before the request, so that a failed read also waits out the interval instead of
  // repeating on the next step.
  上次到期读取 = 现在;
  // The page follows a stage that has moved on; one that has not is left as it stands.
  const int 之前 = 活动阶段;
  if (向服务器读取资源信息() && 活动阶段 != 之前) 刷新页面数据();
}
