// One unit of the older battle board: it keeps its HP, and acts out the hits that a caller describes.
// The replay uses 战斗单位C instead.
#pragma once

#include <functional>

#include "engine/component.h"

class FightEachUnit : public engine::Component {
 public:
  struct Hit {
    int HitIndex = 0;    // Chooses the reaction.
    int direction = -1;  // The unit's facing, 1 or -1.
    int hitValue = 0;
    bool is_LastOne = false;  // Of its action.
    bool Crit = false, Dodge = false, Block = false, Rebound = false;
    bool beTouJi = false;  // It pierces.
    bool atkAll = false;
    int atkType = 0;  // 2 is a skill.
  };

  // Each returns at once, and plays on over the next frames.
  void BeHit(const Hit& next);
  void ReLive();
  void AddAirWall() const;
  void AddDamage() const { flash("AddDamage"); }
  void ReduceDamage() const { flash("ReduceDamage"); }
  void AddLikeBlood() const;

  int HP_Original = 0;
  int HP = 0;
  std::function<void()> CallMainScriptFunc = [] {};  // Runs a while after the last hit of an action.

 private:
  engine::Node part(std::string_view name) const { return node().child(name); }
  engine::Node bringOut(std::string_view name) const;
  engine::Vec2 facing(float scale) const { return {-hit.direction * scale, scale}; }
  bool isSkill() const { return hit.atkType == 2; }
  bool countsUp() const { return hit.atkAll || isSkill(); }

  // The effect words.
  void showWords() const;
  void showPiercing() const;
  void showCrit() const;
  void showDodge() const;
  void showBlock() const;
  void burst(
      const engine::Node& effect, std::function<void()> then = [] {}) const;
  void flash(std::string_view name) const;

  // The reactions.
  void NormalHit();
  void HeroBeCrited();
  void HeroDodge();
  void moveBy(
      engine::Vec2 offset, engine::Seconds duration, engine::Ease ease, std::function<void()> then = [] {}) const;

  // The damage number, and what follows it.
  void showDamage();
  void AtkAll();
  void BeHitByAllSkill_Shake();
  void HitUniformGrowth();
  void flyNumber();
  void ReduceHp();
  void showHp() const { part("hp").text().set("血{}", HP); }
  void endHit();

  Hit hit;
  engine::Text CurrentDamageGo;
  int hitValueOrg = 0;  // How far the count-up has come.
  int BeHitByAllSkill_ShakeTime = 0;
  engine::Job shaking, counting;
};
