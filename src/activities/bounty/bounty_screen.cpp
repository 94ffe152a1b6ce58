/*
 * Shows the bounty's four rewards, counts down to its end and lets the player claim the next one.
 * Filling the page reads progress and end time from the server, then redraws from 侠客行数据 whether or
 * not the reading succeeded. A claim checks the number of beasts locally before it asks the
 * server.
 */
#include "activities/bounty/bounty_screen.h"

#include "activities/activity_registry.h"
#include "activities/bounty/bounty_store.h"
#include "activities/hub/hub_store.h"
#include "core/rewards/reward_data.h"
#include "core/ui/quality_icon.h"
#include "core/util/math_tools.h"
#include "details/art_detail.h"
#include "disciples/disciple_store.h"
#include "shell/chat/world_chat.h"

using namespace 侠客行数据;

namespace {

constexpr std::int64_t 一天 = 86400;

int 金色灵兽数() { return 新弟子数据C::get已抽出甲弟子数量(); }

}  // namespace

void 侠客行C::数据填充() {
  向服务器读取资源信息();
  // The list is static, so it is filled once and outlives the screen. The redraw reads indexes 0
  // to 3 from it. Claims pay out from GameConfig::侠客行奖励List instead, so the two lists must agree.
  if (侠客行奖励List.empty()) {
    侠客行奖励List = {
        {奖励类型::道具, 3, 500}, {奖励类型::武功, 1, 1}, {奖励类型::武功, 6, 1}, {奖励类型::武功, 11, 1}};
  }
  刷新页面数据();
  刷新倒计时();
}

void 侠客行C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "领赏按钮") 领赏方法();
  else if (name == "奖励1") 查看奖励详情方法(0);
  else if (name == "奖励2") 查看奖励详情方法(1);
  else if (name == "奖励3") 查看奖励详情方法(2);
  else if (name == "奖励4") 查看奖励详情方法(3);
}

void 侠客行C::fixedStep() {
  if (node().shown()) 刷新倒计时();
}

void 侠客行C::刷新页面数据() const {
  for (int i = 0; i < 奖励数; ++i) {
    const auto& 奖励 = 侠客行奖励List.at(i);
    panel(fmt::format("当前进度选中{}", i)).hide();
    text(fmt::format("T奖励{}", i + 1))
        .set("{} {}{}", 奖励Data::根据类型id获取name(奖励.奖励类型, 奖励.奖励id, 0), 奖励.奖励num, i >= 1 ? "本" : "");
    panel(fmt::format("已领取{}", i)).show(i < 侠客行进度);
  }
  // Starts at 1 because the first reward is an item, and this icon call draws a 武功.
  for (int i = 1; i < 奖励数; ++i) {
    button(fmt::format("奖励{}", i + 1))
        .child("品质图")
        .get<通用品质图显示>()
        .初始化(通用品质图显示::武功, 侠客行奖励List.at(i).奖励id);
  }

  // Must return before the lookup below, where an index of 4 would make at() throw.
  if (侠客行进度 >= 奖励数) {
    text("T领赏要求").set("");
    button("领赏按钮").hide();
    return;
  }
  const int 要求 = 侠客行要求.at(侠客行进度), 拥有 = 金色灵兽数();
  // A new bounty starts afresh after one that was claimed in full.
  button("领赏按钮").show();
  panel(fmt::format("当前进度选中{}", 侠客行进度)).show();
  // With 1 beast owned and 3 required, the text adds that 2 are missing.
  const auto 还少 = 拥有 < 要求 ? fmt::format("（还少{}名）", 要求 - 拥有) : "";
  text("T领赏要求").set("拥有{}名金色灵兽即可领赏{}", 要求, 还少);
}

void 侠客行C::查看奖励详情方法(int index) const {
  const auto& 奖励 = 侠客行奖励List.at(index);
  if (奖励.奖励类型 == static_cast<int>(奖励类型::装备)) {
    UIManager::instance->OpenUI_不关闭其他UI("通用装备详情", std::to_string(奖励.奖励id));
  } else if (奖励.奖励类型 == static_cast<int>(奖励类型::武功)) {
    查看武功详情C::查看图鉴(奖励.奖励id);
  }
}

void 侠客行C::领赏方法() {
  if (侠客行进度 >= 奖励数) return toast("所有奖励都已领取");
  const int 要求 = 侠客行要求.at(侠客行进度), 拥有 = 金色灵兽数();
  if (拥有 < 要求) return toast("再捕捉{}名金色灵兽就能领奖啦!", 要求 - 拥有);
  if (!领赏接口()) return;

  刷新页面数据();
  // The red dot stays while another reward is already earned: with 3 beasts and two rewards
  // claimed, the third is still open.
  if (!可领下一个()) 奇遇状态::熄灭红点(奇遇状态::仙岛红点);
}

void 侠客行C::刷新倒计时() {
  const std::int64_t 剩余 = 活动结束时间戳 - QRTM::数学工具::获取系统时间戳();
  if (剩余 < 1) return text("T离开倒计时").set("活动已结束");

  const int 天 = static_cast<int>(剩余 / 一天);
  // On the last day 天 is 0 while the stored value starts at -1, so this branch runs once and not
  // at every step.
  if (剩余 < 一天 && 天 != 活动工具C::侠客行剩余天数) {
    活动工具C::侠客行剩余天数 = 天;
    if (世界消息C::instance) 世界消息C::instance->添加侠客行提醒();
  }
  const int 余 = static_cast<int>(剩余 % 一天);
  活动剩余天 = 天;
  活动剩余小时 = 余 / 3600;
  活动剩余分钟 = 余 % 3600 / 60;
  活动剩余秒 = 余 % 60;
  text("T离开倒计时").set("{}天{}小时{}分{}秒", 活动剩余天, 活动剩余小时, 活动剩余分钟, 活动剩余秒);
}
