// The sect master's six arts, which turn purple and blue disciple souls into soul points and levels.
#include "standin/qi/master_arts.h"

#include <array>

#include "data/constants.h"
#include "data/disciple_table.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int artCount = 6;
// Places in the arts array. They must stay the last two, since checkedType finds the arts that
// open late by testing for a type of at least resist.
constexpr int resist = 4, harm = 5;
constexpr int openingLevel = 20;
constexpr int resistBelowTrainer = 16;

struct Art {
  std::int64_t level = 0;
  std::int64_t points = 0;
};
SAVED_FIELDS(Art, level, points)

struct MasterArts {
  std::array<Art, artCount> arts{};
};
SAVED_FIELDS(MasterArts, arts)

MasterArts& masterArts(Player& player) { return player.section<MasterArts>("master-arts"); }

// The price climbs by a fixed amount per level. From level 10 to 11, resist needs 11 * 16 = 176
// points and the other arts need 11 * 6 = 66.
std::int64_t pointsToRise(int type, std::int64_t level) { return (level + 1) * (type == resist ? 16 : 6); }

// Resist alone has a ceiling, 16 levels below the sect: a sect at level 20 can bring it to 4 and
// no further.
bool capped(Player& player, int type, const Art& art) {
  return type == resist && art.level >= sect(player).level - resistBelowTrainer;
}

// Purple souls are worth more than blue ones; gold and orange ones are kept for recruiting.
int pointsOfSoul(int kind) {
  const auto quality = GameConfig::get弟子元Data(kind).品质;
  if (quality == 品质::紫色) return 3;
  return quality == 品质::蓝色 ? 1 : 0;
}

// Takes the whole stack of one soul kind, never a part of it. The worth is tested before spending,
// so a kind that gives no points is refused with nothing taken. Five purple souls on a fresh art 0
// give 15 points: 6 go into level 1, and the 9 left stay towards the 12 that level 2 needs.
void feed(Player& player, int type, int kind) {
  const int worth = pointsOfSoul(kind);
  const auto count = held(player, Kind::souls, kind);
  require(worth > 0 && count > 0);
  spend(player, {Kind::souls, kind, count});
  auto& art = masterArts(player).arts.at(type);
  art.points += worth * count;
  // The cap is tested again before each level, as the last one may have reached it. Points left
  // over at the cap are kept and become levels at a later feed, once the sect has risen.
  while (!capped(player, type, art) && art.points >= pointsToRise(type, art.level)) {
    art.points -= pointsToRise(type, art.level);
    ++art.level;
  }
}

// Both ways of feeding pass through here before a soul is spent. The range test must come first,
// because the cap test indexes the arts with the type. Resist and harm also need a sect of level
// 20, and an art at its cap takes no more souls.
int checkedType(Player& player, int type) {
  require(type >= 0 && type < artCount);
  require(type < resist || sect(player).level >= openingLevel);
  require(!capped(player, type, masterArts(player).arts.at(type)));
  return type;
}

Reply readArts(Player& player, Request&) {
  auto out = Reply::ok();
  for (const auto& art : masterArts(player).arts) out.i32(art.level).i32(art.points);
  return out.u8(today(player, "one-click arts"));
}

Reply feedOne(Player& player, Request& in) {
  const int type = checkedType(player, in.u8());
  feed(player, type, in.i16());
  const auto& art = masterArts(player).arts.at(type);
  return Reply::ok().i32(art.level).i32(art.points);
}

// The advert's first number picks the art, and a 1 in the second or third admits purple or blue
// souls. The cap is tested once, before the loop, so if resist reaches it midway the later stacks
// still turn into points.
Reply feedAll(Player& player, const Advert& advert) {
  const int type = checkedType(player, advert.first);
  bool fed = false;
  for (const auto& souls : allHeld(player, Kind::souls)) {
    const auto quality = GameConfig::get弟子元Data(souls.id).品质;
    if ((advert.second == 1 && quality == 品质::紫色) || (advert.third == 1 && quality == 品质::蓝色)) {
      feed(player, type, souls.id);
      fed = true;
    }
  }
  // With no matching soul the request fails here, before the day's count rises or advert points
  // are granted.
  require(fed);
  ++today(player, "one-click arts");
  return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player));
}

}  // namespace

// Covers arts 0 to 3, each a level times a fixed gain. Resist and harm add nothing to these stats,
// and unspent points don't count.
Stats masterArtsBonus(Player& player) {
  const auto& all = masterArts(player).arts;
  Stats bonus;
  bonus.health = static_cast<int>(all.at(0).level * GameConfig::掌门诀每级血量加成);
  bonus.attack = static_cast<int>(all.at(1).level * GameConfig::掌门诀每级攻击加成);
  bonus.defence = static_cast<int>(all.at(2).level * GameConfig::掌门诀每级防御加成);
  bonus.power = static_cast<int>(all.at(3).level * GameConfig::掌门诀每级内力加成);
  return bonus;
}

void addMasterArts(Routes& routes) {
  routes.on(213, readArts);
  routes.on(214, feedOne);
  routes.advert(2, feedAll);
  routes.veteran([](Player& player) {
    auto& all = masterArts(player).arts;
    // Only the two arts that no panel value shows, so that the veteran's lineup stays as its tours know it.
    all.at(resist) = {43, 100};
    all.at(harm) = {7, 30};
  });
  // TYPE LEVEL [POINTS]: sets the art outright, without the sect-level and cap tests of feeding.
  // Points default to 0, and a type outside 0 to 5 makes at() throw.
  routes.given("master-art", [](Player& player, Arguments& words) {
    const int type = words.number();
    const int level = words.number();
    masterArts(player).arts.at(type) = {level, words.numberOr(0)};
  });
}

}  // namespace standin
