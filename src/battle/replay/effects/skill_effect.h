// Two small components of templates: a skill's effect, which finds its own way back into the pool, and a pop-in.
#pragma once

#include "engine/component.h"

class 技能特效 : public engine::Component {
 public:
  int 技能ID = 0;

 private:
  void created() override;
  void enabled() override;
  void frame() override;
  void disabled() override;

  engine::Seconds 存活时间 = 1s;
  engine::Seconds 存活时间_ = 1s;  // What is left of it.
};

// Makes its node pop in each time it is shown.
class Onenbale控制 : public engine::Component {
  void enabled() override;
};
