/*
 * Landings leave special events and unopened chests with the player, and the requests here resolve
 * them later. An event is looked up by its id and erased once dealt with, which for a beggar, a
 * sold-out shop or a master also advances the goals of the open map. A chest takes two steps:
 * opening draws three choices and stores them, and choosing grants one and uses up the chest.
 * Rewards passed through gain are counted in the tally of the day that readGains reports.
 */
#include "standin/campaign/board_finds.h"

#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace board {
namespace {

constexpr int noChestOpen = 133;
// The goals stop counting here. Events means beggars and sold-out shops, while duels have their
// own count.
constexpr int eventGoal = 3, duelGoal = 4;
constexpr Reward alms = item(pill, 5);

// A purchase does not say which offer it means, so a shop sells three lots of one thing.
constexpr Reward lot = item(scroll, 2);
constexpr int lots = 3, lotPrice = 30;

struct Event {
  Id id = 0;
  EventKind kind = EventKind::beggar;
  int lotsSold = 0;
};
SAVED_FIELDS(Event, id, kind, lotsSold)

std::vector<Event>& events(Player& player) { return player.section<std::vector<Event>>("board events"); }
// The choices of the chest now open, empty when there is none. They are saved, so the offer lasts
// until one is chosen.
Rewards& choices(Player& player) { return player.section<Rewards>("board chest"); }

Reply& writeChoices(Reply& out, Player& player) {
  for (const auto& choice : choices(player)) out.reward(choice);
  return out;
}

Reply readChest(Player& player, Request&) {
  require(!choices(player).empty(), noChestOpen);
  auto out = Reply::ok();
  return writeChoices(out, player);
}

Reply openChest(Player& player, Request& in) {
  require(chests(player) > 0);
  // Choices are drawn only when none are on offer, so opening again shows the same three and can't
  // be used to draw better ones.
  if (choices(player).empty()) {
    choices(player) = {item(pill, dice::between(10, 20)), leaves(dice::between(20, 40)), silver(50000)};
  }
  return readChest(player, in);
}

Reply choose(Player& player, Request& in) {
  // Taking the offer out clears it, so the same chest can't be chosen from twice and the next
  // opening draws anew.
  const auto offered = std::exchange(choices(player), {});
  const auto chosen = offered.at(in.index(static_cast<int>(offered.size())));
  gain(player, {chosen});
  --chests(player);
  return Reply::ok().reward(chosen).u8(false);
}

Reply listEvents(Player& player, Request&) {
  auto out = Reply::ok().i16(pendingEvents(player));
  for (const auto& event : events(player)) out.i64(event.id).u8(static_cast<int>(event.kind));
  return out;
}

// Finds the event that the request names, and refuses an unknown id or a kind other than the one
// asked for. Without a kind, the event is compared with itself and passes. The reference holds
// only until the list of events changes.
Event& named(Player& player, Request& in, std::optional<EventKind> kind = {}) {
  const auto found = std::ranges::find(events(player), in.i64(), &Event::id);
  require(found != events(player).end() && found->kind == kind.value_or(found->kind));
  return *found;
}

void finish(Player& player, Id id) {
  std::erase_if(events(player), [id](const Event& event) { return event.id == id; });
}

// With a goal of 3, a count of 2 becomes 3 and then stays at 3.
void advance(int& done, int goal) { done = std::min(done + 1, goal); }

Reply describe(Player& player, Request& in) {
  constexpr int mastersBeast = 2008;
  const auto& event = named(player, in);
  // What follows the kind depends on it. A hoard has nothing more to describe, so its reply ends
  // there.
  auto out = Reply::ok().u8(static_cast<int>(event.kind));
  if (event.kind == EventKind::beggar) out.i16(alms.id).i16(alms.count);
  if (event.kind == EventKind::master) out.i16(mastersBeast).u8(0).u8(0);
  if (event.kind == EventKind::shop) {
    out.u8(lots);
    // The lots sold are marked from the front: after one purchase the flags are 1, 0 and 0.
    for (int i = 0; i < lots; ++i) out.reward(lot).u8(1).i32(lotPrice).u8(i < event.lotsSold);
  }
  return out;
}

Reply giveAlms(Player& player, Request& in) {
  finish(player, named(player, in, EventKind::beggar).id);
  spend(player, alms);
  advance(goals(player).events, eventGoal);
  return Reply::ok().rewards(gain(player, {leaves(30), item(charm)}));
}

Reply buy(Player& player, Request& in) {
  auto& shop = named(player, in, EventKind::shop);
  spendLeavesThenIngots(player, lotPrice);
  // The answer is kept in a variable because finish erases the shop, after which the reference
  // must not be used. The third purchase is the one that sells out.
  const bool soldOut = ++shop.lotsSold == lots;
  if (soldOut) {
    finish(player, shop.id);
    advance(goals(player).events, eventGoal);
  }
  // The balances are written after the payment, so they already show the new amounts.
  auto out = Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
  // The lot was bought, so it is granted directly and not through gain.
  return out.rewards(grantAll(player, {lot})).u8(soldOut);
}

// No battle is fought here: the duel counts as done once the master is named.
Reply duel(Player& player, Request& in) {
  finish(player, named(player, in, EventKind::master).id);
  advance(goals(player).duels, duelGoal);
  return Reply::ok();
}

Reply openHoard(Player& player, Request& in) {
  // A hoard is itself the prize of a goal, so opening it advances none.
  finish(player, named(player, in, EventKind::hoard).id);
  return Reply::ok().rewards(gain(player, {leaves(200), silver(200000), item(teleportToken)}));
}

Reply readGains(Player& player, Request&) {
  auto out = Reply::ok().i32(today(player, "board leaves")).i64(today(player, "board silver"));
  return out.i32(today(player, "board chests")).i32(today(player, "board events")).i32(today(player, "board battles"));
}

}  // namespace

int& chests(Player& player) { return ever(player, "unopened board chests"); }
int pendingEvents(Player& player) { return static_cast<int>(events(player).size()); }

void findChest(Player& player) {
  ++chests(player);
  ++today(player, "board chests");
}

void meet(Player& player, EventKind kind) {
  // The new id is what later requests name the event by, as several of one kind can wait together.
  events(player).push_back({newId(player), kind});
  ++today(player, "board events");
}

Rewards gain(Player& player, Rewards rewards) {
  for (const auto& reward : rewards) {
    // A chest can't be granted like the others. It joins the unopened ones, and its contents are
    // drawn when it is opened.
    if (reward.kind == Kind::boardChest) findChest(player);
    else grant(player, reward);
    if (reward.kind == Kind::leaves) today(player, "board leaves") += static_cast<int>(reward.count);
    if (reward.kind == Kind::silver) today(player, "board silver") += static_cast<int>(reward.count);
  }
  // The list comes back unchanged, so that callers can write it straight into their reply.
  return rewards;
}

}  // namespace board

void addBoardFinds(Routes& routes) {
  using namespace board;
  routes.on(103, 31, readChest);
  routes.on(103, 32, openChest);
  routes.on(103, 33, choose);
  routes.on(103, 17, listEvents);
  routes.on(103, 20, describe);
  routes.on(103, 21, giveAlms);
  routes.on(103, 22, buy);
  routes.on(103, 23, duel);
  routes.on(103, 39, openHoard);
  routes.on(103, 24, readGains);
  routes.given("board-chests", [](Player& player, Arguments& words) { chests(player) = words.number(); });
  routes.given("board-events", [](Player& player, Arguments& words) {
    events(player).clear();
    while (!words.empty()) meet(player, static_cast<EventKind>(words.number()));
  });
}

}  // namespace standin
