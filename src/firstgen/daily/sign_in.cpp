/*
 * Keeps the sign-in calendar, its make-ups and its chests in static state that the methods share.
 * 判断是否重置 has to build the calendar before a signing can find its day. Signing or making up a day
 * pays that day's drop and then marks the chests that the new total reaches, while claiming a
 * chest is a separate step.
 */
#include "firstgen/daily/sign_in.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "core/util/time_tools.h"
#include "firstgen/drops/drop_manager.h"

namespace {

struct 宝箱 {
  int 满足次数;
  const char* 奖励;
};
constexpr std::array<宝箱, 5> 宝箱表{{
    {2, "累积签到奖励0"},
    {5, "累积签到奖励1"},
    {10, "累积签到奖励2"},
    {17, "累积签到奖励3"},
    {26, "累积签到奖励4"},
}};

// Positive for a day gone by, 0 for today and negative for a day to come.
int 离今天(const 签到data& 天) { return 时间管理脚本::DateDiff(天.签到时间, engine::calendar::now()); }

void 发放(const std::string& 事件) { 掉落管理器::instance->通用掉落方法(事件, true); }

}  // namespace

void 签到管理器::签到奖励初始化() {
  for (int i = 0; i < 天数; ++i) 签到奖励.at(i) = fmt::format("签到奖励{}", i);
}

void 签到管理器::重置是否签到数组() {
  const auto now = engine::calendar::now();
  for (int i = 0; i < 天数; ++i)
    签到List.at(i) = std::make_shared<签到data>(签到data{i + 1, now + std::chrono::days(i), false});
}

void 签到管理器::累积签到数据初始化() {
  累积签到数据List.clear();
  for (const auto& 箱 : 宝箱表)
    累积签到数据List.push_back(std::make_shared<累积签到data>(累积签到data{箱.满足次数, false, false, 箱.奖励}));
}

// Nothing builds a calendar before the account is made in this run, so the first opening starts one from today.
void 签到管理器::判断是否重置() {
  const auto& 末日 = 签到List.back();
  // The last entry is 29 days after the first: a calendar begun on the 1st is kept through the
  // 30th and replaced on the 31st.
  if (末日 && 离今天(*末日) <= 0 && !累积签到数据List.empty()) return;
  重置是否签到数组();
  累积签到数据初始化();
}

int 签到管理器::今日序号() {
  for (int i = 0; i < 天数; ++i)
    if (签到List.at(i) && 离今天(*签到List.at(i)) == 0) return i;
  return -1;
}

int 签到管理器::可补签序号() {
  for (int i = 0; i < 天数; ++i) {
    const auto& 天 = 签到List.at(i);
    // Entries run in date order, so the search stops at today and finds the oldest missed day
    // first.
    if (!天 || 离今天(*天) == 0) return -1;
    if (!天->是否签到) return i;
  }
  return -1;
}

bool 签到管理器::返回当前是否可签到() {
  const int i = 今日序号();
  return i >= 0 && !签到List.at(i)->是否签到;
}

bool 签到管理器::判断是否可补签() { return 补签次数 < Max补签次数 && 可补签序号() >= 0; }

// Does not test whether today is already signed; callers ask 返回当前是否可签到 first.
void 签到管理器::签到() {
  const int i = 今日序号();
  if (i < 0) return;
  签到List.at(i)->是否签到 = true;
  发放(签到奖励.at(i));
  更新累积签到数据List();
}

// Pays the missed day's own reward, not today's. The limit is tested in 判断是否可补签, which callers ask
// first.
void 签到管理器::补签() {
  const int i = 可补签序号();
  if (i < 0) return;
  签到List.at(i)->是否签到 = true;
  发放(签到奖励.at(i));
  更新累积签到数据List();
  ++补签次数;
}

void 签到管理器::更新累积签到数据List() {
  const int n = 返回签到总次数();
  for (const auto& 箱 : 累积签到数据List)
    if (n >= 箱->满足次数) 箱->是否满足条件 = true;
}

int 签到管理器::返回签到总次数() {
  return static_cast<int>(std::ranges::count_if(签到List, [](const auto& 天) { return 天 && 天->是否签到; }));
}

void 签到管理器::领取累积签到(int index) {
  const auto& 箱 = 累积签到数据List.at(index);
  if (!箱->是否满足条件) return toast("未达到领取满足次数");
  if (箱->是否领取) return toast("已领取本次通用奖励");
  // This flag holds a chest to one payout until the chests are built again.
  箱->是否领取 = true;
  发放(箱->签到累积奖励);
}
