// The main page's red dots.
#include <array>

#include "activities/hub/hub_store.h"
#include "activities/login_reward/login_reward_screen.h"
#include "activities/tasks/task_store.h"
#include "core/net/gateway.h"
#include "core/ui/player_facts.h"
#include "core/ui/source_registry.h"
#include "core/util/math_tools.h"
#include "disciples/disciple_store.h"
#include "engine/log.h"
#include "lists/task_source.h"
#include "monetisation/funds/fund_screens.h"
#include "shell/home/home_screen.h"

namespace {

constexpr int 传书数据编号 = 7701;
constexpr std::int64_t 读取间隔 = 120;

// In the order of the server's flags.
constexpr std::array 服务器红点{"签到红点", "任务红点", "成就红点", "主线副本红点", "奇遇红点"};

std::int64_t 现在() { return QRTM::数学工具::获取系统时间戳(); }

}  // namespace

// The page opens through this, so a dot whose reply comes back short must cost that dot alone, not the page.
void 主页面C::刷新界面红点(bool 强制刷新) {
  engine::guarded("传书红点", [this] { 刷新传书红点(); });
  engine::guarded("基金红点", [this] { 刷新基金红点(); });
  // The task dot is the server's, but asking the rows for theirs is how 做任务 learns which tasks are still open.
  玩家状况::红点亮着(每日任务数据::编号);
  if (强制刷新 || std::exchange(每日任务Data::进行了还没有完成的任务, false)) {
    engine::guarded("主页红点", [this] { 读取主页红点信息(); });
  } else if (现在() - 上次读取主页红点时间戳 > 读取间隔) {
    engine::guarded("主页红点", [this] { 读取主页红点信息(); });
    上次读取主页红点时间戳 = 现在();
  }
}

void 主页面C::读取主页红点信息() {
  auto reply = 服务器请求C::提交byte(Frame(103, 70).u8(0));
  if (!回复成功(reply, 静默)) return;
  const auto 标志 = reply.list(engine::count(服务器红点), &Reply::u8);
  for (int i = 0; i < engine::count(服务器红点); ++i) panel(服务器红点.at(i)).show(标志.at(i) == 1);
}

// Not while the letters are open: a re-read would put the claimed letter last and bring the news back unread, under
// the player's finger. The next refresh once they have closed makes up for it.
void 主页面C::传书定时加载() {
  if (现在() - 上次读取传书时间戳 <= 读取间隔 || UIManager::instance->页面显示中("传书")) return;
  GameMainData::传书初始化数据();
  上次读取传书时间戳 = 现在();
}

void 主页面C::刷新传书红点() {
  传书定时加载();
  panel("传书红点").show(玩家状况::红点亮着(传书数据编号));
}

void 主页面C::刷新基金红点() { button("基金").child("红点").show(基金C::是否有未领取的奖励()); }

void 主页面C::刷新背包红点() { panel("背包分页红点").show(新弟子数据C::是否有红点()); }

void 主页面C::刷新奇遇红点() { panel("奇遇红点").show(奇遇状态::有红点()); }

void 主页面C::刷新联盟红点(bool state) { button("联盟").child("红点").show(state); }

void 主页面C::开关登录领奖活动(bool state) {
  const auto 按钮 = button("登录领奖活动");
  按钮.show(state);
  if (!state) return;
  // Once a run; a read that failed is tried again at the next switch.
  if (!登录领奖活动C::主页面读取过了) 登录领奖活动C::主页面读取过了 = 登录领奖活动C::读取登录活动信息接口();
  按钮.child("红点").show(登录领奖活动C::今日奖励未领取());
}
