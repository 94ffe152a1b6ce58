// The dungeon board: its maps, the die, what each landing brings, teleports and the boss.
#include <deque>
#include <set>

#include "campaign/board/board_table.h"
#include "standin/battle/battle.h"
#include "standin/campaign/board_finds.h"
#include "standin/monetisation/cards.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"
#include "standin/state/sect.h"

namespace standin {
namespace board {

SAVED_FIELDS(Goals, treasureMaps, events, duels)

namespace {

namespace tables = 主副本Config;
using Cell = tables::副本格子;

constexpr int cells = tables::格子数, bossCell = 20;
// Codes with which require refuses a request.
constexpr int chestsWaiting = 110, locked = 111, tired = 112;
constexpr int dailyBossFights = 10, treasureGoal = 4, walkSlot = 38;
// The treasure map and the cells picked by a multiple reward are drawn from this list.
constexpr std::array rewardCells{2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 19, 21, 22, 23, 25};
// The run from 17 covers 17, 18 and 19. Cell 18 can't start one, since 20 is not a reward cell. A
// change to the list above has to be matched here.
constexpr std::array tripleStarts{2, 3, 4, 5, 6, 7, 17, 21};  // of three reward cells in a row

// The numbers are those on the wire.
enum Outcome { single, battle, twoCells, threeCells, fourCells, triple, event, boss, treasure, teleport, chest };

struct Map {
  // The start cell counts as landed from the beginning, and writeLanded leaves it out.
  std::set<int> landed{0};
  // A new map has its triple at 21 to 23 until a landing there draws another place.
  int tripleStart = tripleStarts.back();
  bool bossAwake = false;
  Goals goals;
};
SAVED_FIELDS(Map, landed, tripleStart, bossAwake, goals)

struct Board {
  int beaten = 0;
  // The map the player is on, counted from 1, with 0 for none.
  int open = 0;
  int cell = 0;
  // The value -1 means that no treasure map lies on the board, and it can't equal a cell the piece
  // stands on.
  int treasureCell = -1;
  bool freeTeleport = false;
  std::map<int, Map> maps;
  // Rolls set beforehand, which are used up in order before the die is thrown.
  std::deque<int> loadedRolls;
};
SAVED_FIELDS(Board, beaten, open, cell, treasureCell, freeTeleport, maps, loadedRolls)

Board& state(Player& player) { return player.section<Board>("board"); }
int& bossFights(Player& player) { return today(player, "board boss fights"); }

// A map is created with its defaults the first time it is asked for. With no map open the request
// is refused, so no entry for map 0 appears.
Map& openMap(Player& player) {
  auto& own = state(player);
  require(own.open > 0);
  return own.maps[own.open];
}

// All maps share the layout of map 1. What differs between them is their state and the monsters.
Cell kindOf(int cell) { return tables::主副本地图配置.at(1).at(cell); }

Reward rewardOf(int cell) {
  switch (kindOf(cell)) {
    case Cell::银两1万5: return silver(15000);
    case Cell::银两3万: return silver(30000);
    case Cell::闭关卷轴: return item(scroll);
    case Cell::行舟令: return item(charm);
    case Cell::培养丹: return item(pill, 5);
    // This also pays for cells that have no reward of their own, such as a monster's cell when
    // exploring ten times skips the fight.
    default: return silver(20000);
  }
}

void writeLanded(Reply& out, const Map& map) {
  for (int cell = 1; cell < cells; ++cell) out.u8(map.landed.contains(cell));
}

Reply& writeGoals(Reply& out, const Goals& done) { return out.u8(done.treasureMaps).u8(done.events).u8(done.duels); }

Reply readBoard(Player& player, Request&) {
  const auto& own = state(player);
  auto out = Reply::ok().i16(own.beaten).i16(own.open);
  // With no map open there is nothing more to tell, and the reply ends after the two numbers.
  if (own.open == 0) return out;
  const auto& map = openMap(player);
  writeLanded(out.u8(own.cell).u8(map.tripleStart), map);
  out.u8(map.bossAwake).i16(own.treasureCell).u8(own.open <= own.beaten).i16(pendingEvents(player));
  return writeGoals(out, map.goals).i16(chests(player)).u8(bossFights(player)).u8(own.freeTeleport);
}

Reply enterMap(Player& player, Request& in) {
  auto& own = state(player);
  own.open = in.i16();
  require(own.open >= 1 && own.open <= std::min(own.beaten + 1, tables::地图数), locked);
  // Chests left unopened block the way to a map, so they have to be opened and chosen from first.
  require(chests(player) == 0, chestsWaiting);
  // Entering puts the piece back at the start and takes the treasure map away. The landed cells,
  // the triple, the boss and the goals belong to the map and are kept for a return.
  own.cell = 0;
  own.treasureCell = -1;
  const auto& map = openMap(player);
  auto out = Reply::ok().u8(map.tripleStart).u8(map.bossAwake).u8(own.open <= own.beaten);
  writeLanded(out, map);
  return writeGoals(out, map.goals).u8(bossFights(player));
}

// A treasure map comes before a triple, and a triple before the kind of the cell. A monster's cell
// is therefore no fight while the treasure map lies on it.
Outcome outcomeOf(Player& player, int steps) {
  const auto& own = state(player);
  const auto& map = openMap(player);
  if (own.cell == own.treasureCell) return treasure;
  if (own.cell >= map.tripleStart && own.cell < map.tripleStart + 3) return triple;
  switch (kindOf(own.cell)) {
    case Cell::立即获得奖励2: return twoCells;
    case Cell::立即获得奖励3: return threeCells;
    case Cell::立即获得奖励4: return fourCells;
    case Cell::怪物1:
    case Cell::怪物2:
    case Cell::怪物3: return battle;
    case Cell::特殊事件: return event;
    // The first landing meets the boss, and later ones bring a chest, as the boss stays awake on
    // this map.
    case Cell::Boss: return map.bossAwake ? chest : boss;
    case Cell::VIP自选格: return steps == 0 ? single : teleport;  // or staying put would pay for ever
    // A six turns a plain cell into a chest. The special cells above keep their own outcome.
    default: return steps == 6 ? chest : single;
  }
}

// Moves the piece and writes the head of the walk. A roll of one turns up a treasure map somewhere.
Outcome walk(Player& player, Reply& out, int steps, bool fights) {
  auto& own = state(player);
  // The board is a ring: three steps from its last cell lead to cell 2.
  own.cell = (own.cell + steps) % cells;
  openMap(player).landed.insert(own.cell);
  // The outcome has to be settled before the treasure map is taken away and the boss is woken
  // below. Otherwise the treasure would not be recognised and the first meeting with the boss
  // would count as a chest.
  auto outcome = outcomeOf(player, steps);
  if (outcome == battle && !fights) outcome = single;

  // At most one treasure map lies on the board, so a roll of one draws a cell only when there is
  // none, and not in the same step in which one is found.
  if (outcome == treasure) own.treasureCell = -1;
  else if (steps == 1 && own.treasureCell < 0) own.treasureCell = dice::oneOf(rewardCells);
  if (outcome == boss) openMap(player).bossAwake = true;
  // The draw covers beggar, shop and master. A hoard comes only from completing the goal of
  // treasure maps.
  if (outcome == event) meet(player, static_cast<EventKind>(dice::between(0, 2)));
  out.u8(steps).u8(own.cell).i16(own.treasureCell).u8(outcome);
  return outcome;
}

void payCell(Player& player, Reply& out, int cell) { out.reward(gain(player, {rewardOf(cell)}).front()); }

void payCells(Player& player, Reply& out, Outcome outcome) {
  if (outcome == single) {
    payCell(player, out, state(player).cell);
  } else if (outcome >= twoCells && outcome <= fourCells) {
    // The values of twoCells to fourCells are the number of cells to pick. The set drops repeats,
    // so the loop goes on until that many different cells are found.
    std::set<int> picked;
    while (std::ssize(picked) < outcome) picked.insert(dice::oneOf(rewardCells));
    out.u8s(picked);
    for (const int cell : picked) payCell(player, out, cell);
  } else if (outcome == triple) {
    // This is a reference, so the three cells have to be paid before the new start is drawn into
    // it.
    auto& start = openMap(player).tripleStart;
    for (int i = 0; i < 3; ++i) payCell(player, out, start + i);
    start = dice::oneOf(tripleStarts);
    out.u8(start);
  }
}

// The settlement block and the report, without a status.
Bytes settle(Player& player, const Battle& fought, const Spoils& spoils) {
  // These spoils don't pass through gain, so their silver is added to the tally of the day here.
  if (fought.won) today(player, "board silver") += spoils.silver;
  ++today(player, "board battles");
  // The first byte of the battle's reply is its status. It is cut off because the callers append
  // this to a reply that already has one. A lost fight brings empty spoils.
  return battleReply(player, fought, fought.won ? spoils : Spoils{}).data().substr(1);
}

Bytes fightMonster(Player& player) {
  const auto& own = state(player);
  // The offset from the first monster's cell picks the monster, so the three cell kinds have to
  // stay consecutive: the second gives 1.
  const int which = static_cast<int>(kindOf(own.cell)) - static_cast<int>(Cell::怪物1);
  const int kind = tables::怪物对阵字典.at(tables::地图怪物字典.at(own.open).at(which)).at(1);
  // Two monsters of the same kind, at ten levels for each map: level 30 on map 3.
  const auto fought = fight(ownTeam(player), monsters({kind, kind}, 10 * own.open));
  return settle(player, fought, {.sectExp = 20, .silver = 20000, .discipleExp = 100});
}

void payExperience(Player& player, Reply& out) {
  constexpr int sectExp = 10, discipleExp = 50;
  addSectExp(player, sectExp);
  out.i32(sect(player).exp).i16(sect(player).level).i16(sectExp).i32(discipleExp);
  auto receivers = expReceivers(lineup(player));
  // The reply has an entry for each fighting slot, so a shorter list is filled up to that number.
  receivers.resize(fightingSlots);
  payDisciples(player, out, receivers, discipleExp);
}

// The fourth piece of a map's treasure map leads to a hoard.
bool findTreasureMap(Player& player) {
  auto& found = goals(player).treasureMaps;
  // Only the step from 3 to 4 returns true. Once the count is 4 it stays there, so a map gives one
  // hoard at most.
  if (found == treasureGoal || ++found < treasureGoal) return false;
  meet(player, EventKind::hoard);
  return true;
}

Reply move(Player& player, int steps) {
  auto out = Reply::ok();
  const auto outcome = walk(player, out, steps, true);
  // A fight brings its own settlement and a boss only wakes, so both leave before the experience
  // and the cells are paid.
  if (outcome == battle) return out.bytes(fightMonster(player));
  if (outcome == boss) return out;

  payExperience(player, out);
  payCells(player, out, outcome);
  if (outcome == treasure) out.u8(findTreasureMap(player));
  if (outcome == teleport) state(player).freeTeleport = true;
  if (outcome == chest) findChest(player);
  return out;
}

int roll(Player& player) {
  // A roll costs one point of energy, even when its number was set beforehand.
  require(pool(player, PoolKind::energy).points > 0, tired);
  spend(player, PoolKind::energy, 1);
  auto& loaded = state(player).loadedRolls;
  if (loaded.empty()) return dice::between(1, 6);
  const int steps = loaded.front();
  loaded.pop_front();
  return steps;
}

Reply exploreTenTimes(Player& player, Request&) {
  auto out = Reply::ok();
  for (int i = 0; i < 10; ++i) {
    Reply slot;
    // Fights are turned off here, so a monster's cell pays as a single one.
    const auto outcome = walk(player, slot, roll(player), false);
    if (outcome == triple) slot.u8(3);
    payCells(player, slot, outcome);
    // The next three lines replace what a single move leaves for later: a treasure map becomes 50
    // leaves instead of counting towards the goal, and a teleport becomes a token instead of a
    // free move.
    if (outcome == treasure) slot.rewards(gain(player, {leaves(50)}));
    if (outcome == teleport) slot.rewards(gain(player, {item(teleportToken)}));
    if (outcome == chest) slot.reward(gain(player, {{Kind::boardChest, 0, 1}}).front());
    // Each of the ten results fills exactly 38 bytes, padded with zeros. A result must not grow
    // beyond that, since the subtraction is unsigned and would wrap round.
    out.bytes(slot.data()).bytes(Bytes(walkSlot - slot.data().size(), '\0'));
  }
  return out;
}

Reply teleportTo(Player& player, Request& in) {
  auto& own = state(player);
  // A free teleport is used up first, and a token is spent only when there is none.
  if (!std::exchange(own.freeTeleport, false)) spend(player, item(teleportToken));
  // The way is always forward, so from cell 20 to cell 5 it is 15 less than the number of cells.
  // Teleporting to the same cell gives 0 steps, the case that outcomeOf checks for. No energy is
  // spent.
  return move(player, (in.index(cells) - own.cell + cells) % cells);
}

Reply keepTeleport(Player& player, Request&) {
  // The monthly card is checked first, so a player without one keeps the free teleport when
  // refused.
  require(hasMonthly(player) && std::exchange(state(player).freeTeleport, false));
  grant(player, item(teleportToken));
  return Reply::ok();
}

Reply fightBoss(Player& player, Request& in) {
  auto& own = state(player);
  // The count goes up last in the chain, so a request for another map or for a sleeping boss
  // doesn't use up a fight. Ten fights a day pass, won or lost.
  require(in.i16() == own.open && openMap(player).bossAwake && bossFights(player)++ < dailyBossFights);
  // On map 3 a win brings 15 pills, from four opponents of level 45.
  const Spoils spoils{.sectExp = 30, .silver = 30000, .discipleExp = 200, .rewards = {item(pill, 5 * own.open)}};
  const auto fought = fight(ownTeam(player), monsters({2006, 2007, 2008, 2009}, 15 * own.open));
  // Beating an earlier map again must not lower the progress, which also decides the maps that can
  // be entered.
  if (fought.won) own.beaten = std::max(own.beaten, own.open);
  return Reply::ok().bytes(settle(player, fought, spoils));
}

// BEATEN [MAP [CELL [TREASURE-CELL [TREASURE-MAPS]]]], on fresh maps.
void setBoard(Player& player, Arguments& words) {
  auto& own = state(player) = {};
  own.beaten = words.number();
  own.open = words.numberOr(0);
  own.cell = words.numberOr(0);
  own.treasureCell = words.numberOr(-1);
  // The goals belong to the open map, so this works only after the map has been set above.
  if (!words.empty()) goals(player).treasureMaps = words.number();
}

void seedVeteran(Player& player) {
  auto& own = state(player);
  own.beaten = 2;
  own.open = 3;
  own.cell = 9;
  own.treasureCell = 18;
  // This replaces the whole state of map 3, so it needs the open map set first. The triple is left
  // at its default.
  openMap(player) = {.landed = {0, 3, 4, 9, 12, 15, bossCell, 24}, .bossAwake = true, .goals = {2, 1, 1}};
  chests(player) = 1;
  for (const auto kind : {EventKind::beggar, EventKind::shop, EventKind::master}) meet(player, kind);
}

}  // namespace

// The goals are kept with the open map, so whatever advances them is refused while no map is open.
Goals& goals(Player& player) { return openMap(player).goals; }

}  // namespace board

void addBoard(Routes& routes) {
  using namespace board;
  routes.on(103, 13, readBoard);
  routes.on(103, 14, enterMap);
  routes.on(103, 15, [](Player& player, Request&) { return move(player, roll(player)); });
  routes.on(103, 25, exploreTenTimes);
  routes.on(103, 34, teleportTo);
  routes.on(103, 35, keepTeleport);
  routes.on(103, 37, fightBoss);
  routes.veteran(seedVeteran);
  routes.given("board", setBoard);
  routes.given("rolls", [](Player& player, Arguments& words) {
    while (!words.empty()) state(player).loadedRolls.push_back(words.number());
  });
}

}  // namespace standin
