/*
 * Shows what the player has spent in the event with the rebate expected from it, and on request
 * the ranking around the player. Opening the page reads only the spending and the end time; the
 * ranking is asked for by its own button or by the refresh button, and its rows are rebuilt each
 * time. The fixed step keeps the time left and the refresh button's cooldown up to date. Replies
 * are read into locals before the members change, so a refused one leaves the last values on show.
 */
#include "monetisation/events/spending/spending_screen.h"

#include "activities/hub/hub_store.h"
#include "core/net/gateway.h"
#include "core/ui/ui_manager.h"
#include "core/util/countdown.h"
#include "core/util/scene_tools.h"
#include "engine/checked.h"
#include "engine/markup.h"
#include "shell/face/avatar.h"
#include "shell/player/resources.h"

namespace {

constexpr engine::Seconds 刷新间隔{2};
constexpr int 展示自己的最低名次 = 9;  // counted from 0

// The rebate in 灵玉 grows by step with what was spent; single precision, cut toward zero, as the server reckons it.
int 灵玉返还(int 金额) {
  const float n = static_cast<float>(金额);
  // The highest step must be tested first. 19999 falls to the 0.1 step and gives 1999, while 20000
  // reaches 0.17 and gives 3400; below 5000 there is nothing.
  if (金额 >= 100000) return static_cast<int>(n * 0.3f);
  if (金额 >= 50000) return static_cast<int>(n * 0.22f);
  if (金额 >= 20000) return static_cast<int>(n * 0.17f);
  if (金额 >= 5000) return static_cast<int>(n * 0.1f);
  return 0;
}

// Reads the part that both lists share: name, amount, then eight bytes for the face. The rank is
// left to the caller, since only the rows ahead of the player carry one.
void 读取名字与消费(Reply& reply, 消费排行C::消费排行Data& 行) {
  行.玩家名字 = reply.text8();
  行.消费金额 = reply.i32();
  for (int& 部位 : 行.头像数据) 部位 = reply.u8();
}

void 填充行(const Node& 行, int 排名, const std::string& 名字, int 消费金额, const std::array<int, 8>& 头像) {
  行.text("排名").set(排名);
  行.text("门派名字").set(名字);
  行.text("消费金额").set("消费:{}", 消费金额);
  行.descendant("玩家头像").get<玩家头像C>().设置头像数据(头像);
}

}  // namespace

void 消费排行C::数据填充() {
  向服务器读取资源信息();
  // Runs whether or not the read succeeded, so the labels then show the last known amount.
  刷新页面数据();
}

void 消费排行C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "排行榜按钮") 查询排行榜方法();
  else if (name == "刷新排名按钮") 刷新排名();
  else if (name == "关闭排行榜按钮") panel("排行榜页面").hide();
  else if (name == "查看奖励按钮") panel("查看奖励页面").show();
  else if (name == "关闭查看奖励页面") panel("查看奖励页面").hide();
  else if (name == "查看活动说明按钮") panel("活动说明详情").show();
  else if (name == "关闭活动说明详情按钮") panel("活动说明详情").hide();
  else if (name == "确认活动结束按钮") panel("活动结束提示页面").hide();
}

bool 消费排行C::向服务器读取资源信息() {
  const 奇遇状态::加载期间 加载中;
  const auto reply = 服务器请求C::提交byte(Frame(255, 119).u8(0));
  if (!有回复(reply)) return false;
  return 资源返回处理(reply);
}

bool 消费排行C::资源返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const int 金额 = reply.i32();
  const auto 结束时间戳 = reply.i64();

  本期消费金额 = 金额;
  活动结束时间戳 = 结束时间戳;
  return true;
}

void 消费排行C::刷新页面数据() {
  返还灵玉 = 灵玉返还(本期消费金额);
  // A flat tenth with no lowest amount, unlike the stepped rebate: 1234 gives 123.
  返还岚誉点 = static_cast<int>(static_cast<float>(本期消费金额) * 0.1f);
  text("T累计消费元宝").set(本期消费金额);
  text("T预计返还岚誉点").set(返还岚誉点);
  text("T预计返还灵玉").set(返还灵玉);
}

void 消费排行C::刷新排名() {
  const auto 现在 = engine::time::real();
  if (现在 - 上次刷新时间 < 刷新间隔) return toast("训练师,点太快会伤及屏幕哦");
  // Set before the query, so a query that fails starts the wait too. Opening the ranking by its
  // own button neither checks nor starts it.
  上次刷新时间 = 现在;
  查询排行榜方法();
}

void 消费排行C::查询排行榜方法() {
  查询排行榜接口();
  // A failed query still opens the page, with the rows of the last one that succeeded.
  初始化排行榜页面();
}

bool 消费排行C::查询排行榜接口() { return 查询排行榜返回处理(服务器请求C::提交byte(Frame(255, 120).u8(0))); }

bool 消费排行C::查询排行榜返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  const int 排名 = reply.u8();
  const auto 之前 = reply.list(reply.u8(), [](Reply& r) {
    消费排行Data 行;
    行.玩家排名 = r.u8();
    读取名字与消费(r, 行);
    return 行;
  });
  const int 之后行数 = reply.u8();
  std::vector<消费排行Data> 之后;
  for (int k = 0; k < 之后行数; ++k) {
    消费排行Data 行;
    // These rows come without a rank. The player's own counts from 0 and the shown one from 1, so
    // own rank 3 is shown as 4 and the first row after it as 5.
    行.玩家排名 = 排名 + 2 + k;
    读取名字与消费(reply, 行);
    之后.push_back(std::move(行));
  }

  自己的排行榜排名 = 排名;
  在我之前List = 之前;
  在我之后List = std::move(之后);
  return true;
}

void 消费排行C::初始化排行榜页面() const {
  const auto 父物体 = panel("排行榜父物体");
  // The rows are cloned anew each time, so those of the last query have to go first.
  UITool::清空子物体(父物体);
  panel("排行榜页面").show();
  刷新按钮倒计时();
  const auto 添加行 = [&](int 排名, const std::string& 名字, int 金额, const std::array<int, 8>& 头像) {
    const auto 行 = panel("排行榜Prefab").clone(父物体);
    填充行(行, 排名, 名字, 金额, 头像);
    行.show();
  };
  // Names are as their owners typed them, so they pass through engine::literal before being set as
  // text.
  for (const auto& 行 : 在我之前List) 添加行(行.玩家排名, engine::literal(行.玩家名字), 行.消费金额, 行.头像数据);
  // From the eleventh place down, neither the player's row nor those after it are drawn, only the
  // rows ahead.
  if (自己的排行榜排名 > 展示自己的最低名次) return;

  using namespace 资源管理器;
  // The player's own row is built from local data, as the reply gives only the rank for it.
  添加行(自己的排行榜排名 + 1, engine::literal(门派名字), 本期消费金额,
         {相貌性别, 脸型序号, 眼睛序号, 眉毛序号, 头发序号, 鼻子序号, 嘴巴序号, 胡子序号});
  for (const auto& 行 : 在我之后List) 添加行(行.玩家排名, engine::literal(行.玩家名字), 行.消费金额, 行.头像数据);
}

void 消费排行C::fixedStep() {
  if (node().active()) 倒计时();
}

void 消费排行C::倒计时() const {
  const auto 剩余 = Countdown::until(活动结束时间戳);
  if (剩余.over()) text("T活动结束时间").set("活动已结束,奖励通过传音发放");
  else text("T活动结束时间").set(剩余.daysText() + "后活动结束");
  // The refresh button counts down only where it can be seen, so that the ranking is built when it is first opened.
  if (面板显示中("排行榜页面")) 刷新按钮倒计时();
}

void 消费排行C::刷新按钮倒计时() const {
  const auto t = engine::time::real() - 上次刷新时间;
  const bool 刷新中 = t < 刷新间隔;
  // Cut to whole seconds: 0.5 s after a refresh shows 2, 1.5 s after shows 1, and from 2 s on the
  // label returns and the mask goes.
  text("T刷新文字").set(刷新中 ? std::to_string(static_cast<int>(3 - t.count())) : std::string("刷新"));
  panel("刷新遮罩").show(刷新中);
}
