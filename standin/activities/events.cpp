/*
 * Works out from the calendar alone which disciple, equipment pair, gift pack and art pair are on,
 * and sends them with the day within each turn. No player state is read or saved.
 */
#include "standin/activities/events.h"

#include "standin/server/calendar.h"
#include "standin/server/routes.h"

namespace standin {
namespace {

using Pair = std::array<int, 2>;

constexpr std::array captureDisciples = {1016, 1001, 1005};
constexpr std::array shrineEquipment = {Pair{1002, 1202}, Pair{1011, 1505}, Pair{1004, 1208}};
constexpr std::array giftPacks = {109, 114, 118, 108};
constexpr std::array boxArts = {Pair{1, 7}, Pair{3, 9}, Pair{2, 11}, Pair{5, 17}};

constexpr int sponsorshipAlwaysOpen = 1;

// The remainder starts the list again: with three choices, turn 4 gives index 1.
auto inTurn(const auto& choices, int turn) { return choices.at(turn % choices.size()); }

Reply readEvents(Player&, Request&) {
  const auto events = todaysEvents();
  auto out = Reply::ok().i16(events.captureDisciple).u8(events.dayOfFifteen);
  out.i16s(events.shrineEquipment).u8(events.dayOfFifteen);
  out.i16(events.giftPack).u8(events.dayOfSeven).i16s(events.boxArts).u8(events.dayOfSeven);
  return out.u8(sponsorshipAlwaysOpen);
}

}  // namespace

Events todaysEvents() {
  // Whole division: days 30 to 44 all give turn 2, while the remainder below runs from 0 to 14.
  const int turn = calendar::day() / 15;
  return {inTurn(captureDisciples, turn),      inTurn(shrineEquipment, turn),     calendar::day() % 15,
          inTurn(giftPacks, calendar::week()), inTurn(boxArts, calendar::week()), calendar::weekday()};
}

void addEvents(Routes& routes) { routes.on(255, 32, readEvents); }

}  // namespace standin
