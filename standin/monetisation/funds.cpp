// The three funds: ladders of rewards by sect level, campaign chapter and tower floor.
#include <set>

#include "monetisation/funds/fund_store.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

struct Fund {
  std::array<bool, 2> bought{};            // the paid tiers; only the level fund has a second
  std::array<std::set<int>, 3> claimed{};  // rows, for the free tier and then the paid ones
};
SAVED_FIELDS(Fund, bought, claimed)

struct Ladder {
  // Also goes into the section name and the given commands, so each ladder needs a name of its
  // own.
  std::string name;
  基金数据::种类 kind;
  int readSub, claimSub;
  int Sect::*progress;

  const 基金数据& table() const { return 基金数据::获取(kind); }
  Fund& of(Player& player) const { return player.section<Fund>(name + " fund"); }
};

const std::array<Ladder, 3> ladders{{
    {"level", 基金数据::升级, 55, 58, &Sect::level},
    {"campaign", 基金数据::主线, 56, 59, &Sect::chaptersCleared},
    {"tower", 基金数据::血战, 57, 60, &Sect::bestTowerFloor},
}};

// The number comes from the client, so the order matters; modes is only the count, the limit for
// in.index.
enum Mode { freeTier, paidTier, wholeRow, modes };

Reply readFund(Player& player, const Ladder& ladder) {
  const auto& fund = ladder.of(player);
  const int tiers = ladder.table().栏数();
  auto out = Reply::ok();
  // The free tier has no flag, so paid tier 1 is bought[0] and paid tier 2 is bought[1].
  for (int tier = 1; tier < tiers; ++tier) out.u8(fund.bought.at(tier - 1));
  // The client knows its level.
  if (ladder.kind != 基金数据::升级) out.i16(sect(player).*ladder.progress);
  for (int row = 0; row < ladder.table().档位数(); ++row) {
    for (int tier = 0; tier < tiers; ++tier) out.u8(fund.claimed.at(tier).contains(row));
  }
  return out;
}

Reply claim(Player& player, const Ladder& ladder, Request& in) {
  const auto& table = ladder.table();
  const int row = in.index(table.档位数());
  const int mode = in.index(modes);
  // Only the level fund's request carries this byte, and it is read in every mode, even where it
  // goes unused.
  const int paid = ladder.kind == 基金数据::升级 ? in.u8() : 1;
  require(sect(player).*ladder.progress >= table.门槛(row));

  auto& fund = ladder.of(player);
  Rewards won;
  for (int tier = 0; tier < table.栏数(); ++tier) {
    // Outside wholeRow a single tier is asked for: paidTier with paid 2 asks for tier 2 alone.
    const bool asked = mode == wholeRow || tier == (mode == paidTier ? paid : 0);
    const bool owned = tier == 0 || fund.bought.at(tier - 1);
    // The insert comes last because it also marks the row as claimed; its second is false for a
    // row already there, so a tier pays once for each row.
    if (asked && owned && fund.claimed.at(tier).insert(row).second) won.push_back(fromTable(table.奖励(row, tier)));
  }
  // A whole row skips tiers that are unbought or already claimed, and is refused only when nothing
  // is left to give.
  require(!won.empty());
  return Reply::ok().rewards(grantAll(player, merged(won)));
}

}  // namespace

void addFunds(Routes& routes) {
  // The ladders have static storage, so the references captured below stay valid when the handlers
  // run later.
  for (const auto& ladder : ladders) {
    routes.on(103, ladder.readSub, [&ladder](Player& player, Request&) { return readFund(player, ladder); });
    routes.on(103, ladder.claimSub, [&ladder](Player& player, Request& in) { return claim(player, ladder, in); });
    routes.given(ladder.name + "-fund", [&ladder](Player& player, Arguments& words) {
      ladder.of(player).bought.at(words.numberOr(1) - 1) = true;
    });
    routes.given(ladder.name + "-fund-progress",
                 [&ladder](Player& player, Arguments& words) { sect(player).*ladder.progress = words.number(); });
  }
}

}  // namespace standin
