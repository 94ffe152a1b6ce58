/*
 * Loads the day's spin counts, the points and the exchange counts from the server, then runs spins
 * and purchases against these held values. A press first passes local checks, then one frame goes
 * out, and the handler of its reply updates the counts and stores and repaints. A single spin is
 * booked as soon as the reply arrives; the animation that follows only shows the result. 转盘中 bars
 * further spins from the request until the reply is handled or, for a single spin, until the
 * animation ends.
 */
#include "lists/wheels/wheels_screen.h"

#include <algorithm>

#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/util/math_tools.h"
#include "lists/wheels/points_shop_table.h"
#include "shell/bag/bag_store.h"
#include "shell/player/resources.h"

using namespace std::chrono_literals;

namespace {

// The item id under which won pills enter the bag. It is not the enumerator 培养丹, which is 1 and
// names the wheel.
constexpr int 培养丹ID = 3;
// Must equal the length of both segment arrays and the number of highlight images, since the
// animation uses one position for all of them.
constexpr int 转盘格数 = 8;

}  // namespace

void 香香商店C::created() {
  UI基类::created();
  operation("点击兑换道具", [this](int index) { 点击兑换道具(index); });
}

// Both reads come before the painting, which shows what they stored. A read that fails is silent
// and leaves the earlier values in place.
void 香香商店C::数据填充() {
  向服务器读取香香转盘信息();
  向服务器读取香香商店信息();
  初始化面板();
  一键五次 = false;
  转盘中 = false;
}

// Both reads hold the hub's buttons back while they run, however they end.
void 香香商店C::向服务器读取香香转盘信息() {
  const 奇遇状态::加载期间 加载;
  香香转盘信息返回处理(服务器请求C::提交byte(Frame(174).u8(0)));
}

void 香香商店C::香香转盘信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  // Read in the order of the reply, and whole, before a field changes.
  const int 培养丹次数 = reply.u8();
  const int 功力次数 = reply.u8();
  const auto 积分 = reply.u32();

  今日已转培养丹次数 = 培养丹次数;
  今日已转功力点次数 = 功力次数;
  香香积分 = static_cast<int>(积分);
}

void 香香商店C::向服务器读取香香商店信息() {
  const 奇遇状态::加载期间 加载;
  香香商店信息返回处理(服务器请求C::提交byte(Frame(176).u8(0)));
}

// Good 0 has no limit, so the server sends no count for it.
void 香香商店C::香香商店信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  const auto 积分 = reply.u32();
  // Starts at zero, so entry 0 stays 0 and the other indexes line up with 商品表.
  std::array<int, 10> 次数{};
  for (int i = 1; i < engine::count(次数); ++i) 次数.at(i) = reply.u8();

  香香积分 = static_cast<int>(积分);
  商品已兑换次数 = 次数;
}

void 香香商店C::初始化面板() const {
  text("T培养丹转盘今日次数").set("{}/{}", 今日已转培养丹次数, 每日上限次数);
  text("T功力转盘今日次数").set("{}/{}", 今日已转功力点次数, 每日上限次数);
  text("T培养丹本次消耗元宝").set(本次消耗(今日已转培养丹次数));
  text("T功力本次消耗元宝").set(本次消耗(今日已转功力点次数));
}

// 转培养丹按钮 and 转功力按钮 choose their wheel before they spin; 转转盘按钮 spins whichever wheel is selected.
void 香香商店C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "打开积分转盘按钮") 打开积分转盘();
  else if (name == "关闭积分转盘按钮") panel("积分转盘面板").hide();
  else if (name == "一键五次按钮") 切换一键五次();
  else if (name == "切换功力转盘按钮") 切换转盘(功力);
  else if (name == "切换培养丹转盘按钮") 切换转盘(培养丹);
  else if (name == "转转盘按钮") 转转盘();
  else if (name == "转培养丹按钮") 当前转盘类型 = 培养丹, 转转盘();
  else if (name == "转功力按钮") 当前转盘类型 = 功力, 转转盘();
  else if (name == "关闭转盘结果页面") panel("转盘结果页面").hide();
  else if (name == "打开积分商店按钮") panel("积分商店面板").show(), 初始化商店面板();
  else if (name == "关闭积分商店按钮") panel("积分商店面板").hide();
  else if (name == "关闭道具信息按钮") panel("道具信息页面").hide();
  else if (name == "购买道具按钮") 点击购买方法();
}

void 香香商店C::打开积分转盘() {
  panel("积分转盘面板").show();
  // Set directly, not through 切换转盘, which returns early if the pill wheel is already the current
  // one and would then leave the panels as they were.
  当前转盘类型 = 培养丹;
  panel("培养丹转盘面板").show();
  panel("功力转盘面板").hide();
  button("一键五次按钮").child("勾选").hide();
  一键五次 = false;
  标出当前转盘();
  刷新转盘文字();
  text("T剩余元宝").set(资源管理器::元宝);
  text("T剩余金叶").set(资源管理器::金叶子);
}

// A running animation was given its wheel as an argument, so a switch does not disturb it.
void 香香商店C::切换转盘(转盘 类型) {
  if (当前转盘类型 == 类型) return;
  当前转盘类型 = 类型;
  panel("培养丹转盘面板").show(类型 == 培养丹);
  panel("功力转盘面板").show(类型 == 功力);
  标出当前转盘();
  刷新转盘文字();
}

void 香香商店C::标出当前转盘() const {
  button("切换培养丹转盘按钮").setLook("selected", 当前转盘类型 == 培养丹);
  button("切换功力转盘按钮").setLook("selected", 当前转盘类型 == 功力);
}

void 香香商店C::刷新转盘文字() const {
  text("T转盘今日次数").set("{}/{}", 今日次数(当前转盘类型), 每日上限次数);
  text("T本次消耗元宝").set(本次消耗(今日次数(当前转盘类型)));
}

void 香香商店C::切换一键五次() {
  一键五次 = !一键五次;
  button("一键五次按钮").child("勾选").show(一键五次);
}

// Works out how many spins to ask for and whether the player can pay. With 7 spins made and 一键五次
// on, 3 are left, so 转转盘次数 is min(3, 5) = 3 and the price is entries 7 to 9: 25 + 25 + 30 = 80.
void 香香商店C::转转盘() {
  if (转盘中) return;
  转转盘次数 = 1;
  const int 已转 = 今日次数(当前转盘类型);
  const int 剩余 = 每日上限次数 - 已转;
  if (剩余 <= 0) return toast("今日次数已用完!");
  if (一键五次) 转转盘次数 = std::min(剩余, 5);
  int 花费 = 0;
  for (int i = 已转; i < 已转 + 转转盘次数; ++i) 花费 += 消耗元宝ary.at(i);
  // The two currencies count together towards the price.
  if (资源管理器::元宝 + 资源管理器::金叶子 < 花费) return toast("灵石不足!");
  // Goes up before the request, because the reply is handled inside 转转盘接口 and the handler lowers
  // it again.
  转盘中 = true;
  转转盘接口();
}

void 香香商店C::转转盘接口() {
  转转盘返回处理(服务器请求C::提交byte(Frame(175).u8(当前转盘类型).u8(转转盘次数).u8(0)));
}

// Once the answer is handled, whatever it was, the wheels take presses again; only a turning wheel holds them.
void 香香商店C::转转盘返回处理(Reply reply) {
  转盘中 = false;
  if (!回复成功(reply, 网络波动提示, "网络波动,请稍后重试！")) return;
  // One amount for the whole batch of spins, booked once below.
  const int 所得 = reply.u16();
  const auto 积分 = static_cast<int>(reply.u32());
  const auto 元宝 = static_cast<int>(reply.u32());
  const auto 金叶子 = static_cast<int>(reply.u32());

  const bool 培养丹盘 = 当前转盘类型 == 培养丹;
  // The switch decides, not the number of spins: with 一键五次 on and one spin left, the result still
  // appears at once without turning. Otherwise 转盘中 goes up again, and the animation opens the
  // result panel and lowers the flag.
  if (一键五次) {
    panel("转盘结果页面").show();
  } else {
    转盘中 = true;
    start(转盘动画(当前转盘类型, 所得));
  }
  // The non-const overload returns a reference, so this adds to the chosen wheel's own counter.
  今日次数(当前转盘类型) += 转转盘次数;
  if (培养丹盘) 背包config::物品放入背包(培养丹ID, 所得);
  else 资源管理器::add功力(所得);
  // The reply carries the new total of points, so the gain is the difference from the old one: 120
  // before and 150 after shows 30. This must run before 香香积分 is overwritten.
  text("T转盘所得").set("{}{}\n天元:{}", 培养丹盘 ? "培养丹:" : "功力点:", 所得, 积分 - 香香积分);
  香香积分 = 积分;
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  初始化面板();
  刷新转盘文字();
  text("T剩余元宝").set(资源管理器::元宝);
  text("T剩余金叶").set(资源管理器::金叶子);
}

// Turns at least r + 10 steps, then on to the first segment that carries the amount won. An amount that no segment
// carries stops where the least turning ends.
Routine 香香商店C::转盘动画(转盘 类型, int 所得) {
  const auto& 数量 = 类型 == 培养丹 ? 培养丹对应数量 : 功力对应数量;
  // A reference, so the segment left lit is remembered for this wheel's next spin.
  int& last = 类型 == 培养丹 ? last培养丹index : last功力index;
  const std::string 前缀 = 类型 == 培养丹 ? "培养丹高亮" : "功力高亮";
  // 前缀 may be captured by reference because it lives in the coroutine's frame and survives each
  // co_await.
  const auto 高亮 = [this, &前缀](int i) { return image(前缀 + std::to_string(i)); };
  const bool 有此格 = std::ranges::find(数量, 所得) != 数量.end();

  // Puts out the segment where the previous spin of this wheel stopped; each turn then starts from
  // position 0.
  高亮(last).hide();
  int 位置 = 0, 步数 = 0;
  last = 0;
  const int r = QRTM::数学工具::通用随机数(2, 10);
  co_await 0.09s;
  while (true) {
    ++步数;
    高亮(last).hide();
    位置 = (位置 + 1) % 转盘格数;
    高亮(位置).show();
    last = 位置;
    // After n steps the position is n % 8. With r = 2 and 6 pills won, the first test that can
    // pass is at step 12, on position 4, which carries 2; the turning goes on to step 17, position
    // 1, which carries 6. Without 有此格, an amount on no segment would keep the loop running for
    // ever.
    if (步数 > r + 9 && (!有此格 || 数量.at(位置) == 所得)) break;
    co_await 0.09s;
  }
  co_await 0.35s;
  panel("转盘结果页面").show();
  // Lowered last, so no new spin starts before the result is on show.
  转盘中 = false;
}

void 香香商店C::初始化商店面板() const {
  text("T剩余香囊").set("您当前持有天元{}个", 香香积分);
  const auto 各行 = panel("商品父物体").children();
  for (int i = 0; i < engine::count(香香商店::商品表); ++i) {
    // Row i shows entry i of 商品表, so the panel's children must keep the table's order.
    const auto& 行 = 各行.at(i);
    行.child(1).text().set(香香商店::限制文字(i, 商品已兑换次数.at(i)));
    行.child(2).text().set(香香商店::商品表.at(i).名字);
    行.child(3).text().set("X{}", 香香商店::商品表.at(i).兑换价格);
  }
}

void 香香商店C::点击兑换道具(int index) {
  const auto& 商品 = 香香商店::商品表.at(index);
  // Kept for the purchase: the checks, the request and the reply handler all read the chosen good
  // from here.
  当前兑换index = index;
  panel("道具信息页面").show();
  text("T道具详情name").set(商品.名字);
  text("T道具简介").set(香香商店::描述(index));
  text("T售价").set(商品.兑换价格);
}

void 香香商店C::点击购买方法() {
  const auto& 商品 = 香香商店::商品表.at(当前兑换index);
  const bool 有限制 = 商品.限制类型 != 香香商店::限制::无;
  // 有限制 must be tested as well, since an unlimited good has a 限制次数 of 0 and 0 - 0 <= 0 would
  // refuse it. 炼形铁, with a limit of 5, is refused once 5 have been exchanged.
  if (有限制 && 商品.限制次数 - 商品已兑换次数.at(当前兑换index) <= 0) return toast("超过最大购买次数!");
  if (香香积分 < 商品.兑换价格) return toast("天元个数不足!");
  香香商品购买接口();
}

// The server is sent the good's position in 商品表, so reordering the table changes what is bought.
void 香香商店C::香香商品购买接口() { 香香商品购买返回处理(服务器请求C::提交byte(Frame(177).u8(当前兑换index).u8(0))); }

void 香香商店C::香香商品购买返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return;
  // No balance is read from the reply, so the price and the count are booked here from the table.
  // The repaint comes last, to show both.
  香香积分 -= 香香商店::商品表.at(当前兑换index).兑换价格;
  ++商品已兑换次数.at(当前兑换index);
  panel("道具信息页面").hide();
  toast("兑换成功!");
  香香商店::本地入账(当前兑换index);
  初始化商店面板();
}
