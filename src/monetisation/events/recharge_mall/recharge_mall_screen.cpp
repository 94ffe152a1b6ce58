/*
 * Runs the recharge mall from the server's replies: opening the page reads the chest table until
 * that has once succeeded, reads the player's totals every time, and paints the outer room.
 * Painting the outer room also works out what counts in this cycle, and both rooms' red dots and
 * bars, as well as the claim check, rest on that figure. A preview remembers its chest, a claim
 * remembers the reward picked, and the reply handler uses both. The points shop keeps the chosen
 * goods in the same way between opening the quantity panel and the exchange.
 */
#include "monetisation/events/recharge_mall/recharge_mall_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "activities/activity_registry.h"
#include "activities/hub/hub_store.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_data.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "core/util/countdown.h"
#include "core/util/math_tools.h"
#include "core/util/scene_tools.h"
#include "details/art_detail.h"
#include "engine/log.h"

namespace {

// The rewards of the chest table are five bytes, with a count of 16 bits.
奖励展示Data 读取档位奖励(Reply& reply) {
  // The order is that of the wire: type, id, count. The reads stay separate statements so that
  // each takes its own bytes in turn.
  const int 类型 = reply.u8();
  const int id = reply.i16();
  const int 数量 = reply.i16();
  return {类型, id, 数量};
}

// A bar that fills in five stretches, each at its own pace, summed in steps of 100 from the room's base.
float 分段进度(int 起点, const std::array<int, 5>& 档位, int 当前) {
  constexpr std::array<float, 5> 权重{18, 35, 50, 68, 100};
  float 进度 = 0;
  for (int x = 起点; x < 当前; x += 100) {
    // Finds the stretch that x lies in; a threshold itself still belongs to the stretch it ends.
    // With base 0 and a first threshold of 3000, each step adds 18 / 3000 = 0.006, so 3000 gives
    // 30 steps and a fill of 0.18.
    int 段 = 0;
    while (段 < 4 && x > 档位.at(段)) ++段;
    进度 += 权重.at(段) / static_cast<float>(档位.at(段) - 起点);
  }
  return 进度;
}

}  // namespace

void 充值商城C::created() {
  UI基类::created();
  operation("预览档位奖励", [this](int 档位) { 预览档位奖励(档位); });
  operation("兑换数量jian", [this] { 数量面板.减一(); });
}

void 充值商城C::数据填充() {
  距离活动结束时间戳 = 读取结束年月日(活动工具C::get活动配置(活动ID).结束年月日);
  // The flag is cleared only by a table read in full, so a failed read is tried again at the next
  // opening.
  if (首次进入页面读取资源) 读取充值商店档位奖励接口();
  读取充值商店信息接口();
  // Painted even if a read failed, from the values last kept or the defaults.
  初始化面板();
}

bool 充值商城C::读取充值商店信息接口() {
  // Lives until the return expression is done, so the loading period covers the request and the
  // handling of its reply.
  const 奇遇状态::加载期间 加载中;
  return 读取充值商店信息返回处理(服务器请求C::提交byte(Frame(255, 169).u8(0)));
}

bool 充值商城C::读取充值商店信息返回处理(Reply reply) {
  if (!回复成功(reply)) return false;
  const int 充值 = reply.i32();
  const int 积分 = reply.i32();
  const int 重置次数 = reply.u8();
  // Everything is read into locals first, and the members change together at the end. The five
  // outer flags come before the five inner ones.
  std::array<int, 每室档位数> 外室{}, 内室{};
  for (int& 情况 : 外室) 情况 = reply.u8();
  for (int& 情况 : 内室) 情况 = reply.u8();

  累计充值元宝 = 充值;
  游商积分 = 积分;
  重置奖励次数 = 重置次数;
  档位奖励领取情况 = 外室;
  内室档位奖励领取情况 = 内室;
  return true;
}

bool 充值商城C::读取充值商店档位奖励接口() {
  return 读取充值商店档位奖励返回处理(服务器请求C::提交byte(Frame(255, 170).u8(0)));
}

// Read whole before anything is kept: a table cut short leaves the last one, and the flag, as they were.
bool 充值商城C::读取充值商店档位奖励返回处理(Reply reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return false;
  std::array<int, 档位数> 额度{};
  std::array<奖励列表, 档位数> 奖励{};
  for (int 档位 = 0; 档位 < 档位数; ++档位) {
    额度.at(档位) = reply.i32();
    // The count byte is taken from the reply before the rows that it counts.
    奖励.at(档位) = reply.list(reply.u8(), 读取档位奖励);
  }

  消费额度列表 = 额度;
  累充额度兑换物品config = std::move(奖励);
  首次进入页面读取资源 = false;
  return true;
}

// Maps a chest 0 to 9 to its flag: 3 is the outer flag 3, 7 the inner flag 2. It returns a
// reference because the claim handler marks the chest through it.
int& 充值商城C::领取情况(int 档位) {
  return 档位 < 每室档位数 ? 档位奖励领取情况.at(档位) : 内室档位奖励领取情况.at(档位 - 每室档位数);
}

// The rooms.

void 充值商城C::初始化面板() {
  text("T累计充值灵石").set("累计发电紫灵石:{}", 累计充值元宝);
  // Each finished cycle uses up the last threshold. With 50000 there, a total of 120000 after 2
  // resets leaves 20000 for this cycle. It must come before the chests and the bar are drawn, as
  // both read it.
  当前累计充值元宝 = 累计充值元宝 - 消费额度列表.at(9) * 重置奖励次数;
  for (int k = 0; k < 每室档位数; ++k) 画宝箱("", k, k, 档位奖励领取情况.at(k) == 1);
  image("进度条").setFill(get进度值());
  text("T进度值").set("{}/{}", 当前累计充值元宝, 消费额度列表.at(4));
  // A claim in the inner room repaints this room too, and the player stays in there with the way back out, which lies
  // in the inner room. An inner room not yet built has its door as the template does.
  if (面板显示中("内室界面")) return;
  button("进入内室按钮").show();
  if (按钮容器.contains("离开内室按钮")) button("离开内室按钮").hide();
}

// Relies on 当前累计充值元宝 as 初始化面板 last worked it out, so after new totals that method has to run
// first.
void 充值商城C::初始化内室面板() {
  for (int k = 0; k < 每室档位数; ++k) 画宝箱("内室", k, k + 每室档位数, 内室档位奖励领取情况.at(k) == 1);
  image("内室进度条").setFill(get内室进度值());
  text("T内室进度值").set("{}/{}", 当前累计充值元宝, 消费额度列表.at(9));
}

// The widgets are numbered 0 to 4 within their room, while 档位 runs from 0 to 9 over both and picks
// the threshold. The red dot needs a chest that is both reached and unclaimed.
void 充值商城C::画宝箱(const std::string& 前缀, int 室内序号, int 档位, bool 已领取) const {
  const auto 序 = std::to_string(室内序号);
  text("T" + 前缀 + "固定档位" + 序).set(消费额度列表.at(档位));
  panel(前缀 + "已领取" + 序).show(已领取);
  button(前缀 + "领取固定奖励" + 序).show(!已领取);
  panel(前缀 + "宝箱红点" + 序).show(!已领取 && 当前累计充值元宝 >= 消费额度列表.at(档位));
}

float 充值商城C::get进度值() const {
  if (当前累计充值元宝 < 1) return 0;
  return 分段进度(0,
                  {消费额度列表.at(0), 消费额度列表.at(1), 消费额度列表.at(2), 消费额度列表.at(3), 消费额度列表.at(4)},
                  当前累计充值元宝);
}

float 充值商城C::get内室进度值() const {
  if (消费额度列表.at(4) >= 当前累计充值元宝) return 0;
  // The inner bar starts from the fifth threshold. With the default table, 25000 is 50 steps above
  // 20000, each 18 / 5000, which fills 0.18.
  return 分段进度(消费额度列表.at(4),
                  {消费额度列表.at(5), 消费额度列表.at(6), 消费额度列表.at(7), 消费额度列表.at(8), 消费额度列表.at(9)},
                  当前累计充值元宝);
}

void 充值商城C::进入内室方法() {
  // A single outer flag still at 0 keeps the player out.
  if (std::ranges::find(档位奖励领取情况, 0) != 档位奖励领取情况.end())
    return toast("未领取完全部宝箱前，无法进入密室");
  button("进入内室按钮").hide();
  button("离开内室按钮").show();
  panel("外室界面").hide();
  panel("内室界面").show();
  初始化内室面板();
}

void 充值商城C::离开内室方法() {
  button("进入内室按钮").show();
  button("离开内室按钮").hide();
  panel("外室界面").show();
  panel("内室界面").hide();
  // Comes after the inner panel is hidden, because 初始化面板 returns before setting the door buttons
  // while that panel is shown.
  初始化面板();
}

void 充值商城C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // The quantity panel sees the name first, and a press it takes goes no further.
  if (数量面板.点击(name)) return;
  if (name == "进入内室按钮") 进入内室方法();
  else if (name == "离开内室按钮") 离开内室方法();
  else if (name == "进入商店按钮") 打开积分商城();
  else if (name == "关闭积分商城") panel("积分商城面板").hide();
  else if (name == "确定兑换按钮") 兑换商品();
  else if (name == "关闭礼包预览") panel("礼包预览").hide();
  else if (name == "关闭重置提示按钮") panel("重置提示页面").hide();
  else if (name == "查看充值商店规则") panel("充值商店规则说明").show();
  else if (name == "关闭充值商店详情按钮") panel("充值商店规则说明").hide();
}

// The chests.

void 充值商城C::预览档位奖励(int 档位) {
  // Kept for the claim: the row buttons pass only the number of the reward, not the chest.
  领取固定档位index = 档位;
  panel("礼包预览").show();
  const auto 父物体 = panel("预览父物体");
  // Rows of the chest previewed before would otherwise stay above the new ones.
  UITool::清空子物体(父物体);

  for (int 序号 = 0; const auto& 奖励 : 累充额度兑换物品config.at(档位)) {
    const auto 行 = panel("预览预制体").clone(父物体);
    const auto 名字 = 行.child(0).button();
    名字.child(0).text().set(奖励Data::根据类型id获取name_深(奖励.奖励类型, 奖励.奖励id, 奖励.奖励num));
    // A 武功秘诀 is shown as one, whatever count the table gives.
    行.child(1).text().set(奖励.类型() == 奖励类型::武功秘诀 ? "数量:1" : fmt::format("数量:{}", 奖励.奖励num));
    if (奖励.类型() == 奖励类型::装备) {
      名字.setOnClick(
          [id = 奖励.奖励id] { UIManager::instance->OpenUI_不关闭其他UI("通用装备详情", std::to_string(id)); });
    } else if (奖励.类型() == 奖励类型::武功) {
      名字.setOnClick([id = 奖励.奖励id] {
        查看武功详情C::查看类型 = 2;
        查看武功详情C::查看武功ID = id;
        UIManager::instance->OpenUI_不关闭其他UI("通用武功详情");
      });
    } else {
      名字.setOnClick({});
    }
    const auto 领取 = 行.child(2).button();
    领取.setName(std::to_string(序号));
    // The number is captured by value, so each row keeps its own although the loop goes on
    // counting.
    领取.setOnClick([this, 序号] { 领取固定档位奖励方法(序号); });
    行.show();
    ++序号;
  }

  text("T灵玉返利数量").set(灵玉返利.at(档位));
  const bool 有积分 = 档位 == 4 || 档位 == 9;
  panel("积分返利").show(有积分);
  if (有积分) text("T积分返利数量").set(档位 == 4 ? 积分返利_20000 : 积分返利_50000);
}

// Works on the chest last previewed. Threshold and claim are checked here, so a refusal costs no
// request; both indices are sent and read again when the reply comes.
void 充值商城C::领取固定档位奖励方法(int 奖励序号) {
  领取档位奖励index = 奖励序号;
  if (当前累计充值元宝 < 消费额度列表.at(领取固定档位index)) return toast("您还不能领取该奖励");
  if (领取情况(领取固定档位index) == 1) return toast("该奖励已领取");
  领取固定档位奖励返回处理(服务器请求C::提交byte(Frame(255, 173).u8(领取固定档位index).u8(领取档位奖励index)));
}

// The chest is marked, and the end of the cycle decided, before any re-read: the re-read after the tenth chest
// may already bring the next cycle, whose chests are all still to claim.
bool 充值商城C::领取固定档位奖励返回处理(const Reply& reply) {
  if (!回复成功(reply, 领取失败提示)) return false;
  const int 档位 = 领取固定档位index;
  toast("领取成功");
  // The pop-up lists the picked reward, then the fixed return. Chest 4, for example, shows the
  // pick, 5000 of type 5 and 10000 of type 20.
  奖励列表 奖励list{累充额度兑换物品config.at(档位).at(领取档位奖励index), {5, 0, 灵玉返利.at(档位)}};
  if (档位 == 4) 奖励list.push_back({20, 0, 积分返利_20000});
  if (档位 == 9) 奖励list.push_back({20, 0, 积分返利_50000});
  领取情况(档位) = 1;
  // The inner five are enough to look at, since the inner room opens only once the outer five are
  // claimed.
  const bool 全部领取 = std::ranges::find(内室档位奖励领取情况, 0) == 内室档位奖励领取情况.end();

  // Only these two chests pay points, so only they need the totals read again here.
  if (档位 == 4 || 档位 == 9) 读取充值商店信息接口();
  UIManager::instance->通用奖励弹出(奖励list);
  panel("礼包预览").hide();
  if (!全部领取) {
    // The outer room goes first even when the player is in the inner one, because it recomputes
    // the amount that the inner room draws from.
    初始化面板();
    初始化内室面板();
    return true;
  }
  panel("重置提示页面").show();
  读取充值商店信息接口();
  // Leaving repaints the outer room, so it follows the read that brings the new totals and flags.
  离开内室方法();
  return true;
}

// The points shop.

void 充值商城C::打开积分商城() {
  panel("积分商城面板").show();
  GameMainData::充值商店初始化数据();
  text("T商店积分").set("剩余可用积分:{}", 游商积分);
}

void 充值商城C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  engine::log("{}  操作了数据行0{}", 操作序号, ID);
  // Operation 0 alone opens the exchange; any other only records the row as selected.
  if (操作序号 != 0) return;
  商品Data = GameMainData::行<充值商店数据>(ID);
  // The row stays in 商品Data for the exchange and its reply. The name is written only if the
  // quantity panel agreed to open.
  if (数量面板.打开(商品Data->剩余兑换数量)) text("T所选商品").set(商品Data->兑换物名字());
}

void 充值商城C::兑换商品() {
  // Needs the goods chosen by 操作数据源单行. A balance equal to the price is enough: 4 pieces at 300
  // points pass with exactly 1200.
  if (游商积分 < 商品Data->兑换积分 * 数量面板.数量()) return toast("剩余积分不足");
  兑换商品返回处理(服务器请求C::提交byte(Frame(255, 172).i16(商品Data->兑换序号).i16(数量面板.数量()).u8(0)));
}

bool 充值商城C::兑换商品返回处理(const Reply& reply) {
  if (!回复成功(reply, "网络波动,兑换奖励未成功,请稍后重试!", 静默)) return false;
  // Taken before the panel is closed, as the points are deducted after that.
  const int 数量 = 数量面板.数量();
  toast("兑换成功");
  // Lowered before the list is refreshed below, so that the refresh comes after the change.
  商品Data->剩余兑换数量 -= 数量;
  UIManager::instance->通用奖励弹出(商品Data->所得(数量));
  数量面板.关闭();
  list("商城列表").刷新页面();
  游商积分 -= 商品Data->兑换积分 * 数量;
  text("T商店积分").set("剩余可用积分:{}", 游商积分);
  return true;
}

void 充值商城C::fixedStep() {
  // The countdown rests while the page is inactive or the hub's resources are loading.
  if (node().active() && !奇遇状态::奇遇资源加载中) text("T活动结束倒计时").set(活动倒计时(距离活动结束时间戳));
}
