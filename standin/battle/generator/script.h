// Writes the fight script that the client replays. The client does not pace it: every pause is written here.
#pragma once

#include <optional>

#include "standin/server/wire.h"

namespace standin {

// Turns the events of a fight into one growing run of bytes. Each public method packs its operands
// and hands them with a code to op, which appends them, so the order of calls is the order of the
// replay. Place says which unit is meant and Blow what happened to it; at and outcome pack the two
// for the operations that share a layout.
struct Place {
  bool left = false;  // the player's side
  int index = 0;
};

// The numbers go into the script as digits of a packed byte, so they must keep their values.
enum class Kill { none = 0, dies = 1, revives = 2 };

struct Blow {
  bool dodged = false, critical = false, blocked = false;
  int damage = 0;
  int healthLeft = 0;
  Kill kill = Kill::none;
};

// The client's effect words that the generator uses.
enum class Word {
  firstStrike = 1,
  highSpirits = 2,
  unity = 3,
  shock = 45,
  pierce = 46,
  lifeSteal = 48,
  shelter = 49,
  shelterGone = 52,
  shieldOn = 92,
};

class Script {
 public:
  // Seconds and tenths go out as separate bytes: 25 becomes 2 and 5.
  void wait(int tenths) { op(0, Reply().u8(tenths / 10).u8(tenths % 10)); }
  void round(int number, int of) { op(10, Reply().u8(number).u8(of)); }

  void attack(Place from, Place to, bool combo) { op(1, at(from).u8(combo).u8(to.index).u8(to.left)); }
  void singleSkill(Place from, int skill, Place to) { op(11, at(from).i16(skill).u8(0).u8(to.index).u8(to.left)); }
  void groupSkill(Place from, int skill) { op(12, at(from).i16(skill).u8(0)); }
  void greatSkill(int id) { op(67, Reply().u8(0).i16(id)); }

  void hit(Place to, const Blow& blow) { op(2, outcome(to, blow).i32(blow.damage).i32(blow.healthLeft)); }
  void skillHit(Place to, int skill, const Blow& blow) {
    op(4, outcome(to, blow).u8(skill).i32(blow.damage).i32(blow.healthLeft));
  }

  // Takes two operations: the first names the blocker, the second carries the wound to the
  // attacker.
  void counter(Place blocker, Place attacker, bool ofSkill, const Blow& blow) {
    op(ofSkill ? 6 : 5, at(blocker));
    const int code = 100 * attacker.left + 10 * static_cast<int>(blow.kill);
    op(13, Reply().u8(attacker.index).u8(code).u8(ofSkill).i32(blow.damage).i32(blow.healthLeft));
  }

  void revive(Place unit, bool afterSkill, int health) { op(14, at(unit).u8(afterSkill).i32(health)); }
  void say(Place unit, int line) { op(68, at(unit).u8(line)); }
  void shield(Place unit, bool on) { op(69, at(unit).u8(on)); }

  void word(Place unit, Word word, bool bySkill, std::optional<int> health = {}) {
    auto operands = Reply().u8(unit.left).u8(unit.index).u8(static_cast<int>(word)).u8(bySkill);
    // The health is appended only when given, which makes the operands four bytes longer.
    op(66, health ? operands.i32(*health) : operands);
  }

  const Bytes& bytes() const { return ops_.data(); }

 private:
  static Reply at(Place unit) { return Reply().u8(unit.index).u8(unit.left); }

  // Several facts share a byte as decimal digits. A critical blow that fells the left side's unit
  // 2 gives 110 and 21.
  static Reply outcome(Place to, const Blow& blow) {
    return Reply()
        .u8(100 * to.left + 10 * blow.critical + blow.blocked)
        .u8(100 * blow.dodged + 10 * to.index + static_cast<int>(blow.kill));
  }

  void op(int code, const Reply& operands) { ops_.u8(code).text8(operands.data()); }

  Reply ops_;
};

}  // namespace standin
