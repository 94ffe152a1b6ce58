/*
 * Reads the state of the red packet from the server, lays the page out by its stage and sends the
 * claim. Both the named button and the registered operation end in the same request, which checks
 * no stage here and leaves the decision to the server. A successful claim moves the stage on
 * locally, without another read. The countdown runs from the stored end time while the page is
 * active.
 */
#include "monetisation/events/princess_outing/princess_outing_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/util/countdown.h"

void 郡主出游C::created() {
  UI基类::created();
  operation("领红包方法", [this] { 领红包方法(); });
}

void 郡主出游C::数据填充() {
  向服务器读取资源信息();
  刷新页面数据();
}

void 郡主出游C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "领红包按钮") 领红包接口();
  else if (name == "查看说明按钮") panel("说明详情").show();
  else if (name == "关闭说明详情按钮") panel("说明详情").hide();
}

void 郡主出游C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  资源返回处理(服务器请求C::提交byte(Frame(225).u8(0)));
}

bool 郡主出游C::资源返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const int 阶段 = reply.u8();
  const int 今日 = reply.i32();
  const int 累计 = reply.i32();
  const int 红包 = reply.i32();
  const int 类型 = reply.u8();
  const int id = reply.i16();
  const int num = reply.i32();
  const auto 结束 = reply.i64();

  领奖励阶段 = 阶段;
  今日消费金额 = 今日;
  累计金额 = 累计;
  红包已放入金叶子 = 红包;
  std::tie(奖励类型, 奖励id, 奖励num) = std::tuple{类型, id, num};
  活动结束时间戳 = 结束;
  return true;
}

void 郡主出游C::刷新页面数据() const {
  text("T今日消费元宝").set(今日消费金额);
  text("T累计消费元宝").set(累计金额);
  text("T红包放入金叶子").set(红包已放入金叶子);
  // Below 5000 the text names the gap, so 3200 spent today leaves 1800; from exactly 5000 it says
  // that the extra is in the packet.
  if (今日消费金额 < 每日额外奖励消费) {
    const 奖励展示Data 额外奖励{奖励类型, 奖励id, 奖励num};
    text("T额外奖励")
        .set("再花费{}灵石可获得{}{}", 每日额外奖励消费 - 今日消费金额, 奖励格::数量(额外奖励),
             奖励Data::名字(额外奖励));
  } else {
    text("T额外奖励").set("1000培养丹已存入红包");
  }

  const bool 进行中 = 领奖励阶段 == 0;
  // Stage 1 alone offers the claim; today's spending and the extra reward are shown in stage 0
  // alone.
  button("领红包按钮").show(领奖励阶段 == 1);
  text("T今日消费元宝").show(进行中);
  // Once the packet can be claimed the outing's total stays as it was.
  if (领奖励阶段 != 1) text("T累计消费元宝").show(进行中);
  text("T红包放入金叶子").show();
  text("T额外奖励").show(进行中);
}

void 郡主出游C::领红包方法() { 领红包接口(); }

void 郡主出游C::领红包接口() { 领红包返回处理(服务器请求C::提交byte(Frame(226).u8(0))); }

void 郡主出游C::领红包返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示, 静默)) return;
  领取奖励(reply);
  // Moving to stage 2 and emptying the packet here lets the redraw below hide the claim button at
  // once.
  领奖励阶段 = 2;
  红包已放入金叶子 = 0;
  刷新页面数据();
}

void 郡主出游C::fixedStep() {
  if (node().active()) 倒计时();
}

void 郡主出游C::倒计时() {
  const auto 剩余 = Countdown::until(活动结束时间戳);
  // Once the time is over the hour, minute and second fields keep their last values.
  if (剩余.over()) return text("T活动结束时间").set("活动已结束,掌门请急时领取奖励");
  活动剩余小时 = 剩余.hours();
  活动剩余分钟 = 剩余.minutes();
  活动剩余秒 = 剩余.seconds();
  text("T活动结束时间").set(剩余.daysText() + "后活动结束");
}
