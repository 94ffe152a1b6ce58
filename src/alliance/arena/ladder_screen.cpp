/*
 * Runs the points ladder's screen: boards, challengers and shop. The store's request functions
 * fill the shared variables of 积分论剑数据 and the methods here paint from those, so a page is read
 * first and painted afterwards. A challenge passes the local checks, is sent, hands its battle to
 * the replay, then reads the standing again and repaints. An exchange is checked, sent, and
 * followed by a rebuild of its shop page, whose rows are destroyed and cloned anew.
 */
#include "alliance/arena/ladder_screen.h"

#include "alliance/arena/challenge.h"
#include "battle/lineup/lineup_store.h"
#include "battle/viewer/viewed_lineup.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "data/game_config.h"
#include "monetisation/notices/announcements_screen.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"
#include "shell/tutorial/hint_screen.h"

using namespace 积分论剑数据;

namespace {

constexpr std::array 榜首名次 = {"第一名", "第二名", "第三名"};

void 提示结算中() { toast("0点到0点10分为天梯积分结算时间,请稍后再来挑战吧"); }

// Toasts during the nightly settlement and the Monday rest.
bool 在开放时间() {
  // The rest lasts through the whole minute 19:30, as the test below lets minute 30 count.
  constexpr int 周一 = 1;
  const auto 现在 = QRTM::数学工具::获取当前DateTime();
  // Counts from midnight, with 0:10:00 itself still closed.
  if (现在 <= 现在.date() + 10min) 提示结算中();
  else if (现在.weekday() == 周一 && 现在.hour() == 19 && 现在.minute() <= 30)
    toast("周一19点到19点30分为天梯休战时间,请稍后再来挑战吧");
  else return true;
  return false;
}

void 填充门派(const Node& 行, const 积分论剑Data& 门派) {
  行.text("门派名字").set(门派.显示名字());
  行.text("等级").set(门派.等级);
  行.text("称号").set(GameConfig::通过vip等级获取称号(门派.VIP等级));
  行.descendant("品质图").get<通用品质图显示>().初始化(通用品质图显示::弟子, 门派.头像ID);
}

}  // namespace

void 积分论剑C::created() {
  UI基类::created();
  operation("挑战论剑", [this](int 位置) { 挑战论剑(位置); });
  operation("查看门派阵容方法", [this](int 位置) { 查看门派阵容方法(位置); });
}

void 积分论剑C::数据填充() {
  首次进入页面.refresh(向服务器读取论剑商店信息);
  // Has to come before 切换榜单, which paints the board and the standing from what this stores.
  向服务器读取论剑信息();
  切换榜单(跨服);
  非强制引导C::首次提示("首次引导挑战天梯");
}

void 积分论剑C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  // Comparing with 当前查看页面 keeps a tap on the open tab from repainting it and resetting the scroll.
  if (name == "跨服排行tab" && 当前查看页面 != 跨服) 切换榜单(跨服);
  else if (name == "本服排行tab" && 当前查看页面 != 本服) 切换榜单(本服);
  else if (name == "挑战按钮") 开启挑战人列表页面();
  else if (name == "刷新按钮") 刷新挑战人();
  else if (name == "关闭挑战页面") panel("挑战页面").hide();
  else if (name == "查看奖励" || name == "本服奖励tab") 显示排名奖励(本服);
  else if (name == "跨服奖励tab") 显示排名奖励(跨服);
  else if (name == "关闭奖励详情按钮") panel("奖励详情页面").hide();
  else if (name == "商店按钮" || name == "商店tab") 初始化论剑商店页面();
  else if (name == "成就tab") 初始化论剑成就商店页面();
  else if (name == "关闭商店页面") panel("商店页面").hide();
  else if (name == "关闭按钮") 主页面C::instance->刷新界面红点(false);
}

void 积分论剑C::切换榜单(榜单 页面) {
  // Set before the painting below, since 当前排行榜 and the rank label choose their board by it.
  当前查看页面 = 页面;
  button("跨服排行tab").setLook("selected", 页面 == 跨服);
  button("本服排行tab").setLook("selected", 页面 == 本服);
  初始化论剑页面();
  panel("论剑父物体").scrollView().setOffset(0);
}

void 积分论剑C::初始化论剑页面() const {
  const int 排名 = 当前查看页面 == 跨服 ? 跨服排名 : 本服排名;
  text("T我的排行").set(排名 == 未上榜 ? "无" : std::to_string(排名 + 1));
  text("T积分").set(论剑积分);
  text("T元气").set("{}/{}", 资源管理器::元气, 资源管理器::元气Max);
  for (int 位置 = 0; 位置 < engine::count(榜首名次); ++位置) 填充榜首(位置);
  panel("空榜").show(当前排行榜().empty());
  // The rows stay from one showing to the next: each is filled again, and those left over are hidden.
  const auto 行 = panel("论剑父物体").children();
  const int 行数 = engine::count(当前排行榜());
  // With 8 rows left from before and 5 entries, rows 0 to 4 are refilled and 5 to 7 hidden; with
  // 12 entries, 4 more are cloned.
  for (int i = 0; i < 行数; ++i) 填充榜单行(i < engine::count(行) ? 行.at(i) : 新榜单行(), 当前排行榜().at(i));
  for (int i = 行数; i < engine::count(行); ++i) 行.at(i).hide();
}

void 积分论剑C::填充榜首(int 位置) const {
  const std::string 名次 = 榜首名次.at(位置);
  const bool 有人 = 位置 < engine::count(当前排行榜());
  // On a board of fewer than three, a default record stands in, so that the place is cleared of
  // what an earlier board left there.
  const auto 门派 = 有人 ? 当前排行榜().at(位置) : 积分论剑Data{};
  text("T" + 名次 + "名字").set(门派.显示名字());
  text("T" + 名次 + "区").set(有人 && 当前查看页面 == 跨服 ? fmt::format("{}区", 门派.区) : "");
  text(名次 + "称号").set(有人 ? GameConfig::通过vip等级获取称号(门派.VIP等级) : "");
  image(名次 + "头像").show(有人);
  if (有人) image(名次 + "头像").set(GameConfig::get弟子图(门派.头像ID));
}

Node 积分论剑C::新榜单行() const { return node().child("论剑Prefab").clone(panel("论剑父物体")); }

void 积分论剑C::填充榜单行(const Node& 行, const 积分论剑Data& 门派) const {
  行.show();
  填充门派(行, 门派);
  行.text("排名").set(门派.排名);
  行.text("jifen").set(门派.积分);
  行.text("区服").set("{}区", 门派.区);
  行.text("区服").show(当前查看页面 == 跨服);
  // 读取排行榜 numbers the rows from 1 in the order read, so 排名 - 1 is the index into the board.
  行.button("查看阵容").setOnClick([this, 位置 = 门派.排名 - 1] { 查看门派阵容方法(位置); });
}

const std::vector<积分论剑Data>& 积分论剑C::当前排行榜() const {
  return 当前查看页面 == 跨服 ? 跨服排行榜 : 本服排行榜;
}

void 积分论剑C::查看门派阵容方法(int 位置) const {
  // The index also arrives through the named operation, so one beyond a short board is ignored.
  if (位置 >= engine::count(当前排行榜())) return;
  const auto& 门派 = 当前排行榜().at(位置);
  通用阵容详情Data::查看门派(门派.门派名字, 门派.门派ID);
}

void 积分论剑C::显示排名奖励(榜单 页面) const {
  panel("奖励详情页面").show();
  panel("本服排名奖励").show(页面 == 本服);
  panel("跨服排名奖励").show(页面 == 跨服);
}

void 积分论剑C::开启挑战人列表页面() const {
  if (!在开放时间()) return;
  if (资源管理器::元气 <= 0) return toast("元气不足");
  获取挑战人列表接口();
  panel("挑战页面").show();
  初始化挑战人列表();
}

void 积分论剑C::初始化挑战人列表() const {
  panel("无挑战人").show(挑战人列表.empty());
  for (int i = 0; i < 挑战人数; ++i) {
    const auto 行 = panel("挑战父物体").child(i);
    // The rows are fixed children of the panel. Those beyond the list are hidden and skipped, as
    // at(i) below would run past its end.
    行.show(i < engine::count(挑战人列表));
    if (!行.shown()) continue;
    填充门派(行, 挑战人列表.at(i));
    行.text("积分").set(挑战人列表.at(i).积分);
  }
}

void 积分论剑C::刷新挑战人() const {
  if (刷新挑战人列表接口()) 初始化挑战人列表();
}

void 积分论剑C::挑战论剑(int 位置) const {
  if (阵容数据::获取当前上阵人数() < 1) return toast("还未上阵灵兽！");
  if (!在开放时间() || !论剑挑战::元气足够(1)) return;

  // Only the place in the list is sent, not an id, so 挑战人列表 must keep the server's order.
  auto reply = 论剑挑战::发起(Frame(103, 51).u8(位置).u8(0));
  // Tested ahead of ok() because this refusal has its own message and needs no new reading.
  if (reply.status() == 论剑挑战::结算中) return 提示结算中();
  if (reply.ok()) {
    论剑挑战::播放战斗(reply);
    // Deducted before the repaint at the end, which shows the remaining 元气.
    资源管理器::use元气(1);
    公告C::添加充值判断积分(2);
    panel("挑战页面").hide();
  } else if (!论剑挑战::提示列表过期(reply.status(), "玩家")) {
    return;
  }
  向服务器读取论剑信息();
  初始化论剑页面();
}

void 积分论剑C::打开商店分页(商店 分页) {
  panel("商店页面").show();
  button("商店tab").setLook("selected", 分页 == 常规);
  button("成就tab").setLook("selected", 分页 == 成就);
  text("T商店积分").set("天梯币:{}", 商店积分);
  // Both shops share this parent, so it is emptied before the caller clones its own goods into it.
  panel("商店父物体").destroyChildren();
}

void 积分论剑C::初始化论剑商店页面() {
  打开商店分页(常规);
  for (const auto& [序号, 商品] : 论剑商店Dic) {
    const auto 兑换按钮 = 添加商品行("兑换商品Prefab", 商品);
    兑换按钮.setEnabled(商品.已兑换次数 < 商品.限制次数);
    // Captures the key, which serves both to look the good up again and to name it to the server.
    兑换按钮.setOnClick([this, 序号] { 商品兑换方法(序号); });
  }
}

void 积分论剑C::初始化论剑成就商店页面() {
  打开商店分页(成就);
  for (const auto& [序号, 商品] : 论剑成就Dic) {
    const auto 兑换按钮 = 添加商品行("成就商品Prefab", 商品);
    const bool 已兑完 = 商品.已兑换次数 >= 商品.限制次数;
    // Good 0 asks for 7700 points: at 7699 it stays masked, at 7700 it opens.
    const bool 积分未达 = 商品.要求 == 兑换要求::达到积分 && 论剑积分 < 商品.要求积分;
    兑换按钮.child("遮罩").show(已兑完 || 积分未达);
    兑换按钮.setEnabled(!已兑完 && !积分未达);
    兑换按钮.setOnClick([this, 序号] { 成就商品兑换方法(序号); });
  }
}

Button 积分论剑C::添加商品行(const std::string& 模板, const 论剑商店Data& 商品) const {
  const 奖励展示Data 奖励{static_cast<int>(商品.兑换类型), 商品.兑换id, 商品.兑换数量};
  const auto 图标 = 奖励格::品质图标(奖励).value();
  const auto 行 = node().child(模板).clone(panel("商店父物体"));
  行.show();
  行.descendant("品质图").get<通用品质图显示>().初始化(图标.类型, 图标.ID);
  行.text("兑换名字").set("{}x{}", 奖励Data::名字(奖励), 商品.兑换数量);
  行.text("限制次数").set("({}/{})", 商品.已兑换次数, 商品.限制次数);
  行.text("兑换积分").set(":{}", 商品.兑换价格);
  行.text("简介").set(商品.描述);
  return 行.button("兑换按钮");
}

// The ladder points that an achievement good asks for are checked by its page and by the server, not here.
bool 积分论剑C::可以兑换(const 论剑商店Data& 商品) {
  // The comma shows the toast and then returns false. With a limit of 7, the seventh exchange
  // still passes, as the count is 6 by then.
  if (商品.已兑换次数 >= 商品.限制次数) return toast("兑换次数已达上限"), false;
  if (商店积分 < 商品.兑换价格) return toast("积分不足"), false;
  return true;
}

void 积分论剑C::商品兑换方法(int 序号) {
  // The order matters: nothing is sent unless the local checks pass, and the page is rebuilt only
  // after a success, to show the new count and balance.
  if (可以兑换(论剑商店Dic.at(序号)) && 商品兑换接口(序号)) 初始化论剑商店页面();
}

void 积分论剑C::成就商品兑换方法(int 序号) {
  if (可以兑换(论剑成就Dic.at(序号)) && 成就商品兑换接口(序号)) 初始化论剑成就商店页面();
}
