/*
 * Runs a points shop with a rebate page beside it. List rows report back with an operation number,
 * which decides whether the row becomes the selected good or the selected rebate tier; the
 * requests and answer handlers then work on that stored row. After a successful claim or exchange
 * the points, stock and counts are adjusted locally instead of being read again, so each handler
 * must book what its request spent and then redraw the labels that show it.
 */
#include "monetisation/events/princess_shop/princess_shop_screen.h"

#include "activities/activity_registry.h"
#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "core/ui/atlas.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/countdown.h"
#include "engine/log.h"
#include "shell/bag/bag_store.h"

namespace {

constexpr int 公主商店活动 = 2000;

}  // namespace

void 公主商店C::created() {
  UI基类::created();
  operation("兑换数量jian", [this] { 数量面板.减一(); });
}

void 公主商店C::数据填充() {
  // The end time comes from the activity configuration, not from the answer read below, so the
  // countdown has its date even if that read fails.
  距离活动结束时间戳 = 读取结束年月日(活动工具C::get活动配置(公主商店活动).结束年月日);
  读取充值商店信息接口();
  初始化面板();
}

void 公主商店C::初始化面板() const { text("T剩余公主积分").set(游商积分); }

void 公主商店C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The quantity panel is offered the press first, and a press that it handles goes no further.
  if (数量面板.点击(name)) return;
  if (name == "进入商店按钮") 打开积分商城();
  else if (name == "关闭积分商城") panel("积分商城面板").hide();
  else if (name == "积分返利按钮") 打开积分福利页面();
  else if (name == "关闭积分福利") panel("积分福利面板").hide();
  else if (name == "赞助返利tab") 选中返利tab(true);
  else if (name == "积分福利tab") 选中返利tab(false);
  else if (name == "兑换公主积分") 兑换公主积分();
  else if (name == "确定兑换按钮") 兑换商品();
  else if (name == "查看充值商店规则") panel("充值商店规则说明").show();
  else if (name == "关闭充值商店详情按钮") panel("充值商店规则说明").hide();
}

void 公主商店C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  // 1 comes from a good and opens the quantity panel; 0 comes from a rebate tier and claims it.
  // Other numbers just record the id.
  if (操作序号 == 1) {
    商品Data = GameMainData::行<公主商店数据>(ID);
    打开兑换面板();
  } else if (操作序号 == 0) {
    返利Data = GameMainData::行<公主商店返利数据>(ID);
    领取返利档位奖励方法();
  }
}

bool 公主商店C::读取充值商店信息接口() {
  const 奇遇状态::加载期间 加载中;
  return 读取充值商店信息返回处理(服务器请求C::提交byte(Frame(255, 215).u8(0)));
}

bool 公主商店C::读取充值商店信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 充值 = reply.i32();
  const int 积分 = reply.i32();
  const int 兑换次数 = reply.u8();
  // One byte follows for each rebate tier, so the length of this array fixes how much of the
  // answer is read.
  std::array<int, 公主商店返利数据::档位数> 领取情况{};
  for (int& 情况 : 领取情况) 情况 = reply.u8();

  累计充值元宝 = 充值;
  游商积分 = 积分;
  公主道具兑换积分次数 = 兑换次数;
  档位奖励领取情况 = 领取情况;
  return true;
}

// The rebate page.

void 公主商店C::打开积分福利页面() const {
  panel("积分福利面板").show();
  GameMainData::公主返利初始化数据();
  选中返利tab(true);
  显示剩余兑换次数();
}

void 公主商店C::选中返利tab(bool 返利) const {
  button("赞助返利tab").image().set(图集C::按钮开关.at(返利 ? 0 : 1));
  button("积分福利tab").image().set(图集C::按钮开关.at(返利 ? 1 : 0));
  panel("返利面板").show(返利);
  panel("福利面板").show(!返利);
}

void 公主商店C::显示剩余兑换次数() const {
  text("T还可兑换积分次数").set("活动期间还可兑换{}次", 道具兑换上限 - 公主道具兑换积分次数);
}

void 公主商店C::领取返利档位奖励方法() {
  if (返利Data->领取情况() == 1) return toast("已经领取过了");
  if (累计充值元宝 < 返利Data->档位金额) return toast("未达到赞助要求,无法领取");
  领取固定档位奖励接口();
}

void 公主商店C::领取固定档位奖励接口() {
  领取固定档位奖励返回处理(服务器请求C::提交byte(Frame(255, 219).u8(返利Data->档位).u8(0)));
}

void 公主商店C::领取固定档位奖励返回处理(const Reply& reply) {
  if (!回复成功(reply, 领取失败提示)) return;
  toast("领取成功");
  // Marked before the list is refreshed, because the rebate rows draw their state from this array.
  档位奖励领取情况.at(返利Data->档位) = 1;
  UIManager::instance->通用奖励弹出(返利Data->奖励list);
  list("返利列表").刷新页面();
  初始化面板();
}

void 公主商店C::兑换公主积分() {
  // One exchange turns 5 tokens into 400 points. At the limit of 35 exchanges that is 175 tokens
  // for 14000 points.
  if (背包config::获取道具数量(公主道具ID) < 每次兑换道具数) return toast("所需道具不足,无法兑换");
  if (公主道具兑换积分次数 >= 道具兑换上限) return toast("兑换已达上限");
  道具兑换积分接口();
}

void 公主商店C::道具兑换积分接口() { 道具兑换积分返回处理(服务器请求C::提交byte(Frame(255, 220).u8(0))); }

void 公主商店C::道具兑换积分返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return;
  toast("兑换成功");
  游商积分 += 每次兑换积分;
  公主道具兑换积分次数 += 1;
  背包config::消耗物品(公主道具ID, 每次兑换道具数);
  显示剩余兑换次数();
  初始化面板();
}

// The points shop.

void 公主商店C::打开积分商城() const {
  panel("积分商城面板").show();
  GameMainData::公主商店初始化数据();
  text("T商店积分").set("剩余圣女积分:{}", 游商积分);
}

void 公主商店C::打开兑换面板() {
  if (数量面板.打开(商品Data->剩余兑换数量)) text("T所选商品").set(商品Data->兑换物名字());
}

void 公主商店C::兑换商品() {
  const int 兑换商品数量 = 数量面板.数量();
  // The price is checked for the whole quantity: 4 goods at 30 points need 120, so 100 points are
  // refused.
  if (游商积分 < 商品Data->兑换积分 * 兑换商品数量) return toast("剩余圣女积分不足");
  const int 道具 = 商品Data->所需公主道具ID;
  // An item id below 1 means that the good costs points alone; the booking after the exchange
  // makes the same distinction.
  if (道具 >= 1 && 背包config::获取道具数量(道具) < 商品Data->所需公主道具数量 * 兑换商品数量)
    return toast("剩余道具不足");
  兑换商品接口();
}

void 公主商店C::兑换商品接口() {
  兑换商品返回处理(服务器请求C::提交byte(Frame(255, 218).i16(商品Data->兑换序号).i16(数量面板.数量()).u8(0)));
}

void 公主商店C::兑换商品返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return;
  // Copied before the panel is closed, so that the stock, the points and the items are all booked
  // with the quantity that was sent.
  const int 兑换商品数量 = 数量面板.数量();
  toast("兑换成功");
  商品Data->剩余兑换数量 -= 兑换商品数量;
  UIManager::instance->通用奖励弹出(商品Data->所得(兑换商品数量));
  数量面板.关闭();
  list("商城列表").刷新页面();
  游商积分 -= 商品Data->兑换积分 * 兑换商品数量;
  if (商品Data->所需公主道具ID > 0)
    背包config::消耗物品(商品Data->所需公主道具ID, 兑换商品数量 * 商品Data->所需公主道具数量);
  text("T商店积分").set("剩余圣女积分:{}", 游商积分);
  初始化面板();
}

void 公主商店C::fixedStep() {
  // The countdown also pauses while an encounter page is loading.
  if (node().active() && !奇遇状态::奇遇资源加载中) 倒计时();
}

void 公主商店C::倒计时() { text("T活动结束倒计时").set(活动倒计时(距离活动结束时间戳)); }
