/*
 * Shows the purchase page with its countdown while no note is held, and after that the note's
 * eight rebates. 购买钱票类型 decides between the two. Reading, buying and claiming each send one frame
 * and pass the reply to a handler, which returns false and changes nothing on failure, and
 * otherwise updates the state. Buying and claiming repaint in their handlers; the read is painted
 * by 数据填充.
 */
#include "monetisation/events/bank/bank_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "monetisation/events/bank/bank_table.h"
#include "shell/player/resources.h"

using namespace 钱庄Config;

namespace {

// Another type of note pays nothing.
std::array<int, 8> 返利表(int 钱票类型) {
  if (钱票类型 == 金票) return 金票返利Ary;
  if (钱票类型 == 银票) return 银票返利Ary;
  if (钱票类型 == 铜票) return 铜票返利Ary;
  return {};
}

}  // namespace

void 钱庄C::created() {
  UI基类::created();
  // 序号 is a row from 0 to 7. It goes to the server as it is and also indexes the rebates and their
  // claim flags.
  operation("领取返利方法", [this](int 序号) { 领取返利方法(序号); });
}

void 钱庄C::数据填充() {
  向服务器读取钱庄信息();
  刷新页面数据();
}

void 钱庄C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "购买铜票") 购买钱票(铜票);
  else if (name == "购买银票") 购买钱票(银票);
  else if (name == "购买金票") 购买钱票(金票);
  else if (name == "钱庄详情按钮") panel("钱庄详情页面").show();
  else if (name == "关闭钱庄详情按钮") panel("钱庄详情页面").hide();
}

bool 钱庄C::向服务器读取钱庄信息() {
  // Lives until the reply has been handled, so the loading period covers the request and the
  // handler.
  const 奇遇状态::加载期间 加载中;
  return 钱庄信息返回处理(服务器请求C::提交byte(Frame(222).u8(0)));
}

bool 钱庄C::钱庄信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const auto 开始时间戳 = reply.i64();
  const int 钱票类型 = reply.u8();
  std::array<int, 8> 领取情况{};
  // The flags go into a local first; the fields change together once the reply has been read.
  for (int& 情况 : 领取情况) 情况 = reply.u8();

  活动开始时间戳 = 开始时间戳;
  购买钱票类型 = 钱票类型;
  钱票领取情况 = 领取情况;
  return true;
}

void 钱庄C::刷新页面数据() const {
  const bool 已购买 = 购买钱票类型 != 未购买;
  panel("购买钱票页面").show(!已购买);
  if (!已购买) return 收起面板("已购买钱票页面");
  panel("已购买钱票页面").show();
  初始化钱票领取情况();
}

void 钱庄C::初始化钱票领取情况() const {
  const auto 返利 = 返利表(购买钱票类型);
  if (购买钱票类型 == 金票) text("T钱票类型").set("金票");
  else if (购买钱票类型 == 银票) text("T钱票类型").set("银票");
  else if (购买钱票类型 == 铜票) text("T钱票类型").set("铜票");

  const auto 父物体 = panel("钱票父物体");
  for (int i = 0; i < engine::count(返利); ++i) {
    text("T返利金额" + std::to_string(i)).set(返利.at(i));
    // Child i, the text with suffix i and entry i of each table belong to the same rebate, so
    // their orders must agree.
    const auto 行 = 父物体.child(i);
    const auto 领取 = 行.child("领取返利");
    const auto 已领取 = 行.child("已领取返利");
    if (钱票领取情况.at(i) == 1) {
      领取.hide();
      已领取.show();
    } else if (钱票领取情况.at(i) == 0) {
      // An unclaimed rebate offers its button only from the level it needs: at level 22 rows 0 to
      // 2 (10, 15, 20) show it, and row 3, which needs 25, does not.
      领取.show(资源管理器::等级 >= 钱票领取对应等级.at(i));
      已领取.hide();
    }
  }
}

void 钱庄C::购买钱票(int 钱票类型) {
  // The note's type is the index of its price, so 银票, 2, costs 5000. Only 元宝 count here, not 金叶子.
  if (资源管理器::元宝 < 钱票价格.at(钱票类型)) return toast("灵石不足!");
  购买钱票接口(钱票类型);
}

bool 钱庄C::购买钱票接口(int 钱票类型) {
  return 购买钱票返回处理(服务器请求C::提交byte(Frame(223).u8(钱票类型).u8(0)));
}

bool 钱庄C::购买钱票返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,购买未成功,请稍后重试!")) return false;
  // The type held afterwards is the one the server names, not the one requested.
  const int 钱票类型 = reply.u8();
  const auto 元宝 = reply.u32();

  购买钱票类型 = 钱票类型;
  资源管理器::更新元宝(static_cast<int>(元宝));
  刷新页面数据();
  return true;
}

void 钱庄C::领取返利方法(int 序号) {
  // Stored because both the request and its reply handler need it.
  当前领取返利序号 = 序号;
  领取返利接口();
}

bool 钱庄C::领取返利接口() { return 领取返利返回处理(服务器请求C::提交byte(Frame(224).u8(当前领取返利序号).u8(0))); }

bool 钱庄C::领取返利返回处理(Reply reply) {
  if (!回复成功(reply, 领取失败提示)) return false;
  const auto 金叶子 = reply.u32();

  // The gold note's table serves any type that is neither of the others.
  const auto 返利 = 购买钱票类型 == 银票 ? 银票返利Ary : 购买钱票类型 == 铜票 ? 铜票返利Ary : 金票返利Ary;
  // The amount shown comes from the table, not from the reply: for 银票 and row 2 it is 2000. The
  // reply's number goes to 更新金叶子 instead.
  toast("领取成功,获得灵玉:{}", 返利.at(当前领取返利序号));
  资源管理器::更新金叶子(static_cast<int>(金叶子));
  // Set before the repaint, which then swaps the claim button for the claimed mark.
  钱票领取情况.at(当前领取返利序号) = 1;
  刷新页面数据();
  return true;
}

void 钱庄C::fixedStep() {
  // The countdown concerns the time left to buy, so it stops once a note is held.
  if (node().active() && 购买钱票类型 <= 0) 倒计时();
}

void 钱庄C::倒计时() const {
  // Time left is the length of the event less the time since its start. With 86400 seconds gone,
  // 604800 - 86400 = 518400 remain, which is six days.
  const auto 剩余 = Countdown(活动时间 - (QRTM::数学工具::获取系统时间戳() - 活动开始时间戳));
  text("T购买倒计时").set(剩余.over() ? "活动已结束" : 剩余.daysText("时", "分"));
}
