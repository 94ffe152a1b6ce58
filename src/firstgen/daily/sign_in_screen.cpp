/*
 * Draws the sign-in calendar and turns presses into calls on the manager, which holds the calendar
 * itself. Opening lets the manager renew the calendar before anything is drawn from it. One button
 * serves both signing and making up: its label and two flags record what it offers, and a press
 * acts on them and then works them out again.
 */
#include "firstgen/daily/sign_in_screen.h"

#include <fmt/core.h>

#include "core/util/notifications.h"
#include "firstgen/daily/sign_in.h"

namespace {

using M = 签到管理器;

std::string 格名(const char* 前缀, int i) { return fmt::format("{}{}", 前缀, i); }

}  // namespace

void 签到UIBaseNew::created() {
  UIBase::created();
  for (int i = 0; i < M::天数; ++i) {
    T签到数字.at(i) = text(格名("TEXT_签到数字", i));
    T已签显示.at(i) = text(格名("TEXT_已签显示", i));
  }
  T总共签到次数 = text("TEXT_总共签到次数");
  for (int i = 0; i < static_cast<int>(BTN累积奖励.size()); ++i) BTN累积奖励.at(i) = button(格名("BTN_累积奖励", i));
}

void 签到UIBaseNew::初始化() {
  UIBase::初始化();
  M::判断是否重置();
  刷新按钮();
  刷新签到列表();
  刷新签到次数();
  刷新累积签到();
  绑定BTN累积奖励();
}

void 签到UIBaseNew::设置签到按钮(const char* 文字, bool 可按) {
  const auto btn = button("BTN_签到");
  // The tint changes the look alone; 点击按钮 turns away a press by the flags.
  btn.image().setTint(可按 ? engine::Color::white : engine::Color::grey);
  btn.setLabel(文字);
  签到按钮文字 = 文字;
}

void 签到UIBaseNew::刷新按钮() {
  // Cleared first because the early return below skips the make-up test. Today's signing takes
  // precedence, so no make-up is offered while today is unsigned.
  是否可补签 = false;
  是否可签到 = M::返回当前是否可签到();
  if (是否可签到) return 设置签到按钮("签到", true);
  是否可补签 = M::判断是否可补签();
  if (是否可补签) 设置签到按钮("补签", true);
  else 设置签到按钮("签到", false);
}

void 签到UIBaseNew::刷新签到列表() {
  const auto& 日历 = M::返回是否签到数组();
  for (int i = 0; i < M::天数; ++i) {
    const bool 已签 = 日历.at(i) && 日历.at(i)->是否签到;
    T已签显示.at(i).show(已签);
    const auto& 数字 = T签到数字.at(i);
    数字.show(!已签);
    if (!已签 && 日历.at(i)) 数字.set(日历.at(i)->次数);
  }
}

void 签到UIBaseNew::刷新签到次数() { T总共签到次数.set(M::返回签到总次数()); }

void 签到UIBaseNew::刷新累积签到() {
  const auto& 宝箱 = M::Get累积签到数据List();
  // Chest i belongs to button i. The manager's table sets the count, and .at throws if it outgrows
  // the five buttons.
  for (int i = 0; i < static_cast<int>(宝箱.size()); ++i) {
    const auto& 箱 = *宝箱.at(i);
    BTN累积奖励.at(i).setLabel(箱.是否领取 ? "已领取" : 箱.是否满足条件 ? "可领取" : "未满足");
  }
}

// Bound afresh at every opening, in place of what was bound before.
void 签到UIBaseNew::绑定BTN累积奖励() {
  for (int i = 0; i < static_cast<int>(M::Get累积签到数据List().size()); ++i)
    BTN累积奖励.at(i).setOnClick([this, i] { 点击领取累积奖励(i); });
}

void 签到UIBaseNew::点击领取累积奖励(int i) {
  M::领取累积签到(i);
  刷新累积签到();
}

void 签到UIBaseNew::签到() {
  M::签到();
  notify("首页刷新");
}

void 签到UIBaseNew::补签() {
  M::补签();
  notify("首页刷新");
}

void 签到UIBaseNew::点击按钮(engine::Button btn) {
  if (btn.name() == "BTN_签到") {
    if (签到按钮文字 == "补签" && 是否可补签) 补签();
    else if (签到按钮文字 == "签到" && 是否可签到) 签到();
    // Refreshed after the action so that the next press sees the new state: once today is signed,
    // the same button may offer a make-up.
    刷新按钮();
    刷新签到列表();
    刷新签到次数();
    刷新累积签到();
  }
  UIBase::点击按钮(btn);
}
