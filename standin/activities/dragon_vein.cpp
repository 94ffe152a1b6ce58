// The dragon-vein hunt. The boards are the client's own, since the client is told only a map's number.
#include <array>
#include <deque>

#include "activities/dragon_vein/vein_maps.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// Both the outer ring and the chamber have this many cells; map numbers run from 0 to 99.
constexpr int cells = 20, maps = 100;
constexpr int stepsBetweenChambers = 35, chamberSteps = 35, chambersADay = 2;
// In ingots, for when the tokens do not cover the hunt. Ten hunts cost the same as ten single
// ones.
constexpr int huntPrice = 20, chamberPrice = 50, tenHuntsPrice = 200;

// Everything saved about one player's hunt. The outer ring and the chamber each have their own
// cell, map and countdown, but share the tripled flag and the loaded rolls.
struct Vein {
  int arrows = 0;         // 神王令箭
  int chamberTokens = 0;  // 神王秘令
  int chambersLeft = chambersADay;
  int cell = 0, chamberCell = 0;
  // Both count down to 0. toChamber waits at 0 while the day has no chamber left.
  int toChamber = stepsBetweenChambers, toCollapse = chamberSteps;
  int map = 0, chamberMap = 0;
  bool chamberOpen = false;
  bool tripled = false;  // the next prize counts three times
  // Rolls fixed in advance by the vein-rolls command, used up before the dice are thrown.
  std::deque<int> loadedRolls;
  // Today's gains, as the summary lists them.
  std::int64_t leavesWon = 0, silverWon = 0;
  // In the order of the summary array in noteGain; slot 2 is comprehension, which is counted by
  // kind and not by item id.
  std::array<std::int64_t, 6> itemsWon{};
};
SAVED_FIELDS(Vein, arrows, chamberTokens, chambersLeft, cell, chamberCell, toChamber, toCollapse, map, chamberMap,
             chamberOpen, tripled, loadedRolls, leavesWon, silverWon, itemsWon)

Vein& vein(Player& player) { return player.section<Vein>("dragon-vein"); }

// The items of the summary, in its order: scrolls, boat tokens, comprehension, and the three refining packs.
constexpr int scrolls = 16, boatTokens = 28, commonPack = 55, finePack = 56, rarePack = 57;

// Takes the oldest loaded roll if there is one, else throws a die of 1 to 6.
int roll(Vein& state) {
  if (state.loadedRolls.empty()) return dice::between(1, 6);
  const int steps = state.loadedRolls.front();
  state.loadedRolls.pop_front();
  return steps;
}

// What a prize gave outside the rewards list, for the end of the hunt replies.
struct Tail {
  int arrows = 0, chamberTokens = 0, tripled = 0;
};

// Adds a reward to today's gains. It expects the count after tripling, so award calls it once the
// count is multiplied.
void noteGain(Vein& state, const Reward& reward) {
  if (reward.kind == Kind::leaves) state.leavesWon += reward.count;
  if (reward.kind == Kind::silver) state.silverWon += reward.count;
  if (reward.kind == Kind::comprehension) state.itemsWon.at(2) += reward.count;
  if (reward.kind != Kind::item) return;
  // The -1 holds comprehension's place, so that the other indexes match itemsWon.
  constexpr std::array<int, 6> summary{scrolls, boatTokens, -1, commonPack, finePack, rarePack};
  for (std::size_t i = 0; i < summary.size(); ++i) {
    if (summary.at(i) == reward.id) state.itemsWon.at(i) += reward.count;
  }
}

// Awards the prize of one cell: tokens go straight to the counts, the rest into the list.
Tail award(Player& player, int prize, Rewards& rewards) {
  auto& state = vein(player);
  // The flag is used up before the new prize is looked at, so that a tripling cell can set it
  // again for the next one. Two such cells in a row still mean three times, not nine.
  const int times = state.tripled ? 3 : 1;
  state.tripled = false;
  using enum 龙脉物品;
  Tail tail;
  std::optional<Reward> reward;
  switch (static_cast<龙脉物品>(prize)) {
    // Tripled, this gives 6 arrows.
    case 闯王令箭2: tail.arrows = 2 * times; break;
    case 闯王令箭: tail.arrows = times; break;
    case 闯王秘令: tail.chamberTokens = times; break;
    case 下一个三倍奖励:
      state.tripled = true;
      tail.tripled = 1;
      break;
    case 银两1万5: reward = silver(15000); break;
    case 银两3万: reward = silver(30000); break;
    case 银两2万: reward = silver(20000); break;
    case 银两30万: reward = silver(300000); break;
    case 参悟经验8: reward = Reward{Kind::comprehension, 0, 8}; break;
    case 参悟经验16: reward = Reward{Kind::comprehension, 0, 16}; break;
    case 参悟经验32: reward = Reward{Kind::comprehension, 0, 32}; break;
    case 普通精炼材料包: reward = item(commonPack); break;
    case 高级精炼材料包: reward = item(finePack); break;
    case 稀有精炼材料包: reward = item(rarePack); break;
    case 行舟令: reward = item(boatTokens); break;
    case 闭关卷轴: reward = item(scrolls); break;
    case 金叶子35: reward = leaves(35); break;
    case 金叶子45: reward = leaves(45); break;
    case 金叶子75: reward = leaves(75); break;
  }
  state.arrows += tail.arrows;
  state.chamberTokens += tail.chamberTokens;
  if (reward) {
    // Multiplied first, so that the grant, the day's gains and the reply agree: 35 leaves tripled
    // are 105 in all three.
    reward->count *= times;
    grant(player, *reward);
    noteGain(state, *reward);
    rewards.push_back(*reward);
  }
  return tail;
}

// Pays wholly in tokens or wholly in ingots: with 9 arrows, ten hunts cost 200 ingots and the 9
// arrows stay. The reference changes the saved count directly.
void payWith(Player& player, int& tokens, int count, int price) {
  if (tokens >= count) tokens -= count;
  else spend(player, ingots(price));
}

// A chamber opens once the steps to it are walked, while the day has one left: after a walk, or after a video has
// given the day one more.
void openChamberIfDue(Vein& state) {
  if (state.chamberOpen || state.toChamber > 0 || state.chambersLeft < 1) return;
  // The day's allowance is used when the chamber opens, not when the player first hunts in it.
  --state.chambersLeft;
  state.chamberOpen = true;
  state.chamberCell = 0;
  state.toCollapse = chamberSteps;
  state.chamberMap = dice::between(0, maps - 1);
}

// One walk round the outer ring. Stopping on the first cell lays out a new map.
Tail walkOutside(Player& player, int steps, Rewards& rewards) {
  auto& state = vein(player);
  // The ring closes on itself: from cell 17, a roll of 5 leads to 22 % 20 = 2.
  state.cell = (state.cell + steps) % cells;
  // Read before the map may change below, so that a stop on cell 0 still pays from the map the
  // player walked on.
  const int prize = 龙脉Config::龙脉地图字典.at(state.map).at(state.cell);
  if (state.cell == 0) state.map = dice::between(0, maps - 1);
  // Walking outside does not bring the next chamber nearer while one is open. Otherwise the way
  // left stops at 0: with 3 steps to go, a roll of 5 gives 0. If no chamber is left today, each
  // later walk tries again.
  if (!state.chamberOpen) {
    state.toChamber = std::max(0, state.toChamber - steps);
    openChamberIfDue(state);
  }
  return award(player, prize, rewards);
}

Reply writeState(Player& player, Request&) {
  const auto& state = vein(player);
  return Reply::ok()
      .i32(state.arrows)
      .i16(state.chamberTokens)
      .u8(state.chambersLeft)
      .u8(state.cell)
      .u8(state.chamberCell)
      .u8(state.toChamber)
      .u8(state.toCollapse)
      .u8(state.map)
      .u8(state.chamberOpen ? 1 : 0)
      .u8(state.chamberMap);
}

Reply hunt(Player& player, Request&) {
  auto& state = vein(player);
  payWith(player, state.arrows, 1, huntPrice);
  const int steps = roll(state);
  Rewards rewards;
  // The walk comes before the reply is built, so the arrows sent already include those just won;
  // the tail tells how many these were.
  const auto tail = walkOutside(player, steps, rewards);
  return Reply::ok()
      .u8(state.arrows)
      .u8(steps)
      .u8(state.cell)
      .u8(0)
      .u8(0)
      .u8(state.map)
      .u8(state.toChamber)
      .u8(state.chamberMap)
      .i32(held(player, Kind::ingots))
      .rewards(rewards)
      .u8(tail.arrows)
      .u8(tail.chamberTokens)
      .u8(tail.tripled);
}

Reply huntInChamber(Player& player, Request&) {
  auto& state = vein(player);
  require(state.chamberOpen);
  payWith(player, state.chamberTokens, 1, chamberPrice);
  const int steps = roll(state);
  state.chamberCell = (state.chamberCell + steps) % cells;
  const int prize = 龙脉Config::密室地图字典.at(state.chamberMap).at(state.chamberCell);
  // As on the outer ring, the new map is laid out after the prize is read.
  if (state.chamberCell == 0) state.chamberMap = dice::between(0, maps - 1);
  state.toCollapse = std::max(0, state.toCollapse - steps);
  Rewards rewards;
  const auto tail = award(player, prize, rewards);
  // Copied before a collapse resets them, so that the reply shows where the last step ended and a
  // countdown of 0, not the values for the next chamber.
  const int cell = state.chamberCell, map = state.chamberMap, toCollapse = state.toCollapse;
  // The last steps still paid their prize above. Closing restarts the 35 steps outside, which
  // walkOutside counts only while no chamber is open.
  if (toCollapse == 0) {
    state.chamberOpen = false;
    state.chamberCell = 0;
    state.toChamber = stepsBetweenChambers;
    state.toCollapse = chamberSteps;
  }
  return Reply::ok()
      .u8(state.chamberTokens)
      .u8(steps)
      .u8(cell)
      .u8(0)
      .u8(0)
      .u8(map)
      .u8(toCollapse)
      .i32(held(player, Kind::ingots))
      .rewards(rewards)
      .u8(tail.arrows)
      .u8(tail.chamberTokens)
      .u8(tail.tripled);
}

// Ten outer walks paid for at once, so arrows won on the way do not lower the price. A tripling
// carries from one walk to the next, and a chamber may open midway. The rewards are merged into
// one list, and the single tails are dropped because the arrow total is sent.
Reply huntTenTimes(Player& player, Request&) {
  auto& state = vein(player);
  payWith(player, state.arrows, 10, tenHuntsPrice);
  Rewards rewards;
  for (int i = 0; i < 10; ++i) walkOutside(player, roll(state), rewards);
  return Reply::ok()
      .u8(state.arrows)
      .u8(state.cell)
      .u8(state.map)
      .u8(state.toChamber)
      .u8(state.chamberMap)
      .i32(held(player, Kind::ingots))
      .rewards(merged(rewards));
}

Reply todaysGains(Player& player, Request&) {
  const auto& state = vein(player);
  return Reply::ok().i32(state.leavesWon).i64(state.silverWon).i32s(state.itemsWon);
}

// Resets the chamber allowance to 2, whatever was left, and empties the day's gains. Tokens,
// positions, countdowns, an open chamber and a waiting tripling carry over. A chamber that is due
// opens on the next walk, not here.
void newDay(Player& player) {
  auto& state = vein(player);
  state.chambersLeft = chambersADay;
  state.leavesWon = state.silverWon = 0;
  state.itemsWon = {};
}

}  // namespace

void addDragonVein(Routes& routes) {
  routes.on(217, writeState);
  routes.on(218, hunt);
  routes.on(219, huntInChamber);
  routes.on(234, huntTenTimes);
  routes.on(244, todaysGains);
  routes.advert(5, [](Player& player, const Advert&) {
    // Added before the check, so that a player already at 0 steps gets the chamber at once, which
    // takes the extra one straight off again.
    ++vein(player).chambersLeft;
    openChamberIfDue(vein(player));
    return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player));
  });
  routes.newDay(newDay);
  routes.veteran([](Player& player) {
    vein(player).arrows = 3;
    vein(player).chamberTokens = 1;
  });
  // ARROWS SECRETS: the tokens held.
  routes.given("vein-tokens", [](Player& player, Arguments& words) {
    vein(player).arrows = words.number();
    vein(player).chamberTokens = words.number();
  });
  // CELL [MAP]: where the player stands on the outer ring.
  routes.given("vein-at", [](Player& player, Arguments& words) {
    vein(player).cell = words.number();
    // Without a second word the present map stays.
    vein(player).map = words.numberOr(vein(player).map);
  });
  // STEPS [CHAMBERS]: steps before the next chamber opens, and how many more may open today.
  routes.given("vein-chamber", [](Player& player, Arguments& words) {
    // Opens nothing by itself: with 0 steps, the next walk outside does.
    vein(player).toChamber = words.number();
    vein(player).chambersLeft = words.numberOr(vein(player).chambersLeft);
  });
  // STEPS: the chamber that stands open collapses after so many.
  routes.given("vein-collapse", [](Player& player, Arguments& words) { vein(player).toCollapse = words.number(); });
  // ROLLS: any number of them, queued behind those already loaded.
  routes.given("vein-rolls", [](Player& player, Arguments& words) {
    while (!words.empty()) vein(player).loadedRolls.push_back(words.number());
  });
}

}  // namespace standin
