/*
 * Drives a training turn from button to payout. 炼功 checks and starts the turn, a routine rolls the
 * multiplier and waits, and 完成炼功 charges and applies it; 炼功ing bars a second turn or a collect
 * meanwhile.
 */
#include "firstgen/daily/cold_bed_screen.h"

#include <fmt/core.h>

#include "core/ui/ui_manager.h"
#include "engine/random.h"
#include "firstgen/daily/cold_bed.h"
#include "shell/player/resources.h"

using M = 寒床炼功管理器;

void 寒床炼功UIBaseNew::created() {
  UIBase::created();
  T本次炼功功力 = text("TEXT_本次炼功功力");
  T可能翻倍倍数 = text("TEXT_可能翻倍倍数");
  T炼功花费 = text("TEXT_炼功花费");
  T当日炼功次数 = text("TEXT_当日炼功次数");
  收功按钮 = panel("IMG_收功按钮");
}

void 寒床炼功UIBaseNew::started() { T可能翻倍倍数.hide(); }

// Left in the middle of a turn, the turn ends at once: its sequence would not go on while the screen is away.
void 寒床炼功UIBaseNew::disabled() { 完成炼功(本次收费); }

void 寒床炼功UIBaseNew::初始化() {
  M::判断当天是否重置炼功机会();
  刷新炼功();
  刷新花费();
}

void 寒床炼功UIBaseNew::刷新炼功() {
  T本次炼功功力.set(M::当前炼功功力);
  T当日炼功次数.set(M::当日炼功次数显示());
  // Hidden after the fourth turn, which also keeps 炼功 from looking up a price past the third.
  button("BTN_炼功").show(M::当前炼功次数 != M::每日炼功次数上限);
}

void 寒床炼功UIBaseNew::刷新花费() { T炼功花费.set(M::返回花费显示()); }

void 寒床炼功UIBaseNew::点击按钮(engine::Button btn) {
  const auto name = btn.name();
  if (name == "BTN_炼功") 炼功();
  else if (name == "BTN_收功") 收功(true);
  else if (name == "BTN_收功1") 收功(false);
  UIBase::点击按钮(btn);
}

void 寒床炼功UIBaseNew::收功(bool 提示) {
  if (炼功ing) return;  // The turn would multiply a power that is already paid out.
  收功按钮.hide();
  // Must precede M::收功, which sets the power to 0.
  if (提示) toast("获得功力{}", M::当前炼功功力);
  M::收功();
  if (提示) T可能翻倍倍数.hide();
  刷新炼功();
  刷新花费();
}

void 寒床炼功UIBaseNew::炼功() {
  if (炼功ing) return;
  if (M::今日炼功机会 >= M::每日炼功机会上限) return toast("今日炼功次数已经用完");
  const bool 收费 = M::当前炼功次数 != 0;
  if (收费 && 资源管理器::元宝 < M::收费炼功费用.at(M::当前炼功次数 - 1)) return toast("元宝不足");
  panel("IMG_炼功动画").trigger("开炼");
  炼功ing = true;
  本次收费 = 收费;
  start(炼功动画结束调用(收费));
}

engine::Routine 寒床炼功UIBaseNew::炼功动画结束调用(bool 收费) {
  T可能翻倍倍数.show();
  // Rolled before the wait, so a turn cut short by disabled() already has its multiplier.
  M::计算当前炼功翻倍();
  co_await 等待时间;
  完成炼功(收费);
}

void 寒床炼功UIBaseNew::完成炼功(bool 收费) {
  // Leaving the screen may have finished the turn already; a second call must not charge again.
  if (!炼功ing) return;
  收功按钮.show();
  下次可能翻倍倍数 = engine::random().range(0, 5) == 4 ? 3 : 2;
  炼功ing = false;
  T可能翻倍倍数.set("再炼可能翻{}倍", 下次可能翻倍倍数);
  if (收费) {
    // The price is looked up before the count rises: turn 2 reads index 0 and costs 50.
    资源管理器::消耗元宝(M::收费炼功费用.at(M::当前炼功次数 - 1));
    ++M::当前炼功次数;
    toast("炼功成功,功力翻{}倍", M::当前翻倍倍数);
    // The fraction is cut off. A power of 8 doubled is 16, and 1.5 times that is 24.
    M::当前炼功功力 = static_cast<int>(M::当前翻倍倍数 * static_cast<float>(M::当前炼功功力));
  } else {
    M::当前炼功功力 = M::初次炼功功力;
    ++M::当前炼功次数;
    // The free turn rolls too, so a flag set by that roll is dropped here.
    M::上次是否翻三倍 = false;
    M::上次炼功时间 = engine::calendar::now();
    toast("炼功成功");
  }
  刷新炼功();
  刷新花费();
}
