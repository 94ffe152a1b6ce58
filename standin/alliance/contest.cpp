// The weekly contest of the alliances: lineups until 19:00 on Monday, two screenings that evening at 21:00 and 21:30,
// and on Tuesday a round every four minutes from 21:00 until the places are known at 21:21. The page's info and
// sign-up requests are the weekly tournament's too, and are answered as the tournament's.
#include "standin/alliance/contest.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "standin/alliance/membership.h"
#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {

SAVED_FIELDS(Contest, signedUp, track, lineupSubmitted, predicted)

Contest& contestOf(Player& player) { return player.section<Contest>("alliance contest"); }

namespace {

constexpr int monday = 0, tuesday = 1;
constexpr int signUpCloses = 19;
constexpr int firstScreeningLevel = 30, secondScreeningLevel = 50;
constexpr int placesShown = 20, belowThePlaces = 44, noPrediction = 101;
constexpr int lostPerRound = 35;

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

int health(Player& player) {
  if (calendar::weekday() == monday) return contestOf(player).signedUp ? 100 : 0;
  if (!passedSecond(player)) return 0;
  return std::max(0, 100 - lostPerRound * roundDecided());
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

// The brackets of Tuesday: each track has sixteen places, which the rival alliances share with vacancies, and with
// an alliance that the player founded. In each pair the stronger goes through: a lower id, and anyone before a vacancy.
constexpr int placesPerTrack = 16, vacant = 0;

struct Entrant {
  int id = vacant;
  std::string name{};
};

std::array<std::vector<Entrant>, 4> brackets(Player& player) {
  std::array<std::vector<Entrant>, 4> tracks;
  for (auto& track : tracks) track.resize(placesPerTrack);
  // The player's own alliance fights on the player's track.
  const auto& own = allianceOf(player);
  const int ownTrack = std::max(1, contestOf(player).track) - 1;
  const int turn = own.id >= 1 && own.id <= std::ssize(rivalAlliances()) ? ownTrack - (own.id - 1) % 4 + 4 : 0;
  for (const auto& alliance : rivalAlliances()) {
    const int index = alliance.id - 1;
    tracks.at((index + turn) % 4).at(index / 4 * 5) = {alliance.id, alliance.name};
  }
  if (own.id > std::ssize(rivalAlliances())) tracks.at(ownTrack).back() = {own.id, own.name};
  return tracks;
}

bool stronger(const Entrant& one, const Entrant& other) {
  if (one.id == vacant || other.id == vacant) return other.id == vacant;
  return one.id < other.id;
}

// The positions that won each round of one list, round after round.
std::vector<std::vector<int>> rounds(const std::vector<Entrant>& entrants) {
  std::vector<std::vector<int>> won;
  std::vector<int> alive(entrants.size());
  std::iota(alive.begin(), alive.end(), 0);
  while (alive.size() > 1) {
    std::vector<int> next;
    for (std::size_t i = 0; i + 1 < alive.size(); i += 2) {
      const int a = alive.at(i), b = alive.at(i + 1);
      next.push_back(stronger(entrants.at(b), entrants.at(a)) ? b : a);
    }
    won.push_back(next);
    alive = next;
  }
  return won;
}

Reply& entrant(Reply& out, const Entrant& entrant) { return out.i32(entrant.id).text8(entrant.name); }

Reply sixteen(Player& player, Request&) {
  auto out = Reply::ok();
  for (const auto& track : brackets(player))
    for (const auto& one : track) entrant(out, one);
  return out;
}

Reply advancement(Player& player, Request&) {
  const int round = std::min(4, roundDecided());
  auto out = Reply::ok().u8(round);
  if (round == 0) return out;
  std::array<std::vector<std::vector<int>>, 4> won;
  const auto tracks = brackets(player);
  for (std::size_t track = 0; track < tracks.size(); ++track) won.at(track) = rounds(tracks.at(track));
  for (int r = 0; r < round; ++r)
    for (const auto& track : won) out.u8s(track.at(r));
  return out;
}

std::vector<Entrant> trackWinners(Player& player) {
  std::vector<Entrant> winners;
  for (const auto& track : brackets(player)) winners.push_back(track.at(rounds(track).back().front()));
  return winners;
}

Reply four(Player& player, Request&) {
  const auto winners = trackWinners(player);
  auto out = Reply::ok();
  for (const auto& one : winners) entrant(out, one);
  const auto finalists = rounds(winners).front();
  return out.u8(finalists.at(0)).u8(finalists.at(1));
}

// Whoever is still in the contest has lost a little in each round; an alliance that is out has nothing left.
Reply members(Player& player, const Entrant& entrant, bool stillIn) {
  const int round = roundDecided();
  std::vector<std::pair<std::string, int>> roll;
  const auto add = [&](const std::string& name) {
    const int left = 100 - 15 * round - 10 * static_cast<int>(roll.size() % 5);
    roll.emplace_back(name, stillIn ? std::max(1, left) : 0);
  };
  if (entrant.id == allianceOf(player).id) {
    add(sect(player).name);
    for (const Id id : allianceOf(player).others) add(rival(id).name);
  } else if (entrant.id != vacant) {
    for (const auto& member : rivalAlliance(entrant.id).members) add(member.name);
  }
  auto out = Reply::ok().u8(roll.size());
  for (const auto& [name, health] : roll) out.text8(name).u8(health);
  return out;
}

Reply sixteenMembers(Player& player, Request& in) {
  const int track = in.u8();
  const int index = in.u8();
  require(track >= 1 && track <= 4 && index < placesPerTrack);
  const auto entrants = brackets(player).at(track - 1);
  const auto won = rounds(entrants);
  const int round = std::min(4, roundDecided());
  const bool stillIn = round == 0 || std::ranges::count(won.at(round - 1), index) > 0;
  return members(player, entrants.at(index), stillIn);
}

Reply fourMembers(Player& player, Request& in) {
  const int index = in.u8();
  require(index < 4);
  const auto winners = trackWinners(player);
  const bool stillIn = roundDecided() < 5 || std::ranges::count(rounds(winners).front(), index) > 0;
  return members(player, winners.at(index), stillIn);
}

// The alliances still named in the brackets are those that can be backed for the title.
std::vector<Entrant> contenders(Player& player) {
  std::vector<Entrant> named;
  for (const auto& track : brackets(player))
    for (const auto& one : track)
      if (one.id != vacant) named.push_back(one);
  return named;
}

std::vector<Rival> membersOf(Player& player, int allianceId) {
  std::vector<Rival> roll;
  if (allianceId == allianceOf(player).id) {
    for (const Id id : allianceOf(player).others) roll.push_back(rival(id));
  } else {
    roll = rivalAlliance(allianceId).members;
  }
  return roll;
}

// Every rival backs someone: the stronger an alliance, the more backers it has.
Reply readContenders(Player& player, Request&) {
  const int backed = contestOf(player).predicted;
  const auto named = contenders(player);
  auto out = Reply::ok().i32(backed == 0 ? -1 : backed).i16(named.size());
  for (const auto& one : named) {
    const int members = static_cast<int>(membersOf(player, one.id).size()) + 1;
    out.i32(one.id).text8(one.name).u8(members).i32(std::max(0, 40 - 3 * one.id) + (one.id == backed));
  }
  return out;
}

Reply back(Player& player, Request& in) {
  constexpr int alreadyBacked = 101;
  const int id = in.i32();
  const auto named = contenders(player);
  require(std::ranges::any_of(named, [id](const Entrant& one) { return one.id == id; }));
  require(contestOf(player).predicted == 0, alreadyBacked);
  contestOf(player).predicted = id;
  return Reply::ok();
}

Reply contenderMembers(Player& player, Request& in) {
  const int id = in.i32();
  const auto named = contenders(player);
  require(std::ranges::any_of(named, [id](const Entrant& one) { return one.id == id; }));
  const auto roll = membersOf(player, id);
  auto out = Reply::ok().u8(roll.size());
  for (const auto& member : roll) out.text8(member.name).i16(member.level).i16s(lineupOf(member));
  return out;
}

// The alliances by strength; the sects by rank; and the rookies, the strongest of those below level 40.
Reply boards(Player&, Request&) {
  constexpr int personalRows = 16, rookieRows = 8, rookieLevel = 40;
  auto out = Reply::ok().u8(rivalAlliances().size());
  for (const auto& alliance : rivalAlliances()) out.text8(alliance.name).u8(alliance.level);
  out.u8(personalRows);
  for (int rank = 1; rank <= personalRows; ++rank) out.text8(rivalAtRank(rank).name).u8(rivalAtRank(rank).level);
  std::vector<Rival> rookies;
  for (const auto& one : rivals())
    if (one.level < rookieLevel && std::ssize(rookies) < rookieRows) rookies.push_back(one);
  out.u8(rookies.size());
  for (const auto& one : rookies) out.text8(one.name).u8(one.level);
  return out;
}

// The player's fights of Tuesday's rounds on the track, one a round, until the player's health runs out.
struct Fight {
  int side = 0;  // 0 left
  std::string opponent{};
  bool won = false;
};

std::vector<Fight> fightsOf(Player& player) {
  std::vector<Fight> fights;
  if (!passedSecond(player)) return fights;
  const int rounds = std::min(3, roundDecided());
  for (int round = 1; round <= rounds; ++round)
    fights.push_back({round % 2, rivalAtRank(round * 7).name, 100 - lostPerRound * round > 0});
  return fights;
}

Reply stageFights(Player& player, Request&) {
  constexpr int leftWon = 1, rightWon = 2;
  const auto fights = fightsOf(player);
  auto out = Reply::ok().u8(fights.size());
  for (const auto& fight : fights) {
    const bool leftWins = fight.won == (fight.side == 0);
    out.u8(fight.side).text8(fight.opponent).u8(leftWins ? leftWon : rightWon).u8(fight.won ? 2 : 0);
  }
  const auto winners = trackWinners(player);
  const auto finalists = rounds(winners).front();
  return out.u8(health(player)).text8(winners.at(finalists.at(0)).name).text8(winners.at(finalists.at(1)).name);
}

Reply replayFight(Player& player, Request& in) {
  const int index = in.u8();
  require(index < std::ssize(fightsOf(player)));
  return Reply::ok();
}

}  // namespace

void addAllianceContest(Routes& routes) {
  routes.on(255, 73, readContenders);
  routes.on(255, 74, back);
  routes.on(255, 83, contenderMembers);
  routes.on(255, 159, boards);
  routes.on(255, 18, stageFights);
  routes.on(255, 64, replayFight);
  routes.on(255, 70, sixteen);
  routes.on(255, 71, advancement);
  routes.on(255, 72, four);
  routes.on(255, 75, sixteenMembers);
  routes.on(255, 76, fourMembers);
  routes.on(255, 19, submitLineup);
  routes.on(255, 20, firstScreening);
  routes.on(255, 69, secondScreening);
  routes.on(255, 79, finalPlaces);
  routes.newWeek([](Player& player) { contestOf(player) = {}; });
  // The page's info and sign-up requests are the tournament's too, which the stand-in answers; a tour that signs
  // up for the contest writes those answers out, and then tells the stand-in with this.
  routes.given("contest", [](Player& player, Arguments& words) {
    contestOf(player).signedUp = true;
    contestOf(player).track = words.number();
  });
}

}  // namespace standin
