// The numbers and words that pop up over a unit.
#include "battle/replay/effects/effect_pool.h"
#include "battle/replay/effects/effect_words.h"
#include "battle/replay/effects/look_animation.h"
#include "battle/replay/unit/battle_unit.h"

using engine::Ease;
using engine::Routine;

namespace {

constexpr float 伤害弹字的高度 = 125;
constexpr auto 升起时间 = 0.25s;
constexpr int 增长步数 = 5;  // A skill's damage grows into place a fifth at a time.

std::string 伤害字(int 受到伤害) { return fmt::format("- {}", 受到伤害); }

std::string 增长中的伤害字(int 受到伤害, int 步) {
  return fmt::format("-{}", std::max<std::int64_t>(std::int64_t{受到伤害} * 步 / 增长步数, std::min(受到伤害, 1)));
}

}  // namespace

void 战斗单位C::暴击字处理(bool 是否暴击, int 受到伤害) {
  T暴击字.show(是否暴击);
  T普伤字.show(!是否暴击);
  伤害弹字 = 是否暴击 ? T暴击字 : T普伤字;
  伤害弹字.killTweens();
  伤害弹字.setOpacity(1);
  伤害弹字.setPosition(是否暴击 ? 伤害弹字初始位置_暴击 : 伤害弹字初始位置_普攻);
  伤害弹字.set(伤害字(受到伤害));
  if (是否暴击) 播放(弹出标记(暴字, 1.2f, 1.2f, 0.5s, 1.5f));
}

// Hits that overlap share the number, which stays until the last of them is over.
void 战斗单位C::伤害弹字打开关闭管理(bool 状态) {
  伤害弹字打开序号 += 状态 ? 1 : -1;
  伤害弹字.show(伤害弹字打开序号 > 0);
}

Routine 战斗单位C::伤害弹字升起(Seconds 淡出) {
  伤害弹字打开关闭管理(true);
  伤害弹字.moveYTo(伤害弹字.position().y + 伤害弹字的高度, 升起时间).ease(Ease::Linear);
  if (淡出 > 0s) 伤害弹字.fadeTo(0, 淡出).ease(Ease::InSine).delay(升起时间);
  co_await (升起时间 + 淡出);
  伤害弹字打开关闭管理(false);
}

// So that the whole damage stands there as the rise ends.
Routine 战斗单位C::伤害弹字增长效果(int 受到伤害) {
  for (int 步 = 1; 步 <= 增长步数; ++步) {
    伤害弹字.set(增长中的伤害字(受到伤害, 步));
    co_await (升起时间 / 增长步数);
  }
}

// What a skill's hit says first is said again at once as the damage grows, and never drawn.
void 战斗单位C::预画伤害弹字(const 受击结果& 结果, bool 是技能) const {
  const auto& 字 = 结果.是否暴击 ? T暴击字 : T普伤字;
  if (!是技能) return 字.drawAhead(伤害字(结果.受到伤害));
  for (int 步 = 1; 步 <= 增长步数; ++步) 字.drawAhead(增长中的伤害字(结果.受到伤害, 步));
}

Routine 战斗单位C::弹出标记(Node 标记, float 弹出尺寸, float 停留尺寸, Seconds 停留, float 消散尺寸) {
  标记.killTweens();
  标记.setOpacity(1);
  标记.setScale(0);
  标记.show();
  标记.scaleTo(弹出尺寸, 0.1s);
  标记.scaleTo(停留尺寸, 停留).delay(0.1s);
  标记.scaleTo(消散尺寸, 0.2s).delay(0.1s + 停留);
  // Named first: g++ 12 destroys a lambda's captures twice when it is written inside a co_await.
  const auto 消散 = 标记.fadeTo(0, 0.2s).ease(Ease::Linear).delay(0.2s + 停留).onEnd([标记] { 标记.hide(); });
  co_await 消散;
}

void 战斗单位C::通用战斗弹字特效(int 特效ID, int 剩余血量, bool 特效是技能产出) {
  const auto 特效 = static_cast<新版特效字枚举>(特效ID);
  if (特效 == 新版特效字枚举::透击) return 播放(透击效果(剩余血量, 特效是技能产出 ? 0.6s : 0s));
  if (特效 == 新版特效字枚举::回命) return 播放(回命效果(剩余血量));
  if (切换护盾(特效ID)) return;

  // The anchors take turns, so that words in quick succession do not cover each other.
  当前特效使用位置 = (当前特效使用位置 + 1) % 特效位置父物体.childCount();
  const auto offset = 特效位置父物体.child(当前特效使用位置).position();
  poolMgr::instance->播放弹字特效_战斗(特效ID, *this, offset, 剩余血量, 特效是技能产出);
}

Routine 战斗单位C::透击效果(int 剩余血量, Seconds 延迟) {
  透字.killTweens();
  透字.setOpacity(0);
  透字.setScale(1.35f);
  透字.show();
  co_await 透字.fadeTo(1, 0.1s).ease(Ease::Linear).delay(延迟);
  透字.punchScale(0.65f, 0.2s).ease(Ease::Linear);
  co_await 透字.fadeTo(0, 0.1s).ease(Ease::Linear).delay(0.5s);
  透字.hide();
  if (剩余血量 >= 0) 血条渐变(剩余血量);
}

Routine 战斗单位C::回命效果(int 回复后血量) {
  if (回复后血量 >= 0) 血条渐变(回复后血量);
  回命tx.killTweens();
  回命tx.setScale(1);
  回命tx.setOpacity(0);
  回命tx.show();
  播放(playThrough(回命tx, 0.7s));  // Its "+" marks rise and fade.
  co_await 回命tx.fadeTo(1, 0.1s).ease(Ease::Linear);
  回命tx.scaleTo(0.7f, 0.3s).ease(Ease::Linear);
  回命tx.fadeTo(0, 0.2s).ease(Ease::Linear).delay(1.3s).onEnd([this] { 回命tx.hide(); });
}
