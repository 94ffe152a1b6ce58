/*
 * Adds to the shared climb what belongs to the event tower: skipping floors, buying attempts,
 * leaderboards, achievements and the list of servers. 开启血战方法 decides whether a run starts at once,
 * or whether attempts or a skip are offered first. A skip is confirmed after an advertisement, and
 * its reply opens the run on a higher floor with a batch of bonuses to choose. 历史最高闯关数 is shared
 * beyond this screen; it is set from the server's information and raised after wins.
 */
#include "campaign/tower/event_tower_screen.h"

#include <algorithm>

#include "activities/activity_registry.h"
#include "campaign/tower/tower_table.h"
#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/ui/paged_list.h"
#include "core/ui/source_registry.h"
#include "data/disciple_table.h"
#include "engine/markup.h"
#include "lists/tower/tower_achievement_source.h"
#include "monetisation/ads/rewarded_ads.h"
#include "shell/face/avatar.h"

using fmt::format;
using 服务器请求C::提交byte;
using 血战Data::历史最高闯关数;

namespace {

constexpr int 跳过间隔 = 50, 跳过广告 = 14;
const std::vector<std::string> 三榜{"地榜", "天榜", "全服榜"};

血战Data::血战排行榜 读取名次(Reply& reply) {
  // The braces fix the reading order from left to right, and the avatar bytes and the server
  // number follow in the reply.
  血战Data::血战排行榜 名次{reply.text8(), reply.u8(), reply.i16(), reply.u8()};
  for (int& 值 : 名次.头像数据) 值 = reply.u8();
  名次.区服 = reply.u8();
  return 名次;
}

void 填充名次(const Node& 行, int 排名, const 血战Data::血战排行榜& 名次, bool 显示难度) {
  行.text("排名").set(排名);
  行.text("门派名字").set(engine::literal(名次.门派名字));
  行.text("区").set("({}区)", 名次.区服);
  行.text("最高闯关数").set("最高层数:{}", 名次.最高闯关数);
  行.text("最高得星").set("最高得星:{}", 名次.最高得星);
  行.descendant("玩家头像").get<玩家头像C>().设置头像数据(名次.头像数据);
  if (显示难度 && (名次.难度 == 1 || 名次.难度 == 2)) 行.text("难度").set(名次.难度 == 1 ? "(壹)" : "(贰)");
}

}  // namespace

void 活动血战C::点击按钮(Button btn) {
  爬塔基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "看广告跳过关卡按钮") 奖励C::调用奖励([this] { 跳过关卡广告看完返回(); }, 跳过广告);
  else if (name == "增加次数按钮") 增加血战次数接口();
  else if (name == "查看排行榜按钮") 初始化本周排行榜页面();
  else if (name == "查看地榜按钮") 切换榜(三榜, "地榜");
  else if (name == "查看天榜按钮") 切换榜(三榜, "天榜");
  else if (name == "查看全服榜按钮") 切换榜(三榜, "全服榜");
  else if (name == "成就按钮") 初始化成就页面();
  else if (name == "关闭成就按钮") panel("成就页面").hide();
  else if (name == "查看参赛服务器") 展示参赛服务器();
  else if (name == "锁妖塔商店") panel("锁妖塔积分商店面板").show();
}

void 活动血战C::血战信息返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return;
  接收血战信息(reply, false);
  历史最高闯关数 = 进度.往日最高闯关数;
}

void 活动血战C::显示本关() const {
  text("T当前关卡").set("第{}层", 进度.当前关数);
  for (const int 倍数 : {3, 2, 1}) {
    text(format("怪namex{}", 倍数)).set(GameConfig::get弟子元Data(进度.对手.首位弟子(倍数)).名字);
    text(format("出战人数x{}", 倍数)).set("敌出战:{}", 进度.对手.怪队人数.at(倍数 - 1));
  }
}

std::string 活动血战C::已闯过文字() const { return format("已突破 {} 层", 进度.当前关数); }
std::string 活动血战C::失败文字() const { return format("本次战斗结束，您的弟子突破{}层。", 进度.当前关数); }

void 活动血战C::过关之后() {
  text("T提示1").set("再突破{}层可加强属性", 进度.距下一个(3));
  // Kept up to date locally, so that the next offer to skip counts floors won since the last read.
  历史最高闯关数 = std::max(历史最高闯关数, 进度.今日最高闯关数);
}

void 活动血战C::开启血战方法() {
  if (活动工具C::昨天是否有跨服血战活动) return toast("活动已结束,请下次再来挑战!");
  if (进度.已守卫次数 >= 进度.守卫次数上限) {
    // A limit of 2 or less can still be raised through the panel; above that the day is over.
    return 进度.守卫次数上限 <= 2 ? panel("增加次数页面").show() : toast("今日守卫次数已用完!");
  }
  // Skipping needs the same difficulty as yesterday and a best of at least 50 floors. Otherwise
  // the run opens at difficulty 1.
  if (进度.今日挑战难度 != 进度.昨日挑战难度 || 历史最高闯关数 < 跳过间隔) return 开启血战接口(1);
  panel("跳过昨日关卡页面").show();
  // Integer division rounds down to a multiple of 50: a best of 137 gives 137 / 50 * 50 = 100.
  text("T跳过关卡").set("从{}层开始突破", 历史最高闯关数 / 跳过间隔 * 跳过间隔);
}

void 活动血战C::跳过关卡广告看完返回() {
  奖励C::看完广告接口(跳过广告, 进度.今日挑战难度, [this](Reply reply) { 跳过关卡开启血战返回处理(std::move(reply)); });
}

void 活动血战C::跳过关卡开启血战返回处理(Reply reply) {
  auto 新进度 = 进度;
  // The start with its floor and stars, the batch and the advertisement's points lie in this order
  // in the reply, so the three reads cannot be swapped.
  新进度.读取开局(reply, true);
  新进度.读取批量加强(reply);
  奖励C::领取岚誉点(reply);
  进入血战(std::move(新进度));
}

void 活动血战C::增加血战次数接口() {
  if (!回复成功(提交byte(Frame(255, 214).u8(0)), "网络波动,增加挑战次数未成功,请稍后重试!")) return;
  ++进度.守卫次数上限;
  panel("增加次数页面").hide();
  刷新页面数据();
}

void 活动血战C::初始化本周排行榜页面() {
  panel("排行榜页面").show();
  查询排行榜("地榜", 205);
  查询排行榜("天榜", 206);
  查询排行榜("全服榜", 213);
  切换榜(三榜, "地榜");
}

void 活动血战C::查询排行榜(const std::string& 榜, int 子命令) const {
  auto reply = 提交byte(Frame(255, 子命令).u8(0));
  if (!回复成功(reply, 静默)) return;
  const auto 各名次 = reply.list(reply.u8(), 读取名次);

  // Old rows are removed after the new ones have been read, so a refused query leaves the board as
  // it was.
  const auto 父物体 = panel(榜 + "父物体");
  父物体.destroyChildren();
  for (int 排名 = 1; const auto& 名次 : 各名次) {
    const auto 行 = node().descendant("名次模板").clone(父物体);
    行.setName("名次");
    行.show();
    填充名次(行, 排名++, 名次, 榜 != "全服榜");
  }
}

void 活动血战C::初始化成就页面() {
  需要读取成就.refresh(GameMainData::锁妖塔成就奖励初始化数据);
  panel("成就页面").show();
  list("成就奖励列表").刷新页面();
}

void 活动血战C::操作数据源单行(int ID, int 操作序号) {
  列表选中唯一ID = ID;
  if (操作序号 != 0) return;
  const auto 成就 = GameMainData::行<锁妖塔成就奖励>(ID);
  if (成就->领取情况 == 1) return toast("奖励已经领取过啦");
  if (!成就->领取开关()) return toast("该成就还未达成");

  if (!领取奖励(Frame(255, 242).i16(成就->目标层数()).u8(0))) return;
  // Marked locally, so the list can be redrawn as claimed without asking the server again.
  成就->领取情况 = 1;
  list("成就奖励列表").刷新页面();
}

void 活动血战C::展示参赛服务器() {
  if (展示动画中) return;
  展示动画中 = true;
  const auto 面板 = panel("参赛服务器面板");
  // Toggles the panel. Closing leaves it shown at width 0, so the scale has to be tested as well
  // as visibility.
  const float 宽 = 面板.shown() && 面板.scale().x > 0 ? 0 : 1;
  面板.setScale({1 - 宽, 1});
  面板.show();
  面板.scaleTo({宽, 1}, engine::Seconds(0.2)).onEnd([this] { 展示动画中 = false; });
}
