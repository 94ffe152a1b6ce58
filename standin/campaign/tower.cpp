// The daily tower: runs, bonuses, yesterday's ranking and the exchange.
#include "campaign/tower/tower_table.h"
#include "data/disciple_table.h"
#include "standin/activities/daily_tasks.h"
#include "standin/monetisation/adverts.h"
#include "standin/monetisation/letters.h"
#include "standin/server/dice.h"
#include "standin/state/rivals.h"

namespace standin {
namespace {

constexpr int lastFloor = 299, skipFrom = 50, skipUpTo = 210, places = 20, unplaced = 44, shard = 249;

// Floor 0 means that no run is under way; otherwise it is the floor to be fought next. Stars add
// up over the run, while unspent is what remains of them for buying bonuses.
struct Run {
  int floor = 0, stars = 0, unspent = 0;
  // Percentages for attack, defence, health and power, in the order in which boostedTeam unpacks
  // them.
  std::array<int, 4> bonus{};
  std::vector<int> offers{};  // three digits each, the kinds of its options
  // Doubles as the index of the offer to show next; offers are waiting while it is below the
  // list's size.
  int offersTaken = 0;
};
SAVED_FIELDS(Run, floor, stars, unspent, bonus, offers, offersTaken)

struct Day {
  int attempts = 0, limit = 3, difficulty = 1, floors = 0, stars = 0;
};
SAVED_FIELDS(Day, attempts, limit, difficulty, floors, stars)

struct Tower {
  Run run;
  Day today, yesterday;
  // Zero until the first rollOver, which uses that to leave yesterday as it was.
  int day = 0;
  std::array<int, 6> exchanged{};
};
SAVED_FIELDS(Tower, run, today, yesterday, day, exchanged)

Tower& tower(Player& player) { return player.section<Tower>("tower"); }

// Teams follow from the floor, so that a run shows the same ones when it is read again.
int teamKey(int floor, int factor) { return (floor * 7 + factor * 3) % 20; }
// The higher factor meets the larger team: on floor 1 factor 3 asks for four foes and factor 1 for
// two. Every ten floors add one, up to six.
int teamSize(int floor, int factor) { return std::min(6, factor + 1 + floor / 10); }
// Gives the factor that earns extra shards on this floor, or 0 for none. It falls on every fourth
// floor and cycles: floor 2 gives 3, floor 6 gives 2, floor 10 gives 1 and floor 14 gives 3 again.
int extraReward(int floor) { return floor % 4 == 2 ? 3 - floor / 4 % 3 : 0; }

Reply& writeTeams(Reply& out, int floor) {
  for (const int factor : {3, 2, 1}) out.u8(teamKey(floor, factor));
  for (const int factor : {3, 2, 1}) out.u8(teamSize(floor, factor));
  return out;
}

Team foes(int floor, int factor, int difficulty) {
  using namespace 血战Data;
  const auto& teams = factor == 3 ? 血战对阵字典_3星 : factor == 2 ? 血战对阵字典_2星 : 血战对阵字典_1星;
  std::vector<int> kinds;
  for (const int kind : teams.at(teamKey(floor, factor))) {
    // Kinds missing from the disciple table are passed over, so a team can come out smaller than
    // teamSize promises.
    if (GameConfig::弟子config.contains(kind) && std::ssize(kinds) < teamSize(floor, factor)) kinds.push_back(kind);
  }
  // The strength is 85, 100 or 115 percent for factors 1 to 3, and difficulty 2 doubles it.
  return monsters(kinds, 5 + floor, (70 + 15 * factor) * difficulty);
}

// Each number needs exactly three digits from 1 to 4, because takeBonus picks a digit by option
// and turns it into an index of the four bonuses.
int drawOffer() { return dice::oneOf(std::array{123, 231, 312, 214, 341, 432, 143, 421}); }
bool offerWaiting(const Run& run) { return run.offersTaken < std::ssize(run.offers); }

// What the floors from `first` to `last` pay: every fifth pays.
Rewards floorRewards(int first, int last, int difficulty) {
  // Counts the multiples of five in the range. Floor 5 alone gives 1 - 0 = 1, floor 6 alone 1 - 1
  // = 0, and floors 1 to 49 give 9, which is 18000 silver and 45 shards at difficulty 1.
  const int times = (last / 5 - (first - 1) / 5) * difficulty;
  return times == 0 ? Rewards{} : Rewards{silver(2000 * times), item(shard, 5 * times)};
}

int rivalFloors(int rank) { return 126 - 6 * rank; }

int placeOf(const Day& day) {
  for (int rank = 1; rank <= places; ++rank) {
    // Rivals' floors fall from 120 at rank 1 to 6 at rank 20, so the first one matched is the best
    // place, and a tie goes to the player. With 100 floors that is rank 5, whose rival has 96;
    // below 6 floors there is no place.
    if (day.floors >= rivalFloors(rank)) return rank;
  }
  return unplaced;
}

int skipFloor(const Tower& state, int difficulty) {
  const int step = 5 * difficulty;
  // Skipping needs at least 50 floors yesterday at the same difficulty. The test also comes before
  // the division, so a requested difficulty of zero never reaches it.
  if (state.yesterday.difficulty != difficulty || state.yesterday.floors < skipFrom) return 0;
  // Rounds down to a multiple of 5, or of 10 at difficulty 2: 57 floors give 55 or 50.
  return std::min(state.yesterday.floors, skipUpTo) / step * step;
}

bool harderUnlocked(Player& player) { return sect(player).bestTowerFloor >= skipFrom; }

Reply read(Player& player, Request&) {
  const auto& state = tower(player);
  const auto& run = state.run;
  auto out = Reply::ok().u8(placeOf(state.today)).u8(state.today.attempts).u8(state.today.limit);
  out.i16(state.today.floors)
      .i16(state.yesterday.floors)
      .i32(state.today.stars)
      .i16(run.floor)
      .i16(skipFloor(state, 1));
  // Without a run the reply goes straight on to the difficulties. When no offer is waiting two
  // zeros take the place of the list, so offers already taken are not sent again.
  if (run.floor >= 1) {
    writeTeams(out.i32(run.stars).i32(run.unspent), run.floor).i32s(run.bonus).u8(extraReward(run.floor));
    if (offerWaiting(run)) out.u8(run.offersTaken).u8(std::ssize(run.offers)).i16s(run.offers);
    else out.u8(0).u8(0);
  }
  return out.u8(state.today.difficulty).u8(state.yesterday.difficulty).u8(harderUnlocked(player));
}

Reply begin(Player& player, int difficulty, int floor) {
  auto& state = tower(player);
  // A floor of 0 is how skipFloor says that skipping is not allowed. The attempt is counted last,
  // so a missing floor or a run still under way does not use one up.
  require(floor >= 1 && state.run.floor == 0 && state.today.attempts++ < state.today.limit);
  require(difficulty == 1 || (difficulty == 2 && harderUnlocked(player)));
  state.today.difficulty = difficulty;
  state.run = {.floor = floor};
  countTask(player, Task::tower);
  auto out = Reply::ok();
  return writeTeams(out, floor).u8(extraReward(floor));
}

Reply skip(Player& player, Request& in) {
  const int difficulty = in.u8();
  const int floor = skipFloor(tower(player), difficulty);
  auto out = begin(player, difficulty, floor);
  auto& run = tower(player).run;
  // Must follow begin, which replaces the run. Each skipped floor is credited with six stars, so
  // starting at floor 50 gives 49 * 6 = 294.
  run.stars = run.unspent = 6 * (floor - 1);
  // One offer for every third floor skipped, as climb would have drawn: 16 for a start at floor
  // 50. The start floor itself is still to be fought, so the rewards stop one short of it.
  for (int i = 0; i < (floor - 1) / 3; ++i) run.offers.push_back(drawOffer());
  out.i16(floor).i32(run.stars).rewards(grantAll(player, floorRewards(1, floor - 1, difficulty)));
  return out.u8(std::ssize(run.offers)).i16s(run.offers);
}

Team boostedTeam(Player& player) {
  const auto [attack, defence, health, power] = tower(player).run.bonus;
  auto team = ownTeam(player);
  for (auto& fighter : team.fighters) {
    auto& stats = fighter.stats;
    // The bonus is a percentage of the fighter's own value: 200 attack with a bonus of 15 becomes
    // 230.
    stats.attack += stats.attack * attack / 100;
    stats.defence += stats.defence * defence / 100;
    stats.health += stats.health * health / 100;
    stats.power += stats.power * power / 100;
  }
  return team;
}

void climb(Player& player, int stars) {
  auto& state = tower(player);
  auto& run = state.run;
  run.stars += stars;
  run.unspent += stars;
  // The day's record moves only when a run gets further than before, so a second run ending on the
  // same floor leaves it alone even with more stars.
  if (run.floor > state.today.floors) {
    state.today.floors = run.floor;
    state.today.stars = std::max(state.today.stars, run.stars);
  }
  sect(player).bestTowerFloor = std::max(sect(player).bestTowerFloor, run.floor);
  // Tests the floor just won and moves on to the next in either case. A new offer comes after
  // floors 3, 6, 9 and so on, but not while one is waiting, since it would replace the list that a
  // skip has filled.
  if (run.floor++ % 3 == 0 && !offerWaiting(run)) {
    run.offers = {drawOffer()};
    run.offersTaken = 0;
  }
}

Reply fightFloor(Player& player, Request& in) {
  auto& run = tower(player).run;
  // The floor is copied because climb advances the run, while the rewards and the last-floor test
  // below need the floor that was fought.
  const int factor = in.u8(), floor = run.floor, difficulty = tower(player).today.difficulty;
  require(floor >= 1, 101);
  require(factor >= 1 && factor <= 3);

  const auto battle = fight(boostedTeam(player), foes(floor, factor, difficulty));
  Rewards rewards;
  if (battle.won) {
    rewards = floorRewards(floor, floor, difficulty);
    if (extraReward(floor) == factor) rewards.push_back(item(shard, factor));
    // The factor multiplies the battle's stars, so three stars against the factor 3 team bring
    // nine.
    climb(player, factor * battle.stars());
  }
  // Read after climb so that a fresh offer is included. Its digits are sent one by one, 341 as 3,
  // 4 and 1, and zeros mean no offer.
  const int offer = offerWaiting(run) ? run.offers.at(run.offersTaken) : 0;
  auto out = battleReply(player, battle, {.rewards = merged(rewards)});
  writeTeams(out, run.floor).u8(offer / 100).u8(offer / 10 % 10).u8(offer % 10).u8(extraReward(run.floor));
  // A defeat or a win on the last floor ends the run. This has to wait until the reply has been
  // written from it.
  if (!battle.won || floor == lastFloor) run = {};
  return out;
}

// A star buys one percent.
Reply takeBonus(Player& player, Request& in) {
  auto& run = tower(player).run;
  const int option = in.u8() - 1;
  require(option >= 0 && option < 3 && offerWaiting(run));
  const int cost = std::array{3, 15, 30}.at(option);
  require((run.unspent -= cost) >= 0);
  // Takes the option's digit from the offer and uses it as an index: option 1 of offer 341 is the
  // digit 4, which adds 15 to the fourth bonus, power. Moving offersTaken on uses up the whole
  // offer, not just the chosen option.
  run.bonus.at(std::to_string(run.offers.at(run.offersTaken++)).at(option) - '1') += cost;
  return Reply::ok().i32s(run.bonus);
}

Reply retreat(Player& player, Request&) {
  require(std::exchange(tower(player).run, {}).floor >= 1);
  return Reply::ok();
}

Reply ranking(Player& player, Request&) {
  const auto& own = tower(player).yesterday;
  auto out = Reply::ok().u8(places);
  // Place counts the rows and rank counts the rivals, so the player's own row pushes later rivals
  // down by one and the last one off the list. An unplaced player matches no row and sees all
  // twenty rivals.
  for (int place = 1, rank = 1; place <= places; ++place) {
    if (place == placeOf(own)) {
      // Floors can go beyond 255 but the field is one byte wide, hence the cap.
      out.text8(sect(player).name).u8(std::min(own.floors, 255)).i16(own.stars).u8(own.difficulty);
      out.i16(ownTeam(player).fighters.front().kind).u8(sect(player).vip).i64(player.id());
      continue;
    }
    const auto& other = rivalAtRank(rank);
    out.text8(other.name).u8(rivalFloors(rank)).i16(rivalFloors(rank) * 7).u8(rank <= 5 ? 2 : 1);
    out.i16(portraitOf(other)).u8(other.vip).i64(other.id);
    ++rank;
  }
  return out;
}

struct Good {
  Reward reward;
  int shards;
};
// A good's position is what the request names and what the saved counts are kept under, so
// reordering the rows would attach old counts to other goods.
constexpr std::array<Good, 6> goods{
    {{silver(5000), 5}, {item(3, 10), 10}, {item(7), 15}, {item(5), 20}, {leaves(50), 40}, {item(8), 60}}};

// An exchange does not say which tab it is from, so both have the same rows.
Reply listGoods(Player& player, Request&) {
  auto out = Reply::ok().i16(std::ssize(goods));
  for (const auto& [reward, shards] : goods)
    out.u8(static_cast<int>(reward.kind)).i16(reward.id).i16(reward.count).i32(shards);
  return out.i16s(tower(player).exchanged);
}

Reply exchange(Player& player, Request& in) {
  const int row = in.index(goods.size());
  spend(player, item(shard, goods.at(row).shards));
  grant(player, goods.at(row).reward);
  ++tower(player).exchanged.at(row);
  return Reply::ok();
}

void rollOver(Player& player) {
  auto& state = tower(player);
  // The letter is worked out from the day that is ending, so it must come before today is cleared.
  // Second place at difficulty 2 earns 120 * 2 = 240 leaves.
  if (const int place = placeOf(state.today); place != unplaced) {
    const int prize = (place == 1 ? 200 : place <= 3 ? 120 : place <= 10 ? 60 : 30) * state.today.difficulty;
    sendLetter(player, {LetterType::towerRank, {leaves(prize)}, {0, place}});
  }
  // The finished day becomes yesterday only if the last change fell on the calendar day before;
  // after a longer absence yesterday is empty. An unfinished run is dropped below, while the
  // exchange counts stay.
  if (state.day != 0) state.yesterday = state.day + 1 == calendar::day() ? state.today : Day{};
  state.day = calendar::day();
  state.today = {};
  state.run = {};
}

}  // namespace

void addTower(Routes& routes) {
  routes.on(155, read);
  routes.on(156, [](Player& player, Request& in) { return begin(player, in.u8(), 1).rewards({}); });
  routes.on(255, 86, skip);
  routes.on(157, fightFloor);
  routes.on(158, takeBonus);
  routes.on(159, retreat);
  routes.on(255, 2, ranking);
  routes.on(103, 26, listGoods);
  routes.on(103, 27, listGoods);
  routes.on(103, 28, exchange);
  routes.advert(1, [](Player& player, const Advert&) {
    require(++tower(player).today.limit < 100);
    return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player));
  });
  routes.newDay(rollOver);
  // With 24 floors the player takes place 17 in the ranking, level with that rank's rival.
  routes.veteran([](Player& player) { tower(player).yesterday = {.floors = 24, .stars = 150}; });
  routes.given("tower-run", [](Player& player, Arguments& words) { tower(player).run = {.floor = words.number()}; });
  routes.given("tower-yesterday", [](Player& player, Arguments& words) {
    sect(player).bestTowerFloor = tower(player).yesterday.floors = words.number();
  });
}

}  // namespace standin
