/*
 * Answers for a monthly and a lifetime card, each with a reward to claim every day and a pack to
 * claim once. What a player owns, and whether the packs were taken, is kept in one saved section,
 * while the daily claims are day counters that start afresh by themselves. All four claim routes
 * go through claimOnce, which differs only in the entitlement, the mark and the rewards it is
 * handed. The routes here never grant a card: that is done by the two given commands at the end.
 */
#include "standin/monetisation/cards.h"

#include "monetisation/cards/card_table.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

const Rewards monthlyDaily = allFromTable(月卡配置::月卡每日奖励);
const Rewards monthlyPack = allFromTable(月卡配置::月卡礼包);
const Rewards lifetimeDaily = allFromTable(月卡配置::终身卡每日奖励);
const Rewards lifetimePack = allFromTable(月卡配置::终身卡礼包);

struct Cards {
  // Counted in calendar days: a card of 30 days set on day 100 holds 130, shows 30 days left on
  // day 100, and is last valid on day 129.
  int monthlyEndsOn = 0;  // the first day without it
  bool monthlyPackClaimed = false;
  bool lifetime = false;
  bool lifetimePackClaimed = false;
};
SAVED_FIELDS(Cards, monthlyEndsOn, monthlyPackClaimed, lifetime, lifetimePackClaimed)

Cards& cards(Player& player) { return player.section<Cards>("cards"); }

Reply readCards(Player& player, Request&) {
  const auto& own = cards(player);
  // An expired card, or none at all, would give a negative number; the client gets 0.
  auto out = Reply::ok().i32(std::max(0, own.monthlyEndsOn - calendar::day()));
  out.u8(today(player, "monthly card claimed")).u8(own.monthlyPackClaimed).rewards(monthlyDaily).rewards(monthlyPack);
  out.u8(own.lifetime).u8(own.lifetimePackClaimed).u8(today(player, "lifetime card claimed"));
  return out.rewards(lifetimeDaily).rewards(lifetimePack);
}

// The mark is taken as auto& because it may be a saved bool or a day's int counter. The order in
// the condition matters: a player who isn't entitled never reaches the exchange, so the mark stays
// unset for when they are.
Reply claimOnce(Player& player, bool entitled, auto& claimed, const Rewards& rewards) {
  require(entitled && !std::exchange(claimed, true));
  return Reply::ok().rewards(grantAll(player, rewards));
}

}  // namespace

bool hasMonthly(Player& player) { return cards(player).monthlyEndsOn > calendar::day(); }

void addCards(Routes& routes) {
  routes.on(255, 89, readCards);
  routes.on(255, 90, [](Player& player, Request&) {
    return claimOnce(player, hasMonthly(player), today(player, "monthly card claimed"), monthlyDaily);
  });
  routes.on(255, 91, [](Player& player, Request&) {
    return claimOnce(player, hasMonthly(player), cards(player).monthlyPackClaimed, monthlyPack);
  });
  routes.on(255, 197, [](Player& player, Request&) {
    return claimOnce(player, cards(player).lifetime, today(player, "lifetime card claimed"), lifetimeDaily);
  });
  routes.on(255, 198, [](Player& player, Request&) {
    return claimOnce(player, cards(player).lifetime, cards(player).lifetimePackClaimed, lifetimePack);
  });
  // Sets the end from today instead of adding to days still left, and opens the pack again, as it
  // is claimed once for each card.
  routes.given("monthly-card", [](Player& player, Arguments& words) {
    cards(player).monthlyEndsOn = calendar::day() + words.numberOr(30);
    cards(player).monthlyPackClaimed = false;
  });
  // The pack's mark stays as it is, so giving the card a second time doesn't bring a second pack.
  routes.given("lifetime-card", [](Player& player, Arguments&) { cards(player).lifetime = true; });
}

}  // namespace standin
