// The three funds: ladders of rewards by sect level, campaign chapter and tower floor.
#include <set>

#include "standin/server/routes.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

struct Fund {
  std::array<bool, 2> bought{};            // the paid tiers; only the level fund has a second
  std::array<std::set<int>, 3> claimed{};  // rows, for the free tier and then the paid ones
};
SAVED_FIELDS(Fund, bought, claimed)

struct Ladder {
  const char* section;
  int rows;
  int paidTiers;
};

constexpr Ladder levelLadder{"level fund", 13, 2};
constexpr Ladder campaignLadder{"campaign fund", 19, 1};
constexpr Ladder towerLadder{"tower fund", 11, 1};

// The level fund sends no progress: the client knows its level.
Reply readFund(Player& player, const Ladder& ladder, std::optional<int> progress) {
  const auto& fund = player.section<Fund>(ladder.section);
  auto out = Reply::ok();
  for (int tier = 0; tier < ladder.paidTiers; ++tier) out.u8(fund.bought.at(tier));
  if (progress) out.i16(*progress);
  for (int row = 0; row < ladder.rows; ++row) {
    for (int tier = 0; tier <= ladder.paidTiers; ++tier) out.u8(fund.claimed.at(tier).contains(row));
  }
  return out;
}

}  // namespace

void addFunds(Routes& routes) {
  routes.on(103, 55, [](Player& player, Request&) { return readFund(player, levelLadder, std::nullopt); });
  routes.on(103, 56,
            [](Player& player, Request&) { return readFund(player, campaignLadder, sect(player).chaptersCleared); });
  routes.on(103, 57,
            [](Player& player, Request&) { return readFund(player, towerLadder, sect(player).bestTowerFloor); });
}

}  // namespace standin
