// The merchant's gift packs: the week's two event packs, some that are always there, and one for each VIP level.
#include "standin/activities/events.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// The numbers are those on the wire.
enum class Limit { ever, month, week, day, event, eventDay };
constexpr int unlimited = -1;

struct Pack {
  int item;
  int listPrice;
  int price;
  Limit limit;
  int most;
  // The lowest VIP level that may buy the pack. The five packs listed without one take this
  // default, so they need level 1.
  int vip = 1;
};

std::vector<Pack> packsOnSale() {
  std::vector<Pack> packs = {
      {todaysEvents().giftPack, 300, 180, Limit::eventDay, 5},
      {255 + calendar::week() % 8, 200, 120, Limit::event, unlimited},
      {119, 120, 60, Limit::day, 3},
      {232, 500, 300, Limit::week, 5},
      {243, 1200, 680, Limit::month, 2},
  };
  // Item, prices and needed level all follow from the level: level 2 gets item 120 at 40 instead
  // of 200, level 16 gets item 134 at 320 instead of 1600.
  for (int vip = 2; vip <= 16; ++vip) packs.push_back({118 + vip, 100 * vip, 20 * vip, Limit::ever, 1, vip});
  return packs;
}

// The number a tally is stamped with. For Limit::ever it is 0, the same as a new tally's period,
// so that count never starts over. Day and eventDay both fall to the default.
int currentPeriod(Limit limit) {
  switch (limit) {
    case Limit::ever: return 0;
    case Limit::month: return calendar::month();
    case Limit::week:
    case Limit::event: return calendar::week();
    default: return calendar::day();
  }
}

struct Tally {
  int period = 0;
  int count = 0;
};
SAVED_FIELDS(Tally, period, count)

int& bought(Player& player, const Pack& pack) {
  auto& tally = player.section<std::map<int, Tally>>("gift packs")[pack.item];
  // A tally from another period is zeroed when it is next looked at, by a read as much as by a
  // purchase, so the counts need no reset at the turn of a day, week or month.
  if (tally.period != currentPeriod(pack.limit)) tally = {currentPeriod(pack.limit), 0};
  return tally.count;
}

int left(Player& player, const Pack& pack) {
  return pack.most == unlimited ? unlimited : pack.most - bought(player, pack);
}

Reply readPacks(Player& player, Request&) {
  const auto packs = packsOnSale();
  auto out = Reply::ok().i16(packs.size());
  for (const auto& pack : packs) {
    out.i16(pack.item).i32(pack.listPrice).i32(pack.price);
    out.u8(static_cast<int>(pack.limit)).i32(left(player, pack)).u8(pack.vip);
  }
  return out;
}

template <bool ofEvent>
Reply buyPack(Player& player, Request& in) {
  const auto packs = packsOnSale();
  const auto pack = std::ranges::find(packs, in.i16(), &Pack::item);
  const int count = in.i16();
  // This relies on event and eventDay standing last in Limit: each of the two routes sells only
  // its own half of the packs.
  require(pack != packs.end() && (pack->limit >= Limit::event) == ofEvent && sect(player).vip >= pack->vip);
  // A count below 1 would make both the cost and the tally's change zero or negative.
  require(count >= 1 && (pack->most == unlimited || count <= left(player, *pack)));

  spendLeavesThenIngots(player, pack->price * count);
  bought(player, *pack) += count;
  grant(player, item(pack->item, count));
  return Reply::ok().i32(held(player, Kind::leaves)).i32(held(player, Kind::ingots));
}

}  // namespace

void addGiftPacks(Routes& routes) {
  routes.on(255, 40, readPacks);
  routes.on(255, 68, buyPack<false>);
  routes.on(255, 95, buyPack<true>);
}

}  // namespace standin
