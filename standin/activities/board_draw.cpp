#include <array>

#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr std::int64_t dailyPrice = 10000;  // 碧玉, once a day
constexpr std::int64_t price = 100;         // 灵石
constexpr int tens = 10;

// A cycle's fixed rewards. The third is an ornament, gold and purple in turn.
constexpr Reward firstTier = item(3, 200);
constexpr Reward secondTier{Kind::equipment, 2202, 1};
constexpr std::array thirdTier{Reward{Kind::equipment, 1502, 1}, Reward{Kind::equipment, 2200, 1}};
constexpr std::array placementsForThird{220, 150};  // as the client counts them

constexpr std::array draws{silver(20000), item(3, 20), leaves(20), item(7, 5), item(6, 5), item(4, 2)};

struct Board {
  int placed = 0;
  int cycle = 0;
  std::array<bool, 3> claimed{};
};
SAVED_FIELDS(Board, placed, cycle, claimed)

Board& board(Player& player) { return player.section<Board>("board draw"); }

int& dailyPlacements(Player& player) { return today(player, "board draw for silver"); }

std::array<Reward, 3> tiers(const Board& state) { return {firstTier, secondTier, thirdTier.at(state.cycle % 2)}; }

std::array<int, 3> placementsForTier(const Board& state) { return {50, 100, placementsForThird.at(state.cycle % 2)}; }

Reply readBoard(Player& player, Request&) {
  const auto& state = board(player);
  auto out = Reply::ok().i16(state.placed);
  for (const auto& reward : tiers(state)) out.reward(reward);
  return out.u8s(state.claimed).u8(dailyPlacements(player));
}

Reply placeOne(Player& player, Request&) {
  auto& state = board(player);
  if (dailyPlacements(player) == 0) {
    spend(player, silver(dailyPrice));
  } else {
    require(state.placed < placementsForTier(state).at(2));
    spendLeavesThenIngots(player, price);
  }
  ++dailyPlacements(player);
  ++state.placed;
  const auto won = grantAll(player, {dice::oneOf(draws)});
  auto out = Reply::ok().i64(held(player, Kind::silver)).i32(held(player, Kind::ingots));
  out.i32(held(player, Kind::leaves)).reward(won.front());
  return out.u8(dailyPlacements(player));
}

Reply placeTen(Player& player, Request&) {
  auto& state = board(player);
  require(placementsForTier(state).at(2) - state.placed >= tens);
  spendLeavesThenIngots(player, price * tens);
  state.placed += tens;
  Rewards won;
  for (int i = 0; i < tens; ++i) won.push_back(dice::oneOf(draws));
  won = grantAll(player, won);
  auto out = Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
  return out.rewards(won);
}

Reply claimTier(Player& player, Request& in) {
  auto& state = board(player);
  const int tier = in.u8() - 1;
  require(tier >= 0 && tier < 3);
  require(!state.claimed.at(tier) && state.placed >= placementsForTier(state).at(tier));
  const auto reward = tiers(state).at(tier);
  grant(player, reward);
  state.claimed.at(tier) = true;
  if (tier == 2) state = {.cycle = state.cycle + 1};
  return Reply::ok().reward(reward);
}

}  // namespace

void addBoardDraw(Routes& routes) {
  routes.on(231, readBoard);
  routes.on(232, placeOne);
  routes.on(233, placeTen);
  routes.on(245, claimTier);
  routes.given("board-draw", [](Player& player, Arguments& words) { board(player).placed = words.number(); });
}

}  // namespace standin
