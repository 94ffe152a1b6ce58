// What the acting unit shows. Its target's reaction is an op of its own.
#include <algorithm>

#include "battle/replay/effects/look_animation.h"
#include "battle/replay/unit/battle_unit.h"
#include "core/ui/sound.h"
#include "data/art_table.h"

using engine::Ease;
using engine::Routine;

namespace {

constexpr float 移动速度 = 5000;

// This art's show is the full-screen animation.
bool 是开天辟地斧(int 技能ID) {
  return std::ranges::any_of(武功Config::武功元数据字典,
                             [&](const auto& 武功) { return 武功.ID == 技能ID && 武功.武功名字 == "开天辟地斧"; });
}

}  // namespace

void 战斗单位C::普攻动画(bool 是否连击, const Node& 目标位置) {
  播放(突进(目标位置, false));
  连击(是否连击);
}

void 战斗单位C::单体技能动画(bool 是否连击, const Node& 目标位置) {
  音乐音效管理器::播放音效(单体技能音效);
  蓄力();
  播放(物理突进技能(目标位置));
  连击(是否连击);
}

void 战斗单位C::群体技能动画(int 技能ID, bool 是否连击) {
  音乐音效管理器::播放音效(群体技能音效);
  蓄力();
  // The sound and the charge look play for each skill; only the pulse is left out for 开天辟地斧.
  if (!是开天辟地斧(技能ID)) 播放(脉动(单位技能尺寸, 0.12s, 0.18s));
  连击(是否连击);
}

// The unit swells to 1.25 by 1.35 before it leaves, and passing true makes 突进 shrink it again at
// the target.
Routine 战斗单位C::物理突进技能(Node 目标位置) {
  co_await node().scaleTo(单位技能尺寸, 0.1s);
  co_await 突进(目标位置, true);
}

// The distance over 移动速度 gives the time for one way: 1000 units take 0.2s, and the lunge look then
// lasts 0.3s. The node comes by value because the routine outlives the caller's reference.
Routine 战斗单位C::突进(Node 目标位置, bool 是技能) {
  const auto TF = node();
  const auto 路程 = 目标位置.worldPosition() - TF.worldPosition();
  const Seconds 移动时间{路程.length() / 移动速度};
  TF.raise();
  TF.setLook("heading", std::atan2(路程.x, 路程.y));
  播放(animateLook(TF, "lunge", 1, 0, 移动时间 * 1.5));
  co_await TF.moveTo(目标位置.position(), 移动时间).ease(Ease::Linear);
  if (是技能) co_await TF.scaleTo(单位初始尺寸, 0.1s).ease(Ease::Linear);
  // The way back is not awaited, so the routine ends as it begins. It aims at the slot's own
  // place, not at where this lunge started.
  TF.moveTo(TF_初始位置, 移动时间).ease(Ease::Linear);
}

Routine 战斗单位C::脉动(engine::Vec2 尺寸, Seconds 去, Seconds 回, Ease 去时) {
  co_await node().scaleTo(尺寸, 去).ease(去时);
  node().scaleTo(单位初始尺寸, 回).ease(Ease::Linear);
}

void 战斗单位C::蓄力() { 播放(animateLook(node(), "charge", 0, 1, 0.8s)); }

void 战斗单位C::连击(bool 是否连击) {
  if (是否连击) 播放(弹出标记(连击字, 1.05f, 1.1f, 0.5s, 1.2f));
}
