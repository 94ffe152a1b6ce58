// On a text of an older screen: counts seconds down and calls back when they are up. Settings: `leftMinute`,
// `startflag`, `timerId`.
#pragma once

#include <optional>

#include "engine/component.h"

class AntTimer : public engine::Component {
 public:
  void SetTime(int seconds, bool startAtOnce, std::string id);
  void Refresh(int num);  // Takes seconds off, but leaves at least two.
  void TimeStartWork();

  int leftMinute = 0;  // In seconds, despite its name.
  std::function<void(const std::string& ID)> antTimerCallBack;

 private:
  void created() override;
  void disabled() override { startHTtime.reset(); }
  void frame() override;
  void paused(bool paused) override;
  engine::Routine timerWorking();

  std::string ID;
  bool startflag = true;
  std::optional<int> startHTtime;  // Only during a pause that began while the timer was shown.
};
