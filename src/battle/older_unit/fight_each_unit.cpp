/*
 * Acts out one hit on a unit as a chain of tweens and timers. BeHit stores the hit, plays its
 * words and picks a reaction by HitIndex; the reaction leads to the damage number, which is shown
 * at once or counted up, then flies off. ReduceHp takes the damage when that flight ends, and
 * endHit closes the hit and, after the last one of an action, calls CallMainScriptFunc. The
 * callbacks read hit and CurrentDamageGo when they run, not when they were started.
 */
#include "battle/older_unit/fight_each_unit.h"

#include <cstdlib>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/log.h"

using engine::Ease;
using engine::Node;
using engine::Seconds;
using engine::Tween;
using engine::Vec2;

namespace {

constexpr float beHitdistance = 20, goUpDis = 70, goHorizentalDis = -30;
constexpr Vec2 BlockNewPos{120, 0};
constexpr Seconds showDamageTotalTime = 1s;
constexpr int countUpSteps = 10, shakes = 4;

// An index that is in neither set and is not dodgedHit plays its words but takes no HP.
const std::set<int> normalHits{0, 1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 15, 18}, criticalHits{7, 20};
constexpr int dodgedHit = 6;

Tween fade(const Node& effect, float opacity, Seconds duration) {
  return effect.fadeTo(opacity, duration).ease(Ease::Linear);
}

Tween fadeIn(const Node& effect, Seconds duration, float opacity = 1) {
  // Starts from invisible, whatever opacity the last run left behind.
  effect.setOpacity(0);
  return fade(effect, opacity, duration);
}

Tween grow(const Node& effect, Vec2 scale, Seconds duration) {
  return effect.scaleTo(scale, duration).ease(Ease::Linear);
}

void shift(const Node& node, Vec2 offset) { node.setPosition(node.position() + offset); }

}  // namespace

void FightEachUnit::BeHit(const Hit& next) {
  hit = next;
  // A fallen unit ignores hits until ReLive fills its HP.
  if (HP < 1) return;
  showWords();
  // flyNumber moves the number relative to where it is, so this one is put back to its start
  // first.
  part("damage").setPosition({hit.direction == 1 ? -420.f : -120.f, 0});
  CurrentDamageGo = part(hit.Crit ? "CritText" : "damage").text();
  part(hit.Crit ? "damage" : "CritText").hide();

  if (normalHits.contains(hit.HitIndex)) NormalHit();
  else if (criticalHits.contains(hit.HitIndex)) HeroBeCrited();
  else if (hit.HitIndex == dodgedHit) HeroDodge();
}

void FightEachUnit::ReLive() {
  HP = HP_Original;
  const auto relive = part("Relive");
  relive.show();  // The last revival has hidden it.
  for (int k = 0; k < relive.childCount(); ++k) {
    const auto spark = relive.child(fmt::format("+ ({})", k));
    fadeIn(spark, 0.1s);
    spark.moveTo({0, 20}, 0.2s).relative().onEnd([spark] {
      // Undoes the rise of 20 once the spark is invisible, so the next revival starts from the
      // same place.
      spark.fadeTo(0, 0.3s).delay(0.2s).onEnd([spark] { shift(spark, {0, -20}); });
    });
  }
  // HP is full already, but the label and the fallen mark change only when the burst ends, 0.6 s
  // later.
  burst(relive, [this] {
    part("lose").hide();
    showHp();
  });
}

void FightEachUnit::AddAirWall() const { fadeIn(part("airwall"), 1s, 0.89f); }

void FightEachUnit::AddLikeBlood() const {
  const auto bottom = part("bottom").image();
  const auto was = bottom.tint();
  const auto colour = fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", was.r, was.g, was.b, was.a);
  engine::log("增加嗜血状态");
  engine::log("color0={}", colour);
  engine::log("color1={}", colour);
  bottom.tintTo(engine::Color::rgb(216, 115, 115), 1s).ease(Ease::Linear).loops(Tween::kForever);
}

Node FightEachUnit::bringOut(std::string_view name) const {
  const auto effect = part(name);
  effect.show();
  effect.raise();
  return effect;
}

// The tests are independent: a hit that is both critical and blocked plays both words.
void FightEachUnit::showWords() const {
  if (hit.beTouJi) showPiercing();
  if (hit.Crit) showCrit();
  if (hit.Dodge) showDodge();
  if (hit.Block) showBlock();
  if (hit.Rebound) burst(bringOut("rebound"));
}

void FightEachUnit::showPiercing() const {
  const auto word = bringOut("touji"), blade = word.child("touji1");
  blade.setPosition({-150.f * hit.direction, 0});
  // For direction 1 the blade runs from -150 to 250, for -1 from 150 to -250.
  blade.moveXTo(400.f * hit.direction, 0.4s).relative().ease(Ease::InCubic);
  fadeIn(word, 0.1s).onEnd([word] { fade(word, 0, 0.2s).delay(0.6s); });
}

void FightEachUnit::showCrit() const {
  const auto word = bringOut("crit");
  // The last run ended transparent and at scale 1.5, so both are reset. The word then pops up in
  // 0.1 s, holds for 0.5 s, swells, and is hidden at 0.9 s.
  word.setOpacity(1);
  word.setScale(0);
  word.scaleTo(1.2f, 0.1s).onEnd([word] {
    constexpr Seconds hold = 0.5s;
    word.scaleTo(1.5f, 0.2s).delay(hold);
    fade(word, 0, 0.2s).delay(hold + 0.1s).onEnd([word] { word.hide(); });
  });
}

void FightEachUnit::showDodge() const {
  const auto word = bringOut("dodge"), trail = word.child("Child");
  trail.show();
  trail.setPosition({-200.f * hit.direction, trail.position().y});
  trail.moveXTo(250.f * hit.direction, 0.3s).relative().ease(Ease::OutCubic).onEnd([trail] { trail.hide(); });
  fadeIn(word, 0.35s).onEnd([this, word] {
    fade(word, 0, 0.2s).delay(0.1s);
    grow(word, facing(1.5f), 0.2s).delay(0.2s).onEnd([this, word] {
      word.setScale(facing(1.2f));
      word.hide();
    });
  });
}

void FightEachUnit::showBlock() const {
  const auto word = bringOut("格挡tx");
  word.setPosition(BlockNewPos);
  word.killTweens();  // An earlier block's pulse never ends.
  fadeIn(word, 1s).loops(Tween::kForever);
}

// Fades in, then swells and fades away.
void FightEachUnit::burst(const Node& effect, std::function<void()> then) const {
  fadeIn(effect, 0.1s).onEnd([this, effect, then] {
    fade(effect, 0, 0.3s).delay(0.2s);
    grow(effect, {1.5f, 1.5f}, 0.3s).delay(0.2s).onEnd([this, effect, then] {
      // Back to the starting size for the next run; facing mirrors x, so direction 1 gives (-0.5,
      // 0.5).
      effect.setScale(facing(0.5f));
      effect.hide();
      then();
    });
  });
}

void FightEachUnit::flash(std::string_view name) const {
  const auto marker = part(name);
  fade(marker, 1, 1s).onEnd([marker] { marker.setOpacity(0); });
}

void FightEachUnit::NormalHit() {
  const Vec2 knock{beHitdistance * hit.direction, 0};
  // The number starts along with the knock-back. HeroBeCrited instead waits until the unit is back
  // in place.
  moveBy(knock, 0.4s, Ease::OutQuart, [this, knock] { shift(node(), knock * -1); });
  showDamage();
}

void FightEachUnit::HeroBeCrited() {
  const Vec2 knock{beHitdistance * hit.direction, 0};
  moveBy(knock, 0.01s, Ease::OutQuart, [this, knock] {
    shift(node(), knock * -1);
    showDamage();
  });
}

void FightEachUnit::HeroDodge() {
  const Vec2 step{5.f * hit.direction, 5};
  moveBy(step, 0.1s, Ease::OutExpo);
  grow(node(), facing(0.8f), 0.1s).onEnd([this, step] {
    moveBy(step * -1, 0.2s, Ease::OutExpo);
    grow(node(), facing(1), 0.2s).onEnd([this] { countsUp() ? AtkAll() : flyNumber(); });
  });
}

// A step at a time, so that a shake during a knock-back still leaves the unit where it stood.
void FightEachUnit::moveBy(Vec2 offset, Seconds duration, Ease ease, std::function<void()> then) const {
  const auto step = [unit = node(), offset, done = 0.0](double part) mutable {
    // Moves only by what was added since the last frame: for an offset of 20, progress 0.25 and
    // then 0.6 shifts by 5 and then 7. Moves that overlap therefore add up instead of overwriting
    // each other.
    if (unit) shift(unit, offset * static_cast<float>(part - std::exchange(done, part)));
  };
  engine::tween(0, 1, duration, step).ease(ease).onEnd([unit = node(), then] {
    // then usually captures the component, so it must not run once the node is gone.
    if (unit) then();
  });
}

void FightEachUnit::showDamage() {
  bringOut(CurrentDamageGo.name());
  if (countsUp()) return AtkAll();
  CurrentDamageGo.set("-{}", hit.hitValue);
  flyNumber();
}

void FightEachUnit::AtkAll() {
  hitValueOrg = 0;
  // A dodged hit has no number to count and goes straight to the end.
  if (hit.Dodge) return endHit();
  // Jobs left from an earlier hit are stopped first, so that two never drive the same number or
  // shake.
  shaking.cancel();
  counting.cancel();
  shaking = every(0s, 0.2s, [this] { BeHitByAllSkill_Shake(); });
  counting = every(0s, showDamageTotalTime / countUpSteps, [this] { HitUniformGrowth(); });
}

void FightEachUnit::BeHitByAllSkill_Shake() {
  // Calls that find 0 to 3 jolt the unit; the fifth finds 4, resets the count and stops the job.
  if (BeHitByAllSkill_ShakeTime++ >= shakes) {
    BeHitByAllSkill_ShakeTime = 0;
    return shaking.cancel();
  }
  const Vec2 jolt{10.f * hit.direction, 0};
  moveBy(jolt, 0.0001s, Ease::OutExpo, [this, jolt] {
    // The three moves of +10, -20 and +10 add up to nothing, so the unit ends where it began.
    moveBy(jolt * -2, 0.0002s, Ease::OutExpo, [this, jolt] { moveBy(jolt, 0.0001s, Ease::OutExpo); });
  });
}

void FightEachUnit::HitUniformGrowth() {
  if (hitValueOrg < hit.hitValue) {
    // Adds a tenth each time, but at least 1, or small hits would never finish. A hit of 37 climbs
    // by 3 up to 39, and the next call corrects it to 37 and lets it fly.
    hitValueOrg += std::max(hit.hitValue / countUpSteps, 1);
    return CurrentDamageGo.set("-{}", hitValueOrg);
  }
  CurrentDamageGo.set("-{}", hit.hitValue);
  counting.cancel();
  flyNumber();
}

void FightEachUnit::flyNumber() {
  const auto flight = hit.Crit || isSkill() ? CurrentDamageGo.moveTo({goHorizentalDis, 0}, 0.2s)
                                            : CurrentDamageGo.moveTo({0, goUpDis}, 0.3s);
  flight.relative().ease(Ease::Linear).onEnd([this] { ReduceHp(); });
}

void FightEachUnit::ReduceHp() {
  // A hit equal to the HP kills: 50 against 50 leaves 0, while 30 leaves 20.
  const bool survives = std::llabs(hit.hitValue) < HP;
  HP = survives ? HP - hit.hitValue : 0;
  showHp();
  if (survives) return endHit();
  // A death holds endHit back by 0.7 s, so the fall is seen before the next action.
  part("lose").scaleTo(facing(1), 0.5s).ease(Ease::InCubic).delay(0.2s).onEnd([this] {
    bringOut("lose").setPosition({-200, 0});
    endHit();
  });
}

void FightEachUnit::endHit() {
  CurrentDamageGo.hide();
  // atkAll counts only for a skill: a plain attack waits 0.5 s, a skill 1 s, and a skill on
  // everyone 2.2 s.
  const Seconds CallMainFuncTime = !isSkill() ? 0.5s : hit.atkAll ? 2.2s : 1.0s;
  if (hit.is_LastOne) after(CallMainFuncTime, CallMainScriptFunc);
}
