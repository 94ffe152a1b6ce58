// How the tavern tells what a drink has brought.

#include "core/ui/quality_icon.h"
#include "data/game_config.h"
#include "disciples/tavern/tavern_screen.h"
#include "shell/player/resources.h"

using namespace 酒楼数据;
using engine::Routine;

namespace {

constexpr int 转化所需VIP = 12;

// The caller awaits the job; a skipped animation has none.
engine::Job 打字(const engine::Text& 文本, const std::string& 内容, float 比例 = 1) {
  // At a time of 1 and a ratio of 0.5 the text takes half a second; at 0 it appears at once and an
  // empty job is returned.
  if (GameConfig::抽卡时间 > 0) return 文本.typewrite(内容, engine::Seconds(GameConfig::抽卡时间 * 比例));
  文本.set(内容);
  return {};
}

std::string 开场白(const 结果& 所得) {
  return 所得.是否抽的是魂魄 ? "抽到了弟子的魂魄" : "“宗主，久仰“角落一人微微笑道。定睛望去，那人正是——";
}

std::string 名字行(const 结果& 所得) {
  const auto 名字 = GameConfig::获取弟子元数据_名字带颜色(所得.抽中的弟子ID), 品级 = 酒楼品级文字(所得.抽中的弟子ID);
  return 所得.是否抽的是魂魄 ? fmt::format("{}魂魄{}*{}", 名字, 品级, 所得.本次出的魂魄数量()) : 名字 + 品级;
}

std::string 活动魂魄行(const 结果& 所得) {
  return fmt::format("{}弟子魂魄(甲)*{}", GameConfig::获取弟子元数据_名字带颜色(所得.抽中的活动魂魄ID),
                     所得.抽中的活动魂魄数量);
}

}  // namespace

// A draw without a result changes nothing. Otherwise 所得 is stored before the routine starts, since
// the routine reads it from the member, and 讲述 keeps the handle for cancelling. 小酌 leaves the
// activity flag as it was.
void 酒楼C::饮酒点击(酒& 酒_) {
  const auto 新所得 = 饮酒(酒_);
  if (!新所得) return;
  所得 = *新所得;
  if (&酒_ != &小酌) 是否有活动 = 所得.是否有活动;
  刷新令牌数量();
  刷新小酌痛饮豪饮次数();
  讲述 = start(抽卡结果());
}

Routine 酒楼C::抽卡结果() {
  const auto 提示版 = 部分("抽卡提示版");  // Built the first time.
  控件("关闭按钮").hide();
  控件("万能按钮").hide();
  抽卡格::收起(控件("来客"));
  for (const auto* 文本 : {"T抽卡结果信息", "T抽到的英雄name", "T活动抽卡结果"}) text(文本).set("");
  提示版.show();
  co_await 打字(text("T抽卡结果信息"), 开场白(所得));

  // Conversion is offered for souls of grade 甲 from VIP 12 on.
  控件("万能按钮").show(所得.是否抽的是魂魄 && 所得.是否抽的是甲 && 资源管理器::Vip等级 >= 转化所需VIP);
  控件("来客图").get<通用品质图显示>().初始化(通用品质图显示::弟子, 所得.抽中的弟子ID);
  抽卡格::现身(控件("来客"), 1);
  co_await 打字(text("T抽到的英雄name"), 名字行(所得), 0.5f);

  if (所得.抽中的活动魂魄ID > 0) {
    控件("活动提示板").show();
    co_await 打字(text("T活动抽卡结果"), 活动魂魄行(所得));
  }
  // The close button was hidden at the start and returns once the whole result has been told.
  控件("关闭按钮").show();
}

void 酒楼C::点击转化为万能魂魄按钮() {
  // A failed conversion leaves the result open.
  if (转化万能魂魄发送服务器请求(所得.抽中的弟子ID)) 点击奖励关闭按钮();
}

void 酒楼C::点击奖励关闭按钮() {
  // Stopped first, or the routine could go on to show controls that are hidden here.
  讲述.cancel();
  // 部分() would build a missing panel just to hide it.
  if (已建("抽卡提示版")) {
    部分("抽卡提示版").hide();
    控件("活动提示板").hide();
  }
  // Emptying 所得 applies the new level once, however often this is called, and holds it back until
  // the result is closed.
  const int 门派新等级 = std::exchange(所得, {}).门派新等级;
  if (门派新等级 > 资源管理器::等级) 资源管理器::更新门派等级(门派新等级);
}

Routine 酒楼C::十连抽动画() {
  const auto 十连抽容器 = 控件("十连抽容器").children();
  for (const auto& 格 : 十连抽容器) {
    co_await 间隔;
    抽卡格::现身(格, 1);
  }
  // Restores the normal pace, so a changed interval ends with this run.
  间隔 = 抽卡格::正常间隔;
}
