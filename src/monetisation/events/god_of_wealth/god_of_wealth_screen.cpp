/*
 * Takes an offering, books the server's answer and then plays a show of rolling digits that ends
 * on the amount won. The balances, the count and the next price are stored before the show starts,
 * so the show is display alone and may be cut short. A flag marks the running show: it blocks a
 * second offering, and leaving the page clears it. The labels are redrawn when the result appears.
 */
#include "monetisation/events/god_of_wealth/god_of_wealth_screen.h"

#include <algorithm>

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/util/math_tools.h"
#include "shell/player/resources.h"

namespace {

// Takes the offerings already made and gives the price of the next: 2 made gives 280. After the
// fifth the clamp stays on 28000 instead of running off the table.
int 第几次所需(int 次数) { return 财神到C::迎财神所需元宝.at(std::clamp(次数, 0, 4)); }

}  // namespace

void 财神到C::数据填充() {
  向服务器读取资源信息();
  刷新页面数据();
}

void 财神到C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "BTN_迎财神") 迎财神方法();
  else if (name == "确认结果按钮") panel("迎财神结果页面").hide();
  else if (name == "确认重置按钮") panel("迎财神重置页面").hide();
}

void 财神到C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  财神到资源返回处理(服务器请求C::提交byte(Frame(215).u8(0)));
}

bool 财神到C::财神到资源返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const auto 开始 = reply.i64();
  const int 次数_ = reply.u8();

  活动开始时间戳 = 开始;
  已迎财神次数 = 次数_;
  所需元宝 = 第几次所需(已迎财神次数);
  return true;
}

void 财神到C::刷新页面数据() const {
  text("T财神剩余机会").set("本轮还可以迎{}次！", 每轮次数 - 已迎财神次数);
  text("T所需元宝").set(所需元宝);
  text("T现有元宝").set(资源管理器::元宝);
  const bool 用完 = 已迎财神次数 >= 每轮次数;
  panel("可迎财神").show(!用完);
  panel("不可迎财神").show(用完);
  button("BTN_迎财神").show(!用完);
}

void 财神到C::迎财神方法() {
  if (展示中) return toast("请稍后再试");
  if (已迎财神次数 >= 每轮次数) return toast("训练师的5次机会已经用完,不可再参加活动了");
  if (资源管理器::元宝 < 所需元宝) return toast("紫灵石不够啦");
  迎财神返回处理(服务器请求C::提交byte(Frame(216).u8(0)));
}

bool 财神到C::迎财神返回处理(Reply reply) {
  if (!有回复(reply) || !回复成功(reply, 静默)) return false;
  const auto 所得 = reply.u32();
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  const int 次数_ = reply.u8();

  本次迎财神所得 = 所得;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  // The count now includes this offering, so the price below is the next one's, while the result
  // text steps back by one to name what was paid.
  已迎财神次数 = 次数_;
  所需元宝 = 第几次所需(已迎财神次数);
  start(迎财神进程());
  return true;
}

Routine 财神到C::迎财神进程() {
  button("BTN_迎财神").hide();
  展示中 = true;
  次数 = 0;
  co_await 时间;
  // Ten random draws 0.2 s apart, after a first wait of 0.2 s, put the real result about 2.2 s
  // after the start.
  while (次数 < 10) {
    const auto 随机 = [] { return QRTM::数学工具::任意随机数_非战斗(0, 10); };
    const int 个位 = 随机(), 十位 = 随机(), 百位 = 随机(), 千位 = 随机(), 万位 = 随机();
    显示数字(个位, 十位, 百位, 千位, 万位);
    ++次数;
    co_await 时间;
  }
  迎财神展示();
  co_await 时间;
  展示中 = false;
  if (已迎财神次数 < 每轮次数) button("BTN_迎财神").show();
}

void 财神到C::迎财神展示() {
  const auto w = 本次迎财神所得;
  panel("迎财神展示").show();
  // The digits go in from the units up, so 1234 passes 4, 3, 2, 1, 0 and reads 01234.
  显示数字(w % 10, w / 10 % 10, w / 100 % 10, w / 1000 % 10, w / 10000 % 10);
  panel("迎财神结果页面").show();
  text("T迎财神结果").set(迎财神结果());
  刷新页面数据();
}

// The cost of the offering just made; a count of none or above five from the server names the dearest.
std::string 财神到C::迎财神结果() const {
  const int 投入 = 迎财神所需元宝.at(已迎财神次数 >= 1 ? std::min(已迎财神次数 - 1, 4) : 4);
  return fmt::format("投入的{}紫灵石变成了{}蓝灵石!", 投入, 本次迎财神所得);
}

void 财神到C::显示数字(std::int64_t 个位, std::int64_t 十位, std::int64_t 百位, std::int64_t 千位,
                       std::int64_t 万位) const {
  text("T财神元宝5").set(个位);
  text("T财神元宝4").set(十位);
  text("T财神元宝3").set(百位);
  text("T财神元宝2").set(千位);
  text("T财神元宝1").set(万位);
}

// Leaving stops the show; the offering is made and booked already, so the next one may go out.
void 财神到C::disabled() {
  // Tests and clears the flag in one step. Without a running show the button was not hidden by
  // one, so nothing has to be restored.
  if (!std::exchange(展示中, false)) return;
  if (已迎财神次数 < 每轮次数) button("BTN_迎财神").show();
}
