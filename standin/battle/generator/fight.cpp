// The rules of a fight. In each round the next unit of either side acts; a side twice as large acts twice.
#include "data/art_table.h"
#include "standin/battle/battle.h"
#include "standin/battle/generator/script.h"
#include "standin/server/dice.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

// Plays a battle on its own copies of both teams and writes the client's script as it goes. A
// round lets each side act, and an action is either a skill or a strike. Both pass through land,
// which throws the dice, wound, which changes the health, and aftermath, which writes what follows
// from the blow. Script calls must keep the order of events, since the client replays them as
// written. The free function at the end repeats the whole battle when the player's team has a
// fixed fate.
constexpr int lastRound = 24;

// Here health is what is left, while stats.health stays the maximum that healing and revival go
// by.
struct Unit : Fighter {
  Place place;
  int health = 0;

  int might() const { return std::max(stats.attack, stats.power); }
};

struct Side {
  std::vector<Unit> units;
  int momentum = 0;
  std::size_t turns = 0;

  Side(const Team& team, bool left) : momentum(team.momentum) {
    for (const auto& fighter : team.fighters) {
      // The size before the push serves as the unit's index, so places count from 0 in team order.
      units.push_back({fighter, {left, static_cast<int>(units.size())}, fighter.stats.health});
    }
  }

  // The pointers lead into units, which must not grow or shrink once the side is built.
  std::vector<Unit*> standing() {
    std::vector<Unit*> alive;
    for (auto& unit : units) {
      if (unit.health > 0) alive.push_back(&unit);
    }
    return alive;
  }

  // The count runs on from round to round and skips the fallen: with the second of three units
  // down, the order is 0, 2, 0. Somebody must be standing, or the search would not end, so callers
  // check over() first.
  Unit& next() {
    while (units.at(turns % units.size()).health == 0) ++turns;
    return units.at(turns++ % units.size());
  }

  std::int64_t reserves() {
    std::int64_t sum = 0;
    for (const auto* unit : standing()) sum += unit->health + unit->stats.power;
    return sum;
  }
};

// Twenty points of difference are worth one percent. With a base of 15, 300 helping and 100
// hindering give 25; the result stays between 2 and 40.
bool happens(int basePercent, int helping, int hindering) {
  return dice::chance(std::clamp(basePercent + (helping - hindering) / 20, 2, 40));
}

// Defence shrinks the blow but cannot cancel it: might 300 against defence 100 gives 90000 / 400 =
// 225 before the percentage and the throw. The sums are in 64 bits because the square of might can
// outgrow an int.
int damageOf(const Unit& from, int defence, int percent) {
  const std::int64_t might = from.might();
  const auto plain = might * might / std::max<std::int64_t>(1, might + defence);
  return static_cast<int>(std::max<std::int64_t>(1, plain * percent * dice::between(90, 110) / 10000));
}

class Fight {
 public:
  Fight(const Team& own, const Team& foes) : left_(own, true), right_(foes, false), villain_(foes.villain) {}

  Battle run() {
    // The entry list must be taken before any round, while health is still full. Raising the
    // shields also writes to the script, so it comes before the first pause.
    const auto entry = entryList(), buffs = buffList(), openingWords = raiseShields();
    script_.wait(4);
    if (villain_) villainsOpening();
    for (int round = 1; round <= lastRound && !over(); ++round) playRound(round);

    // Equal reserves count as a loss for the player. A side with nobody standing has reserves of
    // 0.
    Battle battle{.won = left_.reserves() > right_.reserves(), .damageDealt = damageDealt_};
    auto& winner = battle.won ? left_ : right_;
    // A winner needs more than half its units standing for grade 0: of six, four give 0 and three
    // give 1. Grade 2 means that the rounds ran out with both sides standing.
    battle.grade = !over() ? 2 : 2 * winner.standing().size() > winner.units.size() ? 0 : 1;

    auto report = Reply().u8(battle.won).u8(battle.grade).i16(left_.momentum).i16(right_.momentum);
    // Each list follows its length, and the empty ones still write a length of 0 to hold their
    // position.
    for (const auto& list : {entry, buffs, script_.bytes(), openingWords, Bytes(), Bytes(), Bytes()}) {
      report.i16(std::ssize(list)).bytes(list);
    }
    battle.report = report.data();
    return battle;
  }

 private:
  bool over() { return left_.standing().empty() || right_.standing().empty(); }
  Side& opposing(const Side& side) { return &side == &left_ ? right_ : left_; }
  // Equal momentum lets the player's side go first.
  Side& quicker() { return left_.momentum >= right_.momentum ? left_ : right_; }

  Bytes entryList() {
    auto out = Reply().u8(std::ssize(left_.units)).u8(std::ssize(right_.units));
    for (const auto* side : {&left_, &right_}) {
      for (const auto& unit : side->units) out.i16(unit.kind).i32(unit.health).u8(discipleGrade(unit.kind));
    }
    return out.data();
  }

  Bytes buffList() {
    Reply out;
    for (auto* side : {&left_, &right_}) {
      const auto add = [&](Word word) { out.u8(static_cast<int>(word)).u8(side == &left_); };
      if (side == &quicker()) add(Word::firstStrike);
      if (side->momentum >= 100) add(Word::highSpirits);
      if (side->units.size() == 6) add(Word::unity);
    }
    return out.data();
  }

  // Returns the words shown before the fight.
  Bytes raiseShields() {
    Reply out;
    for (const auto* side : {&left_, &right_}) {
      for (const auto& unit : side->units) {
        if (!unit.shielded) continue;
        for (const auto word : {Word::shieldOn, Word::shelter}) {
          out.u8(static_cast<int>(word)).u8(unit.place.left).u8(unit.place.index).u8(0);
        }
        script_.shield(unit.place, true);
      }
    }
    return out.data();
  }

  void villainsOpening() {
    constexpr int skyCleaver = 130, demonTide = 131;
    const auto hero = left_.units.front().place, villain = right_.units.front().place;
    script_.say(villain, 0);
    script_.say(hero, 1);
    script_.greatSkill(skyCleaver);
    script_.wait(18);
    script_.say(villain, 2);
    script_.greatSkill(demonTide);
    script_.wait(11);
  }

  void playRound(int round) {
    script_.round(round, lastRound);
    for (auto* side : {&quicker(), &opposing(quicker())}) {
      auto& foes = opposing(*side);
      // Counted when the side's turn comes, so losses from earlier in the round matter: four
      // against two act twice, three against two once.
      const int actions = side->standing().size() >= 2 * foes.standing().size() ? 2 : 1;
      for (int i = 0; i < actions && !over(); ++i) act(side->next(), foes);
    }
  }

  void act(Unit& unit, Side& foes) {
    const auto& talent = 武功Config::查看天赋武功元数据(growthOf(unit.kind).talentArt);
    if (dice::chance(talent.武功释放率 + 10)) return cast(unit, talent, foes);
    strike(unit, foes, false);
    // A follow-up needs a living foe, because strike picks its target from those standing.
    if (unit.health > 0 && !over() && dice::chance(10)) strike(unit, foes, true);
  }

  void strike(Unit& unit, Side& foes, bool combo) {
    auto& target = *dice::oneOf(foes.standing());
    script_.attack(unit.place, target.place, combo);
    const bool pierces = dice::chance(8);
    const auto blow = land(unit, target, 100, pierces);
    script_.hit(target.place, blow);
    if (pierces && !blow.dodged) script_.word(target.place, Word::pierce, false);
    // Only a critical strike heals, by a quarter of its damage and not beyond the maximum: 400
    // damage gives back up to 100.
    if (blow.critical && unit.health < unit.stats.health) {
      unit.health = std::min(unit.stats.health, unit.health + blow.damage / 4);
      script_.word(unit.place, Word::lifeSteal, false, unit.health);
    }
    script_.wait(std::max(blow.critical ? 8 : 6, aftermath(unit, target, blow, false)));
  }

  void cast(Unit& unit, const 武功Config::天赋武功元数据& talent, Side& foes) {
    // Targets are dropped at random until no more are left than the skill can reach.
    auto targets = foes.standing();
    while (std::ssize(targets) > talent.武功范围) std::erase(targets, dice::oneOf(targets));
    const bool single = talent.武功范围 == 1;
    if (single) script_.singleSkill(unit.place, talent.ID, targets.front()->place);
    else script_.groupSkill(unit.place, talent.ID);

    int pause = 13;
    for (auto* target : targets) {
      // At talent level 4 a single-target skill strikes with 200 percent and a group skill with
      // 120. Only the single-target one can be blocked, so a group skill draws no counters.
      const auto blow = land(unit, *target, (single ? 180 : 100) + 5 * unit.talentLevel, false, single);
      script_.skillHit(target->place, talent.ID, blow);
      if (single && blow.critical) script_.word(target->place, Word::shock, true);
      // One pause serves all the targets, so it has to be as long as the slowest of them needs.
      pause = std::max(pause, aftermath(unit, *target, blow, true));
    }
    script_.wait(pause);
  }

  // The throws exclude one another in order: a dodge ends the matter, and a blocked blow cannot be
  // critical.
  Blow land(const Unit& from, Unit& to, int percent, bool pierces, bool blockable = true) {
    if (happens(6, to.stats.dodge, from.stats.hit)) return {.dodged = true, .healthLeft = to.health};
    const bool blocked = blockable && happens(7, to.stats.block, from.stats.guardBreak);
    const bool critical = !blocked && happens(15, from.stats.crit, to.stats.critResist);
    if (critical) percent += percent / 2;
    // A block and a shield together still halve only once. A critical blow of 100 percent against
    // a shield comes to 150, then 75.
    if (blocked || to.shielded) percent /= 2;

    auto blow = wound(to, damageOf(from, pierces ? 0 : to.stats.defence, percent));
    blow.critical = critical;
    blow.blocked = blocked;
    return blow;
  }

  Blow wound(Unit& unit, int damage) {
    // Only wounds to the foes' side count, capped at the health they had left, so a blow of 500 on
    // a unit with 80 adds 80.
    if (!unit.place.left) damageDealt_ += std::min(damage, unit.health);
    // A unit with a revival left also drops to 0 here; aftermath brings it back.
    unit.health = std::max(0, unit.health - damage);
    const auto kill = unit.health > 0 ? Kill::none : unit.revivals > 0 ? Kill::revives : Kill::dies;
    return {.damage = damage, .healthLeft = unit.health, .kill = kill};
  }

  // A broken shield, a revival or a counter. Returns the tenths of a second that the client needs to show it.
  int aftermath(Unit& from, Unit& to, const Blow& blow, bool bySkill) {
    if (blow.dodged) return 0;
    // The shield is cleared only now, after land has read it for this blow. A dodged blow returns
    // earlier and leaves it up.
    if (std::exchange(to.shielded, false)) {
      script_.shield(to.place, false);
      script_.word(to.place, Word::shelterGone, bySkill);
    }
    if (blow.kill == Kill::revives) return revive(to, bySkill);
    if (blow.kill == Kill::dies) return 9;
    if (!blow.blocked) return 0;

    // A counter never fells, so that nobody has to rise in the middle of one.
    const int damage = std::min(damageOf(to, from.stats.defence, 50), from.health - 1);
    // An attacker with 1 health left can lose nothing, so no counter is written.
    if (damage == 0) return 0;
    script_.counter(to.place, from.place, bySkill, wound(from, damage));
    return bySkill ? 25 : 11;
  }

  int revive(Unit& unit, bool bySkill) {
    --unit.revivals;
    // From a maximum of 1000 the unit rises with 333, and the floor of 1 keeps it among the
    // standing.
    unit.health = std::max(1, unit.stats.health / 3);
    script_.revive(unit.place, bySkill, unit.health);
    return bySkill ? 27 : 21;
  }

  Side left_, right_;
  bool villain_;
  Script script_;
  std::int64_t damageDealt_ = 0;
};

// Halves the four main values with a floor of 1, so 7 becomes 3; momentum and the other values
// stay.
void weaken(Team& team) {
  for (auto& fighter : team.fighters) {
    for (int type = 0; type < 4; ++type) fighter.stats.primary(type) = std::max(1, fighter.stats.primary(type) / 2);
  }
}

}  // namespace

Battle fight(const Team& own, const Team& foes) {
  require(!own.fighters.empty() && !foes.fighters.empty());
  // Works on copies, so the caller's teams keep their strength. Each further attempt halves the
  // side that is meant to lose once more.
  for (auto left = own, right = foes;; weaken(own.fate == Fate::wins ? right : left)) {
    auto battle = Fight(left, right).run();
    // An open fate takes the first result. A fixed one also insists on grade 0, so a narrow win is
    // fought again.
    if (own.fate == Fate::open || (battle.grade == 0 && battle.won == (own.fate == Fate::wins))) return battle;
  }
}

}  // namespace standin
