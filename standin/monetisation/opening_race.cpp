#include "standin/monetisation/opening_race.h"

#include "standin/server/routes.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int raceDays = 7;

// The zones here have no opening day, so each player's race starts with their own first day.
struct Race {
  int endsOn = 0;
  std::array<bool, 7> claimed{};
};
SAVED_FIELDS(Race, endsOn, claimed)

Race& race(Player& player) { return player.section<Race>("opening race"); }

Reply readRace(Player& player, Request&) {
  const auto& own = race(player);
  return Reply::ok().i64(own.endsOn * calendar::secondsPerDay).i16(sect(player).chaptersCleared).u8s(own.claimed);
}

}  // namespace

bool openingRaceRunning(Player& player) { return calendar::day() < race(player).endsOn; }

void addOpeningRace(Routes& routes) {
  routes.on(102, 2, readRace);
  routes.newDay([](Player& player) {
    if (race(player).endsOn == 0) race(player).endsOn = calendar::day() + raceDays;
  });
}

}  // namespace standin
