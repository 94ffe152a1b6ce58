// Breakthroughs, life extension and awakening.
#include "data/awakening_table.h"
#include "data/disciple_table.h"
#include "disciples/awakening/awakening.h"
#include "disciples/breakthrough/breakthrough.h"
#include "disciples/life/life_table.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

// Handles three ways of strengthening a disciple, each with its own counter: breakthroughs, life
// level and awakening. A handler checks the counter against its limit, pays the price listed for
// the current value through invest, and raises the counter by one. Breakthroughs do more, as
// addStar also adds stats and potential.
constexpr int potentialForAStar = 100;

int count(Player& player, Kind kind, int id) { return static_cast<int>(held(player, kind, id)); }

// What the client lists for that star: a tenth of the growth for each level, and a second-level value.
void addStar(Disciple& one) {
  constexpr int health = 2, firstSecondary = 4;
  const auto& row = GameConfig::get弟子元Data(one.kind);
  const std::array growth{row.额外攻击成长, row.额外防御成长, row.额外血量成长, row.额外内力成长};
  // Roles count from 1, hence the subtraction; the result is attack, defence or inner power,
  // skipping health.
  const int best = std::array{0, 1, 3}.at(static_cast<int>(growthOf(one.kind).role) - 1);
  // Stars one to six raise health, attack, defence, power, health again and then the role's best
  // stat. The index is the count before this star, so it must be below 6.
  const int type = std::array{health, 0, 1, 3, health, best}.at(one.breakthroughs);
  const auto secondary = row.二级属性槽位().at(one.breakthroughs);

  one.breakthroughBonus.primary(type) += growth.at(type) * one.level / 10;
  // Secondary stats follow the four primaries, so type 0 lands at index 4.
  one.breakthroughBonus.at(firstSecondary + static_cast<int>(secondary.类型)) += secondary.值;
  one.potential += potentialForAStar;
  // Last, because the lookups above need the old count.
  ++one.breakthroughs;
}

Reply breakThrough(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  const bool essenceFirst = in.u8() != 0;
  require(one.breakthroughs < 弟子突破::最高突破数);

  // Read before addStar raises the count, or the price would be that of the next star.
  const int needed = 弟子突破::所需魂魄(one.kind, one.breakthroughs), essence = 弟子突破::万能精华ID(one.kind);
  // Taken before the payment, so the reply subtracts what was spent to give the souls left.
  const int souls = count(player, Kind::souls, one.kind);
  const auto cost = 弟子突破::分摊(needed, {souls, count(player, Kind::item, essence)}, essenceFirst);
  invest(player, one, {Kind::souls, one.kind, cost.魂魄});
  // Essence covers whatever the souls do not: if 30 are needed and the split takes 20 souls, 10
  // essence are paid.
  invest(player, one, item(essence, needed - cost.魂魄));
  addStar(one);
  return Reply::ok().i16(one.kind).i32(one.potential).u8(one.breakthroughs).i32(souls - cost.魂魄);
}

Reply extendLife(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  require(one.lifeLevel < 续命config::最高命力等级);
  // The post-increment pays for the level held now and then raises it; the check above keeps the
  // index within the levels that have a price.
  invest(player, one, item(续命config::蝶谷仙草, 续命config::续命所需扬善令.at(one.lifeLevel++)));
  return Reply::ok();
}

// The browser of natures asks about disciples that the player lacks, too.
Reply readAwakening(Player& player, Request& in) {
  const int kind = in.i16();
  const int entries = owns(player, kind) ? disciple(player, kind).awakening : 0;
  return Reply::ok().u8(entries).i32(held(player, Kind::awakeningToken, kind));
}

Reply readAllAwakenings(Player& player, Request&) {
  auto out = Reply::ok().i16(std::ssize(disciples(player)));
  for (const auto& [kind, one] : disciples(player)) out.i16(kind).u8(one.awakening);
  return out;
}

Reply awaken(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  // The count of entries doubles as the index of the next price, so it has to stay below the
  // length of the price list. Kinds without an awakening entry are refused.
  require(GameConfig::弟子觉醒config.contains(one.kind) && one.awakening < std::ssize(弟子觉醒::觉醒令需求));
  invest(player, one, {Kind::awakeningToken, one.kind, 弟子觉醒::觉醒令需求.at(one.awakening++)});
  return Reply::ok();
}

void seedVeteran(Player& player) {
  for (const int kind : {1000, 1004, 1015}) setHeld(player, {Kind::awakeningToken, kind, 35});
  setHeld(player, item(续命config::蝶谷仙草, 60));
}

}  // namespace

void addGrowth(Routes& routes) {
  routes.on(179, breakThrough);
  routes.on(255, 226, extendLife);
  routes.on(255, 165, readAwakening);
  routes.on(255, 166, awaken);
  routes.on(102, 1, readAllAwakenings);
  routes.veteran(seedVeteran);
  routes.given("life-level", [](Player& player, Arguments& words) {
    auto& one = disciple(player, words.number());
    one.lifeLevel = words.number();
  });
}

}  // namespace standin
