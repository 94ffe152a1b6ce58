// Reading the owned disciples, their souls and their growth rows.
#include "data/disciple_fruit_table.h"
#include "disciples/breakthrough/breakthrough.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"
#include "standin/state/panel.h"

namespace standin {
namespace {

// Answers the client's questions about owned disciples and recruits new ones from souls. The list
// commands filter by grade through ofGrade and write one record for each disciple, while the
// others look up a single kind or place. Except for recruit and the seeding and setup hooks, the
// handlers only read the player's state. The order and width of the fields written are the layout
// the client parses, so neither can change on this side alone.
constexpr int grades = 3;

// Returns copies, so changing a record in the result does not touch the player's disciple.
std::vector<Disciple> ofGrade(Player& player, int grade) {
  std::vector<Disciple> found;
  for (const auto& [kind, owned] : disciples(player)) {
    if (discipleGrade(kind) == grade) found.push_back(owned);
  }
  return found;
}

// How both the list record and the single record begin.
void writeBasics(Reply& out, const Disciple& one) {
  // A change to these fields shifts everything written after them in both readList and readOne.
  out.i16(one.kind).i16(one.level).i16(one.potential).f32s(baseValues(one)).i32(one.exp).i16(one.breakthroughs);
}

void writeListRecord(Reply& out, const Disciple& one) {
  writeBasics(out, one);
  out.i32s(one.breakthroughBonus.primaries()).i32s(one.studyBonus.primaries());
  out.i16(one.meridians.stage).i16(one.meridians.channel).i16(one.meridians.acupoints).i32(one.meridians.cycles);
  out.i32s(one.meridians.bonus.all()).u8(one.lifeLevel);
}

Reply readList(Player& player, Request& in) {
  // Read in a statement of its own, so the grade is taken from the request ahead of the number
  // that page needs.
  const auto listed = ofGrade(player, in.index(grades));
  return page(listed, in.i32(), writeListRecord, 5);
}

Reply readSecondLevel(Player& player, Request& in) {
  const auto listed = ofGrade(player, in.index(grades));
  // The count goes first, as it tells the client how many records follow.
  auto out = Reply::ok().i16(std::ssize(listed));
  for (const auto& one : listed) {
    out.i16(one.kind).i16(one.seniority).i16(one.studyLevel).i32(one.studyExp);
    out.i16(one.talentLevel).i16(one.seclusion).i32(one.talentExp);
  }
  return out;
}

Reply readRebirths(Player& player, Request&) {
  const auto listed = ofGrade(player, 0);
  auto out = Reply::ok().i16(std::ssize(listed));
  for (const auto& one : listed) out.i16(one.kind).u8(one.rebirth);
  return out;
}

// A disciple is never lost, so those ever obtained are those owned.
Reply readObtained(Player& player, Request&) {
  auto out = Reply::ok().i16(std::ssize(disciples(player)));
  for (const auto& [kind, owned] : disciples(player)) out.i16(kind);
  return out;
}

Reply readSouls(Player& player, Request&) {
  const auto souls = allHeld(player, Kind::souls);
  return Reply::ok().i16(std::ssize(souls)).stacks(souls);
}

Reply readGrowth(Player&, Request& in) {
  const int kind = in.i16();
  // Checked before the lookup, because the kind comes straight from the request. The disciple need
  // not be owned.
  require(isDiscipleKind(kind));
  const auto growth = growthOf(kind);
  auto out = Reply::ok().i16(kind).f32s(growth.initial).f32s(growth.perLevel);
  return out.i32(growth.talentArt).i32(growth.expBase).u8(static_cast<int>(growth.role));
}

// The client passes on whole lineups, empty places included.
Reply readBaseValues(Player& player, Request& in) {
  // Parentheses make this a vector of that many zeros, which the loop then fills; braces would
  // make a single element holding the count.
  std::vector<int> kinds(in.u8());
  for (auto& kind : kinds) kind = in.i16();
  // Unowned kinds must go before the count is written and before disciple is called on them. If
  // the request lists five kinds and two are not owned, the reply announces three.
  std::erase_if(kinds, [&](int kind) { return !owns(player, kind); });

  auto out = Reply::ok().u8(std::ssize(kinds));
  for (const int kind : kinds) {
    const auto& one = disciple(player, kind);
    out.i16(kind).f32s(baseValues(one)).i16(one.potential);
  }
  return out;
}

Reply readOne(Player& player, Request& in) {
  const auto& one = disciple(player, in.i16());
  auto out = Reply::ok();
  writeBasics(out, one);
  // Unlike the list record, this one carries only the stage of the meridians.
  return out.i16(one.meridians.stage).i32s(one.breakthroughBonus.primaries()).i32s(one.studyBonus.primaries());
}

Reply readBonds(Player& player, Request& in) {
  const int place = in.u8();
  const int kind = discipleAt(lineup(player), place);
  // Kind 0 marks an empty place, which has no bonds to report.
  require(kind != 0);
  return Reply::ok().u8(place).u8s(activeBonds(player, kind));
}

// The client reads one record for each fruit of its table.
Reply readFruitsEaten(Player& player, Request& in) {
  const auto& one = disciple(player, in.i16());
  auto out = Reply::ok().i16(one.kind);
  for (const auto& [key, fruit] : 丹药元数据C::丹药config) {
    const int id = std::stoi(key);
    // A fruit never eaten has no entry in the map, so it is reported as 0 rather than left out.
    out.i16(id).i16(one.fruitsEaten.contains(id) ? one.fruitsEaten.at(id) : 0);
  }
  return out;
}

Reply recruit(Player& player, Request& in) {
  const int kind = in.i16();
  require(isDiscipleKind(kind) && !owns(player, kind));
  // Grade 0 costs 30 souls, the other grades 15. An owned disciple is refused above, so the souls
  // are not spent on a second copy.
  spend(player, {Kind::souls, kind, discipleGrade(kind) == 0 ? 30 : 15});
  addDisciple(player, kind);
  return Reply::ok().i32(held(player, Kind::souls, kind));
}

// Builds a varied roster directly, without charging the player, at levels from 1 to 60 and with up
// to four breakthroughs.
void seedVeteran(Player& player) {
  struct Row {
    int kind, level, breakthroughs;
  };
  constexpr Row roster[] = {
      {1015, 60, 4}, {1032, 60, 3}, {1007, 58, 3}, {1006, 57, 2}, {1000, 55, 2}, {1036, 52, 1}, {1001, 40, 1},
      {1004, 35, 0}, {1005, 30, 0}, {1010, 22, 0}, {1025, 12, 0}, {1041, 1, 0},  {2015, 45, 3}, {2036, 38, 2},
      {2012, 33, 1}, {2029, 28, 1}, {2033, 20, 0}, {2005, 16, 0}, {2027, 10, 0}, {2002, 6, 0},  {2017, 1, 0},
      {2025, 1, 0},  {2034, 1, 0},  {3009, 18, 1}, {3015, 14, 0}, {3027, 9, 0},  {3028, 5, 0},  {3004, 1, 0},
      {3022, 1, 0},  {3036, 1, 0},  {3037, 1, 0},
  };
  for (const auto& row : roster) {
    auto& one = addDisciple(player, row.kind);
    setLevel(one, row.level);
    // Gives between one and seven ninths of the experience for the level, always short of passing
    // it: 1007 % 7 is 6, so that disciple has 7/9. Level 1 starts at 0.
    one.exp = row.level > 1 ? expToPass(row.kind, row.level) * (row.kind % 7 + 1) / 9 : 0;
    one.talentLevel = 1 + row.level / 20;
    one.breakthroughs = row.breakthroughs;
    // Records the souls each star would have cost, star by star, so that the disciple's
    // investments match its breakthroughs and a reset has something to give back.
    for (int star = 0; star < row.breakthroughs; ++star)
      noteInvestment(one, {Kind::souls, row.kind, 弟子突破::所需魂魄(row.kind, star)});
    // Follows the order in which breakthroughs raise the primaries: health, attack, defence,
    // power. Disciple 1032, at level 60 with three stars, gets 300 in each of the first three. The
    // limit of 4 keeps the index inside the array.
    for (int type = 0; type < std::min(row.breakthroughs, 4); ++type) {
      one.breakthroughBonus.primary(std::array{2, 0, 1, 3}.at(type)) = row.level * 5;
    }
  }
  // Souls of owned disciples, and of others: some enough to recruit with, some not.
  const std::map<int, int> souls = {{1015, 12}, {1032, 40}, {1007, 8},  {1001, 65}, {1002, 34}, {1003, 12}, {1030, 21},
                                    {2015, 50}, {2029, 18}, {2008, 16}, {2019, 6},  {3015, 90}, {3001, 22}, {3012, 4}};
  for (const auto& [kind, count] : souls) setHeld(player, {Kind::souls, kind, count});
}

}  // namespace

void addRoster(Routes& routes) {
  routes.on(138, readList);
  routes.on(194, readSecondLevel);
  routes.on(178, readSouls);
  routes.on(181, recruit);
  routes.on(146, readBonds);
  routes.on(149, readFruitsEaten);
  routes.on(255, 30, readObtained);
  routes.on(255, 63, readBaseValues);
  routes.on(255, 80, readGrowth);
  routes.on(255, 123, readRebirths);
  routes.on(255, 124, readOne);
  routes.veteran(seedVeteran);
  routes.given("disciple", [](Player& player, Arguments& words) {
    auto& one = addDisciple(player, words.number());
    // Words left out keep what addDisciple set.
    setLevel(one, words.numberOr(one.level));
    one.breakthroughs = words.numberOr(one.breakthroughs);
  });
}

}  // namespace standin
