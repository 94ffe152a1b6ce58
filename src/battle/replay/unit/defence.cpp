// What a unit shows when it is hit, dodges, blocks and counters, or rises again.
#include "battle/replay/effects/effect_pool.h"
#include "battle/replay/effects/look_animation.h"
#include "battle/replay/unit/battle_unit.h"
#include "core/ui/sound.h"

using engine::Ease;
using engine::Node;
using engine::Routine;
using 音乐音效管理器::播放音效;

namespace {

// The word is the pool's, so it plays to its end and goes back whatever becomes of the unit.
void 播放闪字(const Node& 父物体, float 方位) {
  const auto 闪字 = poolMgr::instance->取闪字();
  闪字.setParent(父物体);
  闪字.setScale(1.2f);
  闪字.setPosition({-50.5f, 113.32f});
  闪字.setOpacity(0);
  闪字.show();

  const auto 残影 = 闪字.child("Child");
  残影.show();
  // The ghost crosses the word from one side to the other: with 方位 -1 it runs from 200 to -50.
  残影.setPosition({方位 * -200, 0});
  残影.moveXTo(方位 * 50, 0.3s).ease(Ease::OutCubic).onEnd([残影] { 残影.hide(); });

  闪字.fadeTo(1, 0.15s).ease(Ease::Linear);
  闪字.fadeTo(0, 0.25s).ease(Ease::Linear).delay(0.25s);
  // The fade out ends at 0.5s and this growth at 0.55s, so the word goes back to the pool only
  // when its last tween is done.
  闪字.scaleTo(1.5f, 0.2s).ease(Ease::Linear).delay(0.35s).onEnd([闪字] {
    闪字.hide();
    poolMgr::instance->放回闪字(闪字);
  });
}

}  // namespace

// The number is set before the 0.2s wait, while the recoil, the health and the rise come after it.
// The result is taken by value, as the routine runs on after the caller's reference may be gone.
Routine 战斗单位C::普攻受击(受击结果 结果) {
  播放音效(受击音效);
  if (结果.是否格挡) 播放音效(格挡音效);
  暴击字处理(结果.是否暴击, 结果.受到伤害);
  co_await 0.2s;
  后仰(false);
  if (结果.是否格挡) 显示格挡();
  承受(结果);
  co_await 伤害弹字升起(结果.是否暴击 ? 1.0s : 0.6s);
}

Routine 战斗单位C::技能受击(受击结果 结果, int 技能ID) {
  co_await 0.5s;
  播放音效(受击音效);
  后仰(true);
  显示技能特效(技能ID, 140);
  co_await engine::nextFrame();
  暴击字处理(结果.是否暴击, 结果.受到伤害);
  if (结果.是否格挡) {
    播放音效(格挡音效);
    显示格挡();
  }
  承受(结果);
  // This runs beside the rise, not before it: five steps of 0.05s fill the 0.25s that the number
  // takes to go up.
  播放(伤害弹字增长效果(结果.受到伤害));
  co_await 伤害弹字升起(1s);
}

// The delays fit 反击拳头 on the other unit. If both start together, a fist launched at 0.5s is
// halfway through its 0.2s flight when the damage shows at 0.6s. With no fade, the number goes as
// soon as it has risen.
Routine 战斗单位C::被反击(受击结果 结果, bool 格挡的是技能) {
  co_await (格挡的是技能 ? 2.2s : 0.6s);
  暴击字处理(false, 结果.受到伤害);
  承受(结果);
  co_await 伤害弹字升起(0s);
}

void 战斗单位C::后仰(bool 是否技能) {
  node().punchPosition({0, 50 * 方位}, 0.1s);
  受击高亮效果(是否技能);
}

void 战斗单位C::承受(const 受击结果& 结果) {
  血条渐变(结果.剩余血量);
  if (结果.击杀状态 == 击杀状态::击杀) 播放(死亡效果());
}

void 战斗单位C::显示技能特效(int 技能ID, float 高度) const {
  const auto 特效 = poolMgr::instance->获取技能特效(技能ID);
  特效.setPosition(TF_初始位置 + engine::Vec2{0, 高度});
  特效.show();
}

void 战斗单位C::显示格挡() {
  播放(格挡光效());
  播放(格挡字());
}

Routine 战斗单位C::格挡光效() {
  格挡tx.killTweens();
  格挡tx.setScale({方位 * 1.2f, 1.2f});
  格挡tx.setOpacity(0);
  格挡tx.show();
  格挡tx.fadeTo(1, 0.12s).ease(Ease::Linear);
  co_await 0.12s;
  格挡tx.fadeTo(0, 0.2s).ease(Ease::Linear).delay(0.2s);
  // The growth ends 0.1s after the fade, so hiding hangs on it.
  格挡tx.scaleTo({方位 * 1.8f, 1.8f}, 0.2s).ease(Ease::Linear).delay(0.3s).onEnd([this] { 格挡tx.hide(); });
}

Routine 战斗单位C::格挡字() {
  挡字.killTweens();
  挡字.setScale(1);
  挡字.setOpacity(0);
  挡字.show();
  挡字.fadeTo(1, 0.1s).ease(Ease::Linear);
  co_await 0.1s;
  挡字.scaleTo(1.3f, 0.35s).ease(Ease::Linear).delay(0.3s);
  挡字.fadeTo(0, 0.35s).ease(Ease::Linear).delay(0.2s).onEnd([this] { 挡字.hide(); });
}

void 战斗单位C::被技能闪避动画(int 技能ID) {
  显示技能特效(技能ID, 150);
  播放(闪避(0.6s, 0.1s, 0.2s));
}

Routine 战斗单位C::闪避(Seconds 延迟, Seconds 缩, Seconds 回) {
  if (延迟 > 0s) co_await 延迟;
  播放音效(闪避音效);
  播放闪字(浮字.child("闪字位"), 方位);
  co_await 脉动(单位初始尺寸 * 0.8f, 缩, 回, Ease::Linear);
}

Routine 战斗单位C::反击拳头(Seconds 延迟) {
  格挡反击拳头tx.hide();
  // 方位 sets both the mirroring and the direction: at -1 the fist keeps its scale and flies to 120.
  格挡反击拳头tx.setScale({-方位, 1});
  格挡反击拳头tx.setPosition({});
  co_await 延迟;
  格挡反击拳头tx.show();
  co_await 格挡反击拳头tx.moveXTo(方位 * -120, 0.2s).ease(Ease::Linear);
  格挡反击拳头tx.hide();
}

// The fall has its own job at 1s, whatever 延迟 is. With 1.6s the unit lies for 0.6s before the mark
// appears; with 1.0s both come together. The mark takes 0.8s, and only then do health and posture
// return.
Routine 战斗单位C::涅槃(Seconds 延迟, int 回复的血量) {
  播放(engine::after(1s, [this] {
    设置战败(true);
    血条渐变(0);
  }));
  co_await 延迟;
  node().raise();
  播放(playThrough(涅槃特效, 0.8s));
  co_await 弹出标记(涅槃特效, 1.1f, 1.1f, 0.4s, 1.2f);
  血条渐变(回复的血量);
  设置战败(false);
}
