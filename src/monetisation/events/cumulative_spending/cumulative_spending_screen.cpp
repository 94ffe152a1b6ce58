/*
 * Shows the four spending gifts with a progress bar and sends their claims. Showing the page reads
 * the gift contents until one read succeeds, then the total and the claim flags, and redraws from
 * the members even when a read failed. Gifts are numbered 1 to 4 in button names and requests but
 * 0 to 3 in the arrays. A claim leaves its number in a member, from which the answer handler marks
 * the gift.
 */
#include "monetisation/events/cumulative_spending/cumulative_spending_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/atlas.h"
#include "core/util/countdown.h"

namespace {

// A gift's records carry a count of two bytes, unlike the reward lists elsewhere.
奖励列表 读取礼包(Reply& reply) {
  // The type and id are read in statements of their own and the braces evaluate left to right, so
  // the fields are taken in wire order.
  return reply.list(reply.u8(), [](Reply& r) {
    const int 类型 = r.u8();
    const int id = r.i16();
    return 奖励展示Data{类型, id, r.i16()};
  });
}

}  // namespace

void 累计消费C::created() {
  UI基类::created();
  operation("礼包预览", [this](int index) { 礼包预览(index); });
}

// The gifts are read on the first showing that reads them whole; the total and the claims on every showing.
void 累计消费C::数据填充() {
  if (首次进入读取资源 && 向服务器读取本期累计消费礼包详情()) 首次进入读取资源 = false;
  向服务器读取累计消费信息();
  刷新页面数据();
}

void 累计消费C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  for (int k = 1; k <= 礼包数; ++k) {
    if (name == fmt::format("领取累计消费礼包{}", k)) return 领取累计消费礼包(k);
  }
  if (name == "关闭礼包预览") panel("礼包预览").hide();
}

bool 累计消费C::向服务器读取本期累计消费礼包详情() {
  const 奇遇状态::加载期间 加载中;
  return 本期累计消费礼包详情返回处理(服务器请求C::提交byte(Frame(241).u8(0)));
}

bool 累计消费C::本期累计消费礼包详情返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // The four lists are decoded into a local before the member is replaced, so the old gifts are
  // never half overwritten.
  std::array<奖励列表, 礼包数> 各礼包;
  for (auto& 一包 : 各礼包) 一包 = 读取礼包(reply);

  礼包 = std::move(各礼包);
  return true;
}

bool 累计消费C::向服务器读取累计消费信息() { return 累计消费信息返回处理(服务器请求C::提交byte(Frame(242).u8(0))); }

bool 累计消费C::累计消费信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const auto 结束 = reply.i64();
  const int 消费 = reply.i32();
  std::array<int, 礼包数> 情况{};
  for (int& 一个 : 情况) 一个 = reply.u8();

  活动结束时间戳 = 结束;
  当前累计消费 = 消费;
  领取情况 = 情况;
  return true;
}

float 累计消费C::get进度值(int 当前累计消费) {
  const auto& T = 礼包领取需要;
  if (当前累计消费 <= T.at(0)) return static_cast<float>(当前累计消费) / static_cast<float>(T.at(3));
  float 进度 = 0.1f;
  // A started hundred above 4000 counts as a whole step: 4250 takes three, giving 0.1 + 3 × 0.0045
  // = 0.1135. The step that begins at exactly 10000 still has the first rate.
  for (int x = T.at(0); x < 当前累计消费; x += 100) {
    if (x <= T.at(1)) 进度 += 0.0045f;
    else if (x <= T.at(2)) 进度 += 0.0028f;
    else 进度 += 0.00175f;
  }
  return 进度;
}

void 累计消费C::刷新页面数据() const {
  text("T当前累计消费").set(当前累计消费);
  slider("S累计消费").set(get进度值(当前累计消费));
  for (int k = 1; k <= 礼包数; ++k) {
    const int i = k - 1;
    const auto 按钮 = button(fmt::format("领取累计消费礼包{}", k));
    const bool 已领取 = 领取情况.at(i) == 1;
    // With 12000 spent and the first gift claimed, the labels run 已领取, 领取, 未达成, 未达成.
    const bool 可领取 = !已领取 && 当前累计消费 >= 礼包领取需要.at(i);
    按钮.image().set(图集C::获取按钮开关图(可领取 ? 0 : 1));
    按钮.child(0).text().set(已领取 ? "已领取" : 可领取 ? "领取" : "未达成");
    panel(fmt::format("已领取_{}", k)).show(已领取);
  }
}

void 累计消费C::领取累计消费礼包(int 序号) {
  const int i = 序号 - 1;
  if (领取情况.at(i) == 1) return toast("该礼包已领取");
  if (当前累计消费 < 礼包领取需要.at(i)) return toast("您还不能领取该奖励");
  // Set before the request, because both the request and the answer handler take the number from
  // here.
  当前领取礼包序号 = 序号;
  领取累计消费礼包接口();
}

void 累计消费C::领取累计消费礼包接口() {
  领取累计消费礼包返回处理(服务器请求C::提交byte(Frame(243).u8(当前领取礼包序号).u8(0)));
}

// A refusal, or no answer, says nothing.
bool 累计消费C::领取累计消费礼包返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  领取奖励(reply);
  领取情况.at(当前领取礼包序号 - 1) = 1;
  刷新页面数据();
  return true;
}

// A manual is named with its bonus, and counts as one. Equipment and arts show their details when pressed.
void 累计消费C::礼包预览(int index) const {
  panel("礼包预览").show();
  // 0 to 2 pick the first three gifts; any other index, a negative one too, picks the fourth.
  const auto& 奖励list = 礼包.at(index >= 0 && index <= 2 ? index : 3);
  const auto 父物体 = panel("预览父物体");
  父物体.destroyChildren();
  for (const auto& 奖励 : 奖励list) {
    const auto 格 = node().descendant("预览预制体").clone(父物体);
    格.text("预览名字").set(奖励Data::名字(奖励));
    格.text("预览数量").set("数量:{}", 奖励格::数量(奖励));

    奖励格::显示图标(格.child("预览详情"), 奖励);
    格.show();
  }
}

void 累计消费C::fixedStep() {
  if (node().active()) text("T活动倒计时").set(活动倒计时(活动结束时间戳));
}
