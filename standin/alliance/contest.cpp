// The weekly contest of the alliances: sign-up on Monday until 19:00, two screenings that evening at 21:00 and
// 21:30, and on Tuesday a round every four minutes from 21:00 until the places are known at 21:21.
#include "standin/alliance/contest.h"

#include <algorithm>

#include "standin/alliance/membership.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/sect.h"

namespace standin {

SAVED_FIELDS(Contest, signedUp, track, lineupSubmitted, predicted)

Contest& contestOf(Player& player) { return player.section<Contest>("alliance contest"); }

namespace {

constexpr int monday = 0, tuesday = 1;
constexpr int signUpCloses = 19;
constexpr int arenaLevel = 6;  // below it a sect has no arena rank
constexpr int firstScreeningLevel = 30, secondScreeningLevel = 50;
constexpr int otherSignUps = 96;
constexpr int skyBoardLevel = 8;
constexpr int placesShown = 20, belowThePlaces = 44, noPrediction = 101;
constexpr int lostPerRound = 35;

calendar::Time today(int hour, int minute) {
  const auto now = calendar::now();
  return now - now % calendar::secondsPerDay + hour * 3600 + minute * 60;
}

int minuteOfDay() {
  const auto now = calendar::now();
  return static_cast<int>(now % calendar::secondsPerDay / 60);
}

bool signUpOpen() { return calendar::weekday() == monday && calendar::hour() < signUpCloses; }

// A lineup that was never submitted does not take part.
bool passedFirst(Player& player) {
  const auto& contest = contestOf(player);
  return contest.signedUp && contest.lineupSubmitted && sect(player).level >= firstScreeningLevel;
}
bool passedSecond(Player& player) { return passedFirst(player) && sect(player).level >= secondScreeningLevel; }

// The last round decided on Tuesday evening: one at 21:01, then one each four minutes, five in all.
int roundDecided() {
  const int weekday = calendar::weekday();
  if (weekday < tuesday) return 0;
  if (weekday > tuesday) return 5;
  const int since = minuteOfDay() - 21 * 60;
  if (since < 1) return 0;
  return std::min(5, (since - 1) / 4 + 1);
}

// The next moment at which the page has something new to show.
calendar::Time nextMoment() {
  const int minute = minuteOfDay();
  const int weekday = calendar::weekday();
  if (weekday == monday) {
    if (minute < 21 * 60) return today(21, 0);
    if (minute < 21 * 60 + 30) return today(21, 30);
    if (minute < 21 * 60 + 31) return today(21, 31);
    return today(24 + 21, 1);
  }
  if (weekday == tuesday && minute < 21 * 60) return today(21, 0);
  return today(24 * (7 - weekday), 0);  // next Monday
}

int health(Player& player) {
  if (calendar::weekday() == monday) return contestOf(player).signedUp ? 100 : 0;
  if (!passedSecond(player)) return 0;
  return std::max(0, 100 - lostPerRound * roundDecided());
}

Reply info(Player& player, Request&) {
  const auto& contest = contestOf(player);
  auto out = Reply::ok().u8(contest.signedUp).u8(calendar::weekday() + 1).u8(signUpOpen());
  out.i64(nextMoment()).u8(contest.track).u8(health(player)).u8(roundDecided());
  return out.i32(otherSignUps + contest.signedUp).u8(allianceOf(player).level >= skyBoardLevel);
}

Reply signUp(Player& player, Request& in) {
  constexpr int alreadySignedUp = 101, noArenaRank = 102;
  const int track = in.u8();
  auto& contest = contestOf(player);
  require(allianceOf(player).id != 0 && track >= 1 && track <= 4 && signUpOpen());
  require(!contest.signedUp, alreadySignedUp);
  require(sect(player).level >= arenaLevel, noArenaRank);
  contest.signedUp = true;
  contest.track = track;
  return Reply::ok().i64(nextMoment());
}

Reply submitLineup(Player& player, Request&) {
  require(contestOf(player).signedUp && signUpOpen());
  contestOf(player).lineupSubmitted = true;
  return Reply::ok();
}

Reply firstScreening(Player& player, Request&) { return Reply::ok().u8(passedFirst(player)); }

Reply secondScreening(Player& player, Request&) { return Reply::ok().u8(passedFirst(player)).u8(passedSecond(player)); }

// The strongest alliances take the first places; one that the player founded comes after them all.
int placeOf(int allianceId) { return allianceId >= 1 && allianceId <= placesShown ? allianceId - 1 : belowThePlaces; }

Reply finalPlaces(Player& player, Request&) {
  const auto& contest = contestOf(player);
  const int own = passedSecond(player) ? placeOf(allianceOf(player).id) : belowThePlaces;
  return Reply::ok().u8(own).u8(contest.predicted == 0 ? noPrediction : placeOf(contest.predicted));
}

}  // namespace

void addAllianceContest(Routes& routes) {
  routes.on(255, 16, info);
  routes.on(255, 17, signUp);
  routes.on(255, 19, submitLineup);
  routes.on(255, 20, firstScreening);
  routes.on(255, 69, secondScreening);
  routes.on(255, 79, finalPlaces);
  routes.newWeek([](Player& player) { contestOf(player) = {}; });
  routes.given("contest", [](Player& player, Arguments& words) {
    contestOf(player) = {.signedUp = true, .track = words.number(), .lineupSubmitted = true};
  });
}

}  // namespace standin
