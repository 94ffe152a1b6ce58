/*
 * Gives each player a seven-day race through the campaign, with a ranking against the rivals and
 * one reward for each stage. The new-day hook sets the end day the first time it runs, and
 * readRace and openingRaceRunning work from it. Progress is not kept here: the ranking and the
 * claims read the chapters cleared from Sect, and the saved Race holds just the end day and the
 * claimed flags.
 */
#include "standin/monetisation/opening_race.h"

#include <algorithm>

#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int raceDays = 7;
constexpr int rankingPlaces = 3;

struct Stage {
  int chapter;
  int pills;  // item 3
  int silver;
};
constexpr std::array<Stage, 7> stages{{{2, 55, 150000},
                                       {4, 85, 200000},
                                       {6, 115, 250000},
                                       {8, 155, 350000},
                                       {10, 265, 500000},
                                       {12, 325, 650000},
                                       {15, 425, 850000}}};

// The zones here have no opening day, so each player's race starts with their own first day.
struct Race {
  // Zero until the first new day, then the first day after the race: begun on day 100 it is 107,
  // and days 100 to 106 count as running.
  int endsOn = 0;
  // Indexed as stages is, so reordering the stages would attach saved claims to the wrong ones.
  std::array<bool, stages.size()> claimed{};
};
SAVED_FIELDS(Race, endsOn, claimed)

Race& race(Player& player) { return player.section<Race>("opening race"); }

Reply readRace(Player& player, Request&) {
  const auto& own = race(player);
  return Reply::ok().i64(own.endsOn * calendar::secondsPerDay).i16(sect(player).chaptersCleared).u8s(own.claimed);
}

// The invented sects have no campaign of their own: the stronger ones have come further.
int chapterOf(const Rival& rival) { return std::clamp(rival.level / 8, 0, 15); }

struct Racer {
  std::string name;
  int level;
  int chapter;
  Id id;
};

Reply readRanking(Player& player, Request&) {
  const auto& own = sect(player);
  std::vector<Racer> racers;
  for (const auto& rival : rivals()) racers.push_back({rival.name, rival.level, chapterOf(rival), rival.id});
  if (!own.name.empty()) racers.push_back({own.name, own.level, own.chaptersCleared, player.id()});
  // The sort is stable and the player was added last, so a rival with the same number of chapters
  // stays ahead of the player.
  std::ranges::stable_sort(racers, std::ranges::greater{}, &Racer::chapter);
  racers.resize(std::min<std::size_t>(racers.size(), rankingPlaces));

  auto out = Reply::ok().u8(racers.size());
  for (const auto& racer : racers) out.text8(racer.name).i16(racer.level).i16(racer.chapter).i64(racer.id);
  return out;
}

Reply claimStage(Player& player, Request& in) {
  const int index = in.index(stages.size());
  auto& own = race(player);
  const auto& stage = stages.at(index);
  // Stages are claimed one by one and in any order: with 7 chapters cleared, those at 2, 4 and 6
  // are open.
  require(!own.claimed.at(index) && sect(player).chaptersCleared >= stage.chapter);
  own.claimed.at(index) = true;
  return Reply::ok().rewards(grantAll(player, {item(3, stage.pills), silver(stage.silver)}));
}

}  // namespace

bool openingRaceRunning(Player& player) { return calendar::day() < race(player).endsOn; }

void addOpeningRace(Routes& routes) {
  routes.on(102, 2, readRace);
  routes.on(102, 3, readRanking);
  routes.on(102, 4, claimStage);
  routes.newDay([](Player& player) {
    if (race(player).endsOn == 0) race(player).endsOn = calendar::day() + raceDays;
  });
}

}  // namespace standin
