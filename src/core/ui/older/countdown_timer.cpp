/*
 * Counts leftMinute down in a routine that rewrites the text once a second and calls back at the
 * end. SetTime stops a running count and only sets startflag; the next frame takes the flag and
 * starts the routine.
 */
#include "core/ui/older/countdown_timer.h"

#include <algorithm>

#include "core/util/countdown.h"

void AntTimer::created() {
  SetTime(node().setting<int>("leftMinute"), node().setting("startflag", true), node().setting<std::string>("timerId"));
}

void AntTimer::SetTime(int seconds, bool startAtOnce, std::string id) {
  stopRoutines();
  leftMinute = seconds;
  startflag = startAtOnce;
  ID = std::move(id);
}

// With 100 left, 30 off gives 70, and 200 off gives 2.
void AntTimer::Refresh(int num) { leftMinute = std::max(leftMinute - num, 2); }

void AntTimer::TimeStartWork() {
  stopRoutines();
  start(timerWorking());
}

void AntTimer::frame() {
  if (leftMinute >= 0 && std::exchange(startflag, false)) TimeStartWork();
}

void AntTimer::paused(bool paused) {
  // Real time, to measure how long the pause lasted.
  const int now = engine::toInt(engine::time::real().count());
  if (paused) startHTtime = now;
  else if (const auto since = std::exchange(startHTtime, {})) Refresh(std::max(now - *since, 0));
}

engine::Routine AntTimer::timerWorking() {
  // Zero is shown for a second too: a start at 3 calls back after four seconds.
  while (leftMinute >= 0) {
    const Countdown left(leftMinute);
    node().text().set(left.totalHours() > 0 ? left.hoursText("时", "分") : left.minutesText("分"));
    co_await 1s;
    --leftMinute;
    // A paused game may still get frames; a second counted here must not come off again on resuming.
    if (startHTtime) ++*startHTtime;
  }
  // A copy, because the callback may call SetTime, which replaces ID.
  if (antTimerCallBack) antTimerCallBack(std::string(ID));
}
