#include "battle/replay/effects/skill_effect.h"

#include "battle/replay/effects/effect_pool.h"

void 技能特效::created() { 存活时间 = engine::Seconds(node().setting<float>("存活时间", 1)); }

void 技能特效::enabled() {
  存活时间_ = 存活时间;
  node().setLook("progress", 0.f);
}

void 技能特效::frame() {
  存活时间_ -= engine::time::delta();
  if (存活时间_ <= 0s) node().hide();
  else node().setLook("progress", static_cast<float>(1 - 存活时间_ / 存活时间));
}

// Every use ends here, also one that is cut short with its screen, which must not bring it back when shown again.
void 技能特效::disabled() {
  node().hide();
  if (poolMgr::instance) poolMgr::instance->放回技能队列(node(), 技能ID);
}

void Onenbale控制::enabled() {
  node().killTweens();
  node().setScale(0);
  node().scaleTo(1.1f, 0.1s).onEnd([self = node()] { self.scaleTo(1, 0.05s); });
}
