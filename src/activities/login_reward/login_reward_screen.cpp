/*
 * Reads the event's days, lists one row for each, and claims today's reward or makes up a missed
 * one. 数据填充 reads the static state and then rebuilds the rows from it, even when the read fails. A
 * press on a row goes to 领取奖励方法, which either sends the claim or opens the confirmation panel,
 * whose button leads on to the make-up request. Both replies end in 标记已领取, which changes the flag
 * and that one row without a rebuild.
 */
#include "activities/login_reward/login_reward_screen.h"

#include "core/net/answer.h"
#include "core/net/gateway.h"
#include "core/rewards/reward_cell.h"
#include "core/rewards/reward_data.h"
#include "core/util/scene_tools.h"
#include "shell/player/resources.h"

namespace {

// "甲5个、乙2个"; a manual is named with its bonus kind, and is one.
std::string 奖励描述(const 奖励列表& 奖励list) {
  std::string 描述;
  for (const auto& 奖励 : 奖励list) {
    if (!描述.empty()) 描述 += "、";
    描述 += fmt::format("{}{}个", 奖励Data::名字(奖励), 奖励格::数量(奖励));
  }
  return 描述;
}

engine::Button 行按钮(const Node& 行) { return 行.child(2).button(); }

}  // namespace

bool 登录领奖活动C::读取登录活动信息接口() {
  return 读取登录活动返回处理(服务器请求C::提交byte(Frame(255, 115).u8(0)));
}

bool 登录领奖活动C::读取登录活动返回处理(Reply reply) {
  if (!回复成功(reply, 网络波动提示, 静默)) return false;
  // The reply holds the day count, today's position, one flag for each day and then one reward
  // list for each day, so the reads must keep this order.
  const int 天数 = reply.u8();
  const int 今天 = reply.u8();
  std::vector<int> 情况;
  for (int i = 0; i < 天数; ++i) 情况.push_back(reply.u8());
  std::vector<登录领奖活动Data> 各天;
  for (int i = 1; i <= 天数; ++i) 各天.push_back({i, 解析返回字节工具::通用奖励list返回处理(reply)});

  // The static state is replaced only here, after the whole reply is read, which keeps 领取情况 and
  // 活动list the same length.
  活动持续天数 = 天数;
  活动第几天 = 今天;
  领取情况 = std::move(情况);
  活动list = std::move(各天);
  return true;
}

bool 登录领奖活动C::今日奖励未领取() {
  // The range check covers both the empty list before a first read and a today that lies past the
  // event's last day.
  return 活动第几天 >= 0 && 活动第几天 < engine::count(领取情况) && 领取情况.at(活动第几天) == 0;
}

void 登录领奖活动C::数据填充() {
  读取登录活动信息接口();
  初始化页面();
}

void 登录领奖活动C::点击按钮(Button btn) {
  UI基类::点击按钮(btn);
  const auto name = btn.name();
  if (name == "确认补领按钮") 补领奖励方法();
  else if (name == "取消补领按钮") panel("确认补签页面").hide();
  else if (name == "关闭奖励展示页面") panel("奖励展示页面").hide();
}

void 登录领奖活动C::初始化页面() {
  const auto 父物体 = panel("奖励父物体");
  UITool::清空子物体(父物体);
  各行.clear();
  for (int 序号 = 0; 序号 < engine::count(活动list); ++序号) {
    const auto 行 = 各行.emplace_back(panel("奖励预制体").clone(父物体));
    行.setName(fmt::format("第{}天", 序号 + 1));
    行.show();
    填充行(行, 序号);
  }
}

void 登录领奖活动C::填充行(const Node& 行, int 序号) {
  const auto& 此日 = 活动list.at(序号);
  行.text("描述").set(奖励描述(此日.奖励list));
  // A one-day event shows no day number. Otherwise the label counts from 1, while 序号 and the
  // static 活动第几天 count from 0.
  行.text("天数").set(活动持续天数 == 1 ? "" : fmt::format("第{}天", 此日.活动第几天));

  const auto 按钮 = 行按钮(行);
  按钮.show(序号 <= 活动第几天);
  // A later day's button stays hidden and gets no click handler, so 领取奖励方法 is reached only for
  // today and earlier days.
  if (序号 > 活动第几天) return;
  const bool 已领 = 领取情况.at(序号) == 1;
  按钮.child(0).text().set(已领 ? "已领取" : 序号 < 活动第几天 ? "补领" : "领取");
  按钮.setLook("plain", 已领);
  按钮.setLook("quiet", 序号 < 活动第几天);
  按钮.setOnClick([this, 按钮, 序号] {
    UI基类::点击按钮(按钮);
    领取奖励方法(序号);
  });
}

void 登录领奖活动C::领取奖励方法(int 序号) {
  if (领取情况.at(序号) == 1) return toast("奖励已经领取过了");
  // With today at 3, row 3 is claimed at once, while row 1 opens the confirmation panel.
  if (序号 >= 活动第几天) return 领取奖励接口(序号);
  panel("确认补签页面").show();
  // The confirm button carries no row number, so the day is remembered here for 补领奖励方法.
  补领序号 = 序号;
}

void 登录领奖活动C::领取奖励接口(int 序号) {
  const auto reply = 服务器请求C::提交byte(Frame(255, 116).u8(序号));
  if (!有回复(reply, 领取失败提示)) return;
  领取奖励返回处理(reply);
}

bool 登录领奖活动C::领取奖励返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  // The day is taken from the reply, not from the press that sent the request.
  const int 序号 = reply.u8();
  领取情况.at(序号);  // A day that the event lacks changes nothing.
  领取奖励(reply);

  toast("领取成功!");
  标记已领取(序号);
  return true;
}

void 登录领奖活动C::补领奖励方法() {
  if (领取情况.at(补领序号) == 1) return toast("奖励已经领取过了");
  if (!资源管理器::判断金叶子与元宝是否满足(补领花费)) return toast("灵石不足");
  补领奖励接口();
}

void 登录领奖活动C::补领奖励接口() {
  const auto reply = 服务器请求C::提交byte(Frame(255, 117).u8(补领序号));
  if (!有回复(reply, 领取失败提示)) return;
  补领奖励返回处理(reply);
}

bool 登录领奖活动C::补领奖励返回处理(Reply reply) {
  if (!回复成功(reply, 静默)) return false;
  const int 序号 = reply.u8();
  const auto 奖励 = 解析返回字节工具::通用奖励list返回处理(reply);
  // These two are passed on as new balances, so 补领花费 is not subtracted here.
  const int 元宝 = reply.i32();
  const int 金叶子 = reply.i32();
  领取情况.at(序号);

  toast("领取成功!");
  panel("确认补签页面").hide();
  标记已领取(序号);
  UIManager::instance->通用奖励弹出(奖励);
  资源管理器::更新元宝(元宝);
  资源管理器::更新金叶子(金叶子);
  return true;
}

void 登录领奖活动C::标记已领取(int 序号) {
  领取情况.at(序号) = 1;
  // The static state can be read again without this screen rebuilding its rows, so a valid day may
  // have no row.
  if (序号 >= engine::count(各行)) return;
  const auto 按钮 = 行按钮(各行.at(序号));
  按钮.child(0).text().set("已领取");
  按钮.setLook("plain", true);
  // The row is not rebuilt after a claim, so its old click handler has to be removed here.
  按钮.removeListeners(engine::Touch::Click);
}
