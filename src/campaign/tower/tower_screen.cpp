/*
 * Starts, skips into and ends runs of the daily tower, with its ranking, ad and exchange pages
 * beside them. Presses arrive in 点击按钮; 开启血战方法 then offers the difficulties, asks about skipping
 * floors or starts at once. The skip request sends 进度.今日挑战难度, so that field must be set before the
 * skip dialog is confirmed. After a battle 过关之后 renews the hints and, past the last floor, shows
 * the page whose button clears the run.
 */
#include "campaign/tower/tower_screen.h"

#include <algorithm>

#include "activities/activity_registry.h"
#include "activities/tasks/task_store.h"
#include "battle/lineup/lineup_store.h"
#include "battle/viewer/viewed_lineup.h"
#include "campaign/tower/tower_table.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/quality_icon.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "data/constants.h"
#include "lists/tower/tower_ranking_source.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/tutorial/hint_screen.h"

using fmt::format;

namespace {

constexpr int 最后一关 = 299, 可跳过起点 = 50, 可跳过上限 = 210;
constexpr int 爬塔任务 = 4, 加次数广告 = 1;

bool 有血战双倍活动() {
  using namespace 活动工具C;
  return std::ranges::any_of(活动配置list, [](const 活动配置表& 配置) {
    // The id is looked up first because at() throws for one that the table lacks.
    return 活动元数据表.contains(配置.活动id) && 活动元数据表.at(配置.活动id).活动类型 == 活动类型::血战双倍;
  });
}

}  // namespace

void 血战C::created() {
  爬塔基类::created();
  operation("兑换奖励方法", [this] { 兑换页.兑换奖励方法(engine::parseInt(Button::lastPressed().name())); });
}

void 血战C::点击按钮(Button btn) {
  爬塔基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "选择难度") 选择难度挑战(1);
  else if (name == "选择难度2") 选择难度挑战(2);
  else if (name == "关闭难度选择按钮") panel("难度选择").hide();
  else if (name == "看广告跳过关卡按钮") 跳过关卡开启血战接口();
  else if (name == "确认血战通关按钮") 确认通关();
  else if (name == "看广告按钮") 奖励C::调用奖励([this] { 广告看完返回(); }, 加次数广告);
  else if (name == "查看排行榜按钮") 初始化本周排行榜页面();
  else if (name == "兑换按钮") 兑换页.打开兑换页面();
  else if (name == "兑换tab") 兑换页.切换(血战兑换页::兑换);
  else if (name == "奖励tab") 兑换页.切换(血战兑换页::奖励);
  else if (name == "关闭兑换页面") panel("兑换页面").hide();
}

void 血战C::跳过关卡开启血战接口() {
  跳过关卡开启血战返回处理(服务器请求C::提交byte(Frame(255, 86).u8(进度.今日挑战难度).u8(0)));
}

Frame 血战C::请求头(请求 种类) const { return Frame(155 + 种类); }

void 血战C::血战信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  接收血战信息(reply, true);
}

int 血战C::昨日最高闯关数() const { return std::min(进度.往日最高闯关数, 可跳过上限); }

void 血战C::刷新页面数据() {
  爬塔基类::刷新页面数据();
  if (进度.当前关数 < 1) 非强制引导C::首次提示("首次引导爬塔");
}

void 血战C::显示本关() const {
  text("T当前关卡").set("第{}关", 进度.当前关数);
  // On floor 7 this gives 5 - 6 % 5 = 4: floors 7 to 10 are still to be won.
  text("T距离结算奖励关数").set("再过{}关结算奖励", 进度.距下一个(5));
  for (const int 倍数 : {3, 2, 1}) {
    icon(format("品质图x{}", 倍数)).初始化(通用品质图显示::弟子, 进度.对手.首位弟子(倍数));
    text(format("出战人数x{}", 倍数)).set("v {}", 进度.对手.怪队人数.at(倍数 - 1));
  }
  panel("活动开启").show(有血战双倍活动());
}

std::string 血战C::已闯过文字() const { return format("已闯过 {} 关", 进度.当前关数 - 1); }
std::string 血战C::失败文字() const { return format("本次战斗结束，您的灵兽闯过{}关。", 进度.当前关数 - 1); }

void 血战C::开启血战方法() {
  if (进度.已守卫次数 >= 进度.守卫次数上限) toast("今日守卫次数已用完!");
  else if (进度.已守卫次数 == 0 && 进度.难度解锁进度 > 0) panel("难度选择").show();
  else if (进度.今日挑战难度 == 1 && 进度.难1跳过进度 >= 可跳过起点) 询问跳过(进度.难1跳过进度);
  else 开启血战接口(进度.今日挑战难度);
}

void 血战C::选择难度挑战(int 难度) {
  // Yesterday's floors allow a skip only at the same difficulty, and only from 50 floors on.
  if (进度.昨日挑战难度 != 难度 || 昨日最高闯关数() < 可跳过起点 || GameConfig::送审包) return 开启血战接口(难度);
  const int 间隔 = 难度 == 1 ? 5 : 10;
  进度.今日挑战难度 = 难度;
  // Rounded down to a whole step: 137 floors give 135 at difficulty 1 and 130 at difficulty 2.
  询问跳过(昨日最高闯关数() / 间隔 * 间隔);
}

void 血战C::询问跳过(int 关数) const {
  panel("跳过昨日关卡页面").show();
  text("T跳过关卡").set("从{}开始挑战", 关数);
}

void 血战C::跳过关卡开启血战返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  auto 新进度 = 进度;
  新进度.读取开局(reply, true);
  // The rewards lie between the two blocks of the run, so they are read here in their turn and
  // shown only after the run is entered.
  血战奖励list = 解析返回字节工具::通用奖励list返回处理(reply);
  新进度.读取批量加强(reply);

  进入血战(std::move(新进度));
  弹出血战奖励();
}

void 血战C::开局之后() {
  每日任务Data::做任务(爬塔任务);
  panel("难度选择").hide();
}

void 血战C::血战战斗方法(int 倍数) {
  if (阵容数据::获取当前上阵人数() < 1) return toast("还未上阵灵兽！");
  爬塔基类::血战战斗方法(倍数);
}

void 血战C::过关之后() {
  text("T提示1").set("再打{}关可加强属性", 进度.距下一个(3));
  text("T提示2").set("再打{}关结算奖励", 进度.距下一个(5));
  // 当前关数 is the next battle's floor, so 300 means that floor 299 is cleared.
  if (进度.当前关数 <= 最后一关) return;
  panel("血战通关页面").show();
  text("T通关得星").set(进度.当前得星);
  向服务器读取血战信息();
}

void 血战C::确认通关() {
  进度.清空本轮();
  panel("血战通关页面").hide();
  panel("加强属性页面").hide();
  刷新页面数据();
}

void 血战C::广告看完返回() {
  奖励C::看完广告接口(加次数广告, 0, [this](Reply reply) { 广告确认接口返回(std::move(reply)); });
}

void 血战C::广告确认接口返回(Reply reply) {
  奖励C::领取岚誉点(reply);
  panel("增加次数页面").hide();
  数据填充();
}

void 血战C::初始化本周排行榜页面() {
  const int 今日 = QRTM::数学工具::获取当前DateTime().day();
  // The day is stored only when the load succeeds, so a failed one is tried again at the next
  // opening. The empty first value equals no day and forces a load.
  if (排行榜读取日 != 今日 && GameMainData::血战排行榜初始化数据()) 排行榜读取日 = 今日;
  panel("排行榜页面").show();
  list().刷新页面_刷新翻页();
  text("T我的闯关").set(昨日最高闯关数());
  text("T我的排名").set(血战Data::昨日排行);
}

void 血战C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  if (操作序号 != 0) return;
  const auto 行 = GameMainData::行<血战排行榜数据>(ID);
  通用阵容详情Data::查看门派(行->门派名字, 行->门派ID);
}
