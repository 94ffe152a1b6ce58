/*
 * Adds up the strength that a lineup slot shows. A disciple's own values come first, then what the
 * slot wears, then what the whole player lends: the yang row, complete sets, artifacts and master
 * arts. Manuals and bonds give percentages of the sum reached so far, so the order in panelOf is
 * part of the result. The statsOf overloads turn a single piece into stats, and wornStats picks
 * the right one by the type of the list.
 */
#include "standin/state/panel.h"

#include "alliance/tokens/token_store.h"
#include "data/bond_table.h"
#include "data/disciple_fruit_table.h"
#include "data/manual_bonus.h"
#include "data/minor_tables.h"
#include "disciples/life/life_table.h"
#include "qi/qi_record.h"
#include "standin/disciples/artifacts.h"
#include "standin/qi/master_arts.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"
#include "standin/state/tokens.h"

namespace standin {
namespace {

const GameConfig::缘分data* bondOf(int kind, int place) {
  // The key is the kind followed by the place from 1: kind 1005 at place 0 is row 10051. Not every
  // place need have a row, hence the null.
  const auto found = GameConfig::缘分config.find(std::to_string(kind * 10 + place + 1));
  return found == GameConfig::缘分config.end() ? nullptr : &found->second;
}

bool inPlay(const Lineup& own, int kind) {
  return std::ranges::count(own.slots, kind, &Slot::disciple) +
             std::ranges::count(own.yang, kind, &StarSlot::disciple) + std::ranges::count(own.yin, kind) >
         0;
}

bool wearsKind(const auto& places, auto& pieces, int kind) {
  // Empty places must be skipped before byId, which refuses an id that the list lacks.
  return std::ranges::any_of(places, [&](Id id) { return id != 0 && byId(pieces, id).kind == kind; });
}

bool isMet(Player& player, int kind, const GameConfig::缘分data& bond) {
  const auto& own = lineup(player);
  if (bond.解锁类型 == GameConfig::缘分激活类型::齐上阵) {
    // Partners may stand in any of the three rows. The other sorts of bond need the disciple in a
    // lineup slot, since only those wear gear.
    return std::ranges::all_of(bond.ID, [&](int partner) { return inPlay(own, partner); });
  }
  const auto slot = std::ranges::find(own.slots, kind, &Slot::disciple);
  if (slot == own.slots.end()) return false;
  // Only the first id of the bond counts here, and the piece has to be in the disciple's own slot.
  if (bond.解锁类型 == GameConfig::缘分激活类型::武功) return wearsKind(slot->arts, arts(player), bond.ID.at(0));
  return wearsKind(slot->equipment, equipment(player), bond.ID.at(0));
}

Stats bondBonus(Player& player, int kind, Stats before) {
  Stats bonus;
  for (int place = 0; const bool active : activeBonds(player, kind)) {
    // The place moves on before the check for an inactive bond, or later bonds would read the
    // wrong row. An active bond always has a row, so the pointer is good below.
    const auto* bond = bondOf(kind, place++);
    if (!active) continue;
    const int type = static_cast<int>(bond->加成类型);
    // Each bond works on the same `before`, so they do not compound: two of 10 percent on 1000
    // give 200, not 210.
    bonus.primary(type) += static_cast<int>(before.primary(type) * bond->加成数值 / 100);
  }
  return bonus;
}

Stats wornStats(const auto& places, auto& pieces) {
  Stats sum;
  for (const Id id : places) {
    if (id != 0) sum += statsOf(byId(pieces, id));
  }
  return sum;
}

// Bonus kinds 0 to 3 add a share of a primary value and 4 to 7 a flat amount. The panel shows none of the others.
Stats manualBonus(Player& player, const Slot& worn, Stats before) {
  Stats bonus;
  for (const Id art : worn.arts) {
    if (art == 0) continue;
    for (const Id id : byId(arts(player), art).manuals) {
      // Skips both noManual, which is -1, and 0.
      if (id <= 0) continue;
      const auto& manual = byId(manuals(player), id);
      // Kinds 1 and 5 both raise defence, the first by a share and the second by a flat amount.
      const int type = manual.bonusKind % 4;
      if (manual.bonusKind < 4)
        bonus.primary(type) += before.primary(type) * 秘诀数据C::极基础值.at(manual.quality) / 100;
      else if (manual.bonusKind < 8) bonus.primary(type) += 秘诀数据C::增基础值.at(manual.quality);
    }
  }
  return bonus;
}

// What the client shows for the token. It names no amount for an affix, so those add nothing.
Stats tokenBonus(Player& player, const Slot& worn) {
  // Talismans count from 1 and put health first, unlike primary(), so the kind cannot be used
  // there as an index.
  constexpr std::array byKind = {&Stats::health, &Stats::attack, &Stats::defence, &Stats::power};
  if (worn.token == 0) return {};
  const auto& token = byId(tokens(player), worn.token);
  Stats bonus{.health = 联盟令牌数据::根据等级获取血量加成(token.level)};
  if (token.talismanKind > 0)
    bonus.*byKind.at(token.talismanKind - 1) += 联盟令牌数据::根据等级获取令符加成(token.talismanLevel);
  return bonus;
}

Stats fruitBonus(const Disciple& disciple) {
  constexpr int primaries = 4;
  Stats bonus;
  for (const auto& [id, eaten] : disciple.fruitsEaten) {
    // The table is keyed by text, and `at` throws on a fruit that it lacks.
    const auto& fruit = 丹药元数据C::丹药config.at(std::to_string(id));
    const int type = static_cast<int>(fruit.属性类型_);
    (type < primaries ? bonus.primary(type) : bonus.secondary(type - primaries)) += fruit.功能数值 * eaten;
  }
  return bonus;
}

}  // namespace

// What a disciple is worth without gear, bonds or help from others. yangBonus builds on this
// rather than on panelOf, so a supporter's gear lends nothing and the two do not call each other
// in a circle.
Stats ownStats(const Disciple& disciple) {
  Stats stats;
  // Drops the fraction of each base value before the whole-number bonuses are added.
  for (int type = 0; const float value : baseValues(disciple)) stats.primary(type++) = static_cast<int>(value);
  stats += disciple.breakthroughBonus;
  stats += disciple.studyBonus;
  stats += disciple.meridians.bonus;
  stats.health += 续命config::血量加成(disciple.lifeLevel);
  stats += fruitBonus(disciple);
  stats += disciple.treeFruitBonus;
  stats += fameBonus(disciple);
  return stats;
}

// The same sum as the client shows for the piece.
Stats statsOf(const Equipment& piece) {
  const auto values = equipmentValues(piece.kind);
  // The level is divided by 10 without a remainder, so refinement adds nothing below level 10. A
  // gold weapon with initial 100 and 10 per level, at level 20 and refined twice, has 100 + 190 +
  // 240 = 530.
  const int base = values.initial + values.perLevel * (piece.level - 1) + piece.refineLevel * (piece.level / 10) * 60;
  // The first advance is worth 20 percent and each later one 16 more. Recasts add to the same
  // percentage, so the 530 above with one advance and no recasts becomes 636.
  int percent = piece.advance > 0 ? 16 * piece.advance + 4 : 0;
  for (const auto& recast : piece.recasts) percent += recast.percent;

  Stats stats;
  stats.primary(values.type) = base + base * percent / 100;
  return stats;
}

Stats statsOf(const Art& art) {
  const auto values = artValues(art.kind);
  // For a gold art the share starts at 0.1 and gains 0.1 per refinement, so 4 refinements make the
  // factor 1.5, and a base line of 300 gives 450.
  const float factor = 1 + values.share.after(art.refineLevel);
  Stats stats;
  stats.primary(values.base.type) += static_cast<int>(values.base.after(art.level - 1) * factor);
  // Added rather than set, since both lines often raise the same primary value.
  stats.primary(values.panel.type) += values.panel.after(art.refineLevel);
  stats.secondary(values.secondary.type) += values.secondary.after(art.refineLevel);
  return stats;
}

// The panel has no place for the types after 破招.
Stats statsOf(const Qi& one) {
  constexpr std::array byType = {&Stats::health, &Stats::attack,     &Stats::defence, &Stats::power,
                                 &Stats::crit,   &Stats::critResist, &Stats::hit,     &Stats::dodge,
                                 &Stats::block,  &Stats::guardBreak};
  真气运行Data shown(one.id, one.kind, one.level, 真气运行Data::未装备);
  // The constructor does not take the advance, so it is set before the bonus lines are read.
  shown.真气进阶等级 = one.advance;

  Stats stats;
  for (const auto& line : {shown.加成(0), shown.加成(1), shown.加成(2)}) {
    const int type = static_cast<int>(line.类型);
    // Types count from 1, so 0 and those past the table are left out.
    if (type >= 1 && type <= std::ssize(byType)) stats.*byType.at(type - 1) += line.当前加成;
  }
  return stats;
}

// The slots lend attack, defence, health and power in turn.
Stats yangBonus(Player& player, int slot) {
  const auto& star = lineup(player).yang.at(slot);
  Stats bonus;
  if (star.disciple == 0) return bonus;
  // Slot 5 lends defence: 2000 at 10 percent gives 200. With seven slots, power comes from slot 3
  // alone.
  bonus.primary(slot % 4) = ownStats(disciple(player, star.disciple)).primary(slot % 4) * star.percent / 100;
  return bonus;
}

Stats yangBonus(Player& player) {
  Stats sum;
  for (int slot = 0; slot < std::ssize(lineup(player).yang); ++slot) sum += yangBonus(player, slot);
  return sum;
}

std::array<bool, 7> activeBonds(Player& player, int kind) {
  std::array<bool, 7> active{};
  for (int place = 0; place < std::ssize(active); ++place) {
    const auto* bond = bondOf(kind, place);
    // A place without a row stays false, which bondBonus relies on.
    active.at(place) = bond && isMet(player, kind, *bond);
  }
  return active;
}

SetBonus setBonus(Player& player) {
  SetBonus sum;
  for (const auto& set : GameConfig::武林意志配置) {
    // Owning every kind of the set is enough; none of them has to be in play.
    if (!std::ranges::all_of(set.ID组, [&](int kind) { return owns(player, kind); })) continue;
    sum.stats.attack += set.攻加成;
    sum.stats.defence += set.防加成;
    sum.stats.health += set.血加成;
    sum.stats.power += set.内加成;
    sum.momentum += set.气势加成;
  }
  return sum;
}

Stats panelOf(Player& player, int slot) {
  const auto& worn = lineup(player).slots.at(slot);
  // The slot must be filled, since disciple refuses a kind that the player lacks.
  auto stats = ownStats(disciple(player, worn.disciple));
  stats += wornStats(worn.equipment, equipment(player));
  stats += wornStats(worn.arts, arts(player));
  stats += wornStats(worn.qi, qi(player));
  stats += tokenBonus(player, worn);
  // Takes its share of own values, gear and token, but not of what is added below.
  stats += manualBonus(player, worn, stats);
  stats += yangBonus(player);
  stats += setBonus(player).stats;
  stats += artifactBonus(player);
  stats += masterArtsBonus(player);
  // Must stay last, as bonds take their percentage of everything above.
  stats += bondBonus(player, worn.disciple, stats);
  return stats;
}

int momentum(Player& player) {
  int sum = setBonus(player).momentum;
  for (const auto& slot : lineup(player).slots) {
    // Skips empty places, which disciple would refuse. Levels 50 and 30 with a set momentum of 10
    // make 90; the yang and yin rows do not count.
    if (slot.disciple != 0) sum += disciple(player, slot.disciple).level;
  }
  return sum;
}

}  // namespace standin
