/*
 * Shows the event's spending total, the rebates expected from it and a countdown to the end. 数据填充
 * takes the end time from the activity's configuration, reads the total from the server and works
 * out both rebates here. fixedStep rewrites the countdown from the clock.
 */
#include "activities/sky_mending/sky_mending_screen.h"

#include "activities/activity_registry.h"
#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/util/math_tools.h"

namespace {

// Single precision, cut toward zero, as the server reckons it.
int 乘(int 消费, float 比例) { return static_cast<int>(static_cast<float>(消费) * 比例); }

}  // namespace

int 助力女娲C::灵玉返还(int 消费) {
  // The rate applies to the whole sum, not to the part above a threshold, so the highest tier must
  // be tested first: 20000 returns 3400, while 19999 returns 1999.
  if (消费 >= 100000) return 乘(消费, 0.3f);
  if (消费 >= 50000) return 乘(消费, 0.22f);
  if (消费 >= 20000) return 乘(消费, 0.17f);
  if (消费 >= 5000) return 乘(消费, 0.1f);
  return 0;
}

// There is no minimum here: 4999 returns 499, though it earns no 灵玉.
int 助力女娲C::岚誉点返还(int 消费) { return 乘(消费, 0.1f); }

std::string 助力女娲C::倒计时文字(std::int64_t 剩余秒) {
  if (剩余秒 < 1) return "活动已结束,奖励通过传音发放";
  // 93784 seconds leave 7384 after one day, then 184 after two hours, which is 3 minutes and 4
  // seconds.
  const auto 天 = 剩余秒 / 86400;
  const auto 余 = 剩余秒 % 86400;
  const auto 时 = 余 / 3600;
  const auto 分 = (余 - 时 * 3600) / 60;
  const auto 秒 = (余 - 时 * 3600) % 60;
  return fmt::format("{}天{}小时{}分钟{}秒后活动结束", 天, 时, 分, 秒);
}

void 助力女娲C::数据填充() {
  const auto 配置 = 活动工具C::get活动配置(活动ID);
  // Without an end date the timestamp is 0, so the time left is negative and the end text shows.
  活动结束时间戳 = 配置.结束年月日.empty() ? 0 : QRTM::数学工具::toStamp(QRTM::数学工具::解析日期(配置.结束年月日));
  向服务器读取资源信息();
  刷新页面数据();
}

void 助力女娲C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "查看奖励按钮") panel("查看奖励页面").show();
  else if (name == "关闭查看奖励页面") panel("查看奖励页面").hide();
  else if (name == "查看活动说明按钮") panel("活动说明详情").show();
  else if (name == "关闭活动说明详情按钮") panel("活动说明详情").hide();
}

void 助力女娲C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  资源返回处理(服务器请求C::提交byte(Frame(255, 221).u8(0)));
}

void 助力女娲C::资源返回处理(Reply reply) {
  // A failed read leaves the sum as it was, and the page is still drawn from it.
  if (!回复成功(reply, "网络波动,请稍后重试!!", 静默)) return;
  本期消费金额 = reply.i32();
}

void 助力女娲C::刷新页面数据() {
  text("T累计消费元宝").set(本期消费金额);
  返还灵玉 = 灵玉返还(本期消费金额);
  返还岚誉点 = 岚誉点返还(本期消费金额);
  text("T预计返还岚誉点").set(返还岚誉点);
  text("T预计返还灵玉").set(返还灵玉);
}

void 助力女娲C::fixedStep() {
  // Computed afresh from the end time at each step, so missed steps cause no drift.
  text("T活动结束时间").set(倒计时文字(活动结束时间戳 - QRTM::数学工具::获取系统时间戳()));
}
