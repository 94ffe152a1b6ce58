// The famous mountains: one frontier, reached past four guardians or through a grid, and the elite ladder behind it.
#include <ranges>

#include "data/mountain_table.h"
#include "standin/activities/daily_tasks.h"
#include "standin/battle/battle.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/dice.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

// Passed to require when a pool holds fewer points than the fights cost.
constexpr int exhausted = 101;
// Grid cells run from 0 to 8, so 10 can name the boss without clashing with a cell. On the
// ladder's route posts 0 to 3 are guardians and post 4 is the boss.
constexpr int fullStars = 3, guardianCount = 4, cellCount = 9, bossCell = 10;
constexpr int attemptsPerStep = 100, highestLimit = 300, attemptsAdvert = 3;
constexpr int eliteLevel = 25, eliteAttempts = 10, eliteResetPrice = 5;

struct Peak {
  int stars = 0;
  bool claimed = false;
  int attempts = 0;
  // Climbs from 100 to 200 to 300 through raiseLimit and falls back to 100 in startDay.
  int limit = attemptsPerStep;
};
SAVED_FIELDS(Peak, stars, claimed, attempts, limit)

struct ElitePeak {
  int stars = 0;
  // Element n - 1 belongs to the chest for n stars.
  std::array<bool, fullStars> claimed{};
  int attempts = 0;
};
SAVED_FIELDS(ElitePeak, stars, claimed, attempts)

struct Frontier {
  // The frontier describes the mountain at index cleared.size(). The ladder's route advances this
  // counter and the grid advances the wins below; completing either one opens the boss.
  int guardiansBeaten = 0;
  std::array<int, cellCount> wins{};
  bool chestClaimed = false;
};
SAVED_FIELDS(Frontier, guardiansBeaten, wins, chestClaimed)

struct Mountains {
  // A position here is also the row in the mountain table, so entries are only appended, one for
  // each first win, and the size is the index of the next mountain. The elite list follows the
  // same rule.
  std::vector<Peak> cleared;
  std::vector<ElitePeak> elite;
  Frontier frontier;
};
SAVED_FIELDS(Mountains, cleared, elite, frontier)

Mountains& mountains(Player& player) { return player.section<Mountains>("mountains"); }
const auto& row(int index) { return 新版名山Config::名山配置.at(index); }
int count(const auto& list) { return static_cast<int>(list.size()); }

// A cleared mountain, or the next one.
int reached(Request& in, const auto& cleared) {
  // The bound lets a request name one mountain past the list: with three on it, indices 0 to 3.
  // Once the list is as long as the table there is no next one, and the minimum keeps the index on
  // a real row.
  return in.index(std::min(count(cleared) + 1, count(新版名山Config::名山配置)));
}

// Foes

// The bosses of the mountains that follow stand in for guardians, and for a boss that is no known beast.
std::vector<int> beastsFrom(int index, int wanted) {
  std::vector<int> kinds;
  // The index wraps round at the end of the table, so the last mountains borrow beasts from the
  // first ones and a kind may appear twice. At least one row must hold a disciple kind, or the
  // loop would not end.
  for (; count(kinds) < wanted; ++index) {
    const int kind = row(index % count(新版名山Config::名山配置)).bossID;
    if (isDiscipleKind(kind)) kinds.push_back(kind);
  }
  return kinds;
}

// The table's levels run far beyond what a disciple can reach.
Team foes(int index, int leader, int percent) {
  // The team grows by one for every two mountains: two foes at index 0, four at index 5, six from
  // index 8 on. The level is capped at 1 + 8 * index, so at index 3 it is at most 25 whatever the
  // table says.
  return monsters(beastsFrom(leader, std::min(2 + index / 2, 6)), std::min(row(index).boss等级, 1 + 8 * index),
                  percent);
}

// The leader is taken from the mountains after this one, so each post meets a different line-up
// start. Posts are 0 to 3 on the ladder's route and 0 to 8 on the grid.
Team guardians(int index, int post) { return foes(index, index + 1 + post, 70); }
Team boss(int index) { return foes(index, index, 100); }

// Spoils

Spoils spoils(Player& player, int index, int fights, Rewards found = {}) {
  // Integer division raises the sect's share by one every second level: level 1 earns 20 a fight,
  // level 10 earns 4 + 20 = 24, and ten fights at level 10 earn 240.
  return {.sectExp = fights * ((sect(player).level - 1) / 2 + 20),
          .silver = fights * row(index).固定银两,
          .discipleExp = fights * row(index).弟子经验,
          .rewards = std::move(found)};
}

Spoils bossSpoils(Player& player, int index, int fights) {
  const auto& table = row(index);
  Rewards found;
  // Both drops are rolled again for each fight, so ten fights can yield up to twenty finds, which
  // are merged before they are paid. The flag set by the "no-mountain-drops" given skips the rolls
  // altogether.
  for (int i = 0; i < fights && !ever(player, "no mountain drops"); ++i) {
    if (isArtKind(table.掉落物1) && dice::chance(table.掉落物1概率)) found.push_back({Kind::art, table.掉落物1, 1});
    if (isEquipmentKind(table.掉落物2) && dice::chance(table.掉落物2概率)) {
      found.push_back({Kind::equipment, table.掉落物2, 1});
    }
  }
  return spoils(player, index, fights, merged(found));
}

// The screen states the pearl's chance for ten fights.
Rewards eliteDrops(int index, int fights) {
  constexpr std::array percentInTen{100, 80, 30, 8, 2, 1};
  constexpr int spiritQi = 164;
  Rewards found{item(spiritQi, 5 * fights)};
  // The table holds percentages for ten fights, so the roll is out of 1000 and scaled by the
  // number of fights: an entry of 80 gives 80 in 1000 for one fight and 800 in 1000 for ten. A
  // batch is rolled once and so brings at most one pearl.
  if (dice::between(1, 1000) <= fights * percentInTen.at(row(index).精英掉落灵珠的品质)) {
    found.push_back(item(row(index).精英掉落灵珠));
  }
  return found;
}

// Battles

void pay(Player& player, PoolKind kind, int fights) {
  // Checked ahead of spend so that a lack of points is answered with this particular code.
  require(pool(player, kind).points >= fights, exhausted);
  spend(player, kind, fights);
}

// The caller passes the counter to advance, either guardiansBeaten or the wins of one grid cell.
// The stamina is spent whatever the outcome; a defeat leaves the counter alone and pays nothing.
Reply fightGuardians(Player& player, int index, int post, int& wins) {
  pay(player, PoolKind::stamina, 1);
  const auto battle = fight(ownTeam(player), guardians(index, post));
  wins += battle.won;
  return battleReply(player, battle, battle.won ? spoils(player, index, 1) : Spoils{});
}

Reply fightBoss(Player& player, int index) {
  auto& own = mountains(player);
  // The next mountain has no entry yet, so the comparison must come first to keep at() from being
  // reached for it. Attempts rise only on a win, so a defeat costs stamina but none of the day's
  // limit.
  require(index == count(own.cleared) || own.cleared.at(index).attempts < own.cleared.at(index).limit);
  pay(player, PoolKind::stamina, 1);
  const auto battle = fight(ownTeam(player), boss(index));
  if (!battle.won) return battleReply(player, battle, {});
  // A first win turns the frontier into a cleared mountain. The entry has to exist before it is
  // looked up below, and the frontier is emptied so that guardians, grid wins and chest start
  // afresh for the next mountain.
  if (index == count(own.cleared)) {
    own.cleared.emplace_back();
    own.frontier = {};
  }
  auto& peak = own.cleared.at(index);
  ++peak.attempts;
  peak.stars = std::max(peak.stars, battle.stars());
  return battleReply(player, battle, bossSpoils(player, index, 1));
}

// The ladder

Reply withPeaks(Reply out, const std::vector<Peak>& peaks) {
  using std::views::transform;
  // Four lists of equal length, in the order of the mountains. Both the ladder and the grid
  // screens begin their replies with them, so a change of order affects both.
  return out.i16s(transform(peaks, &Peak::attempts))
      .u8s(transform(peaks, &Peak::claimed))
      .u8s(transform(peaks, &Peak::stars))
      .i16s(transform(peaks, &Peak::limit));
}

Reply withoutTeaching(Reply out) { return out.i32(0).u8(false); }

Reply readLadder(Player& player, Request&) {
  const auto& own = mountains(player);
  return withPeaks(Reply::ok().i16(count(own.cleared)).u8(own.frontier.guardiansBeaten), own.cleared);
}

Reply challenge(Player& player, Request& in) {
  auto& own = mountains(player);
  const int index = reached(in, own.cleared);
  const int post = in.u8();
  // On a cleared mountain only the boss can be fought. At the frontier the post must equal the
  // number of guardians beaten, which forces their order: after two wins only post 2 is accepted,
  // and after four the same number names the boss.
  require(post == (index < count(own.cleared) ? guardianCount : own.frontier.guardiansBeaten));
  countTask(player, Task::campaign);
  if (post == guardianCount) return withoutTeaching(fightBoss(player, index));
  return withoutTeaching(fightGuardians(player, index, post, own.frontier.guardiansBeaten));
}

Reply challengeTenTimes(Player& player, Request& in) {
  const int index = in.index(count(mountains(player).cleared));
  auto& peak = mountains(player).cleared.at(index);
  // Takes what is left of the limit when that is less than ten: with 95 of 100 attempts used it
  // settles five fights. No battle is run, which is why a three-star win is demanded first.
  const int fights = std::min(10, peak.limit - peak.attempts);
  require(peak.stars == fullStars && fights > 0);
  pay(player, PoolKind::stamina, fights);
  countTask(player, Task::campaign, fights);
  peak.attempts += fights;
  return withoutTeaching(settlementReply(player, {.won = true}, bossSpoils(player, index, fights)));
}

Reply claimFirstClear(Player& player, Request& in) {
  const int index = in.index(count(mountains(player).cleared));
  auto& peak = mountains(player).cleared.at(index);
  // The exchange runs only when the stars suffice, so a claim made too early does not use up the
  // reward. A second claim finds the flag already set and is refused.
  require(peak.stars == fullStars && !std::exchange(peak.claimed, true));
  // At index 3 this is 80 leaves, with the silver of ten fights on that mountain.
  return Reply::ok().rewards(grantAll(player, {leaves(50 + 10 * index), silver(10 * row(index).固定银两)}));
}

Reply raiseLimit(Player& player, const Advert& advert) {
  auto& cleared = mountains(player).cleared;
  require(advert.first >= 0 && advert.first < count(cleared));
  auto& peak = cleared.at(advert.first);
  // Starting from 100, two adverts a day pass this check for each mountain; at 300 the next is
  // refused.
  require(peak.limit < highestLimit);
  peak.limit += attemptsPerStep;
  return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player));
}

// The grid

bool cellOpen(const Mountains& own, int cell) {
  const int index = count(own.cleared);
  // With the whole table cleared there is no row for the frontier, so the range is tested before
  // the row is read.
  if (index < count(新版名山Config::名山配置) && cell == row(index).初始解锁位置) return true;
  return std::ranges::any_of(std::views::iota(0, cellCount), [&](int other) {
    // Cells lie in rows of three, and one win opens the cell itself and those directly beside,
    // above or below it. A win on cell 4 opens 1, 3, 5 and 7 but not 8, which is two steps away.
    // Cells 2 and 3 are not neighbours, since they sit at opposite ends of different rows.
    return own.frontier.wins.at(other) > 0 && std::abs(other / 3 - cell / 3) + std::abs(other % 3 - cell % 3) <= 1;
  });
}

Reply readGrid(Player& player, Request&) {
  const auto& own = mountains(player);
  auto out = withPeaks(Reply::ok().i16(count(own.cleared)), own.cleared).u8s(own.frontier.wins);
  for (int cell = 0; cell < cellCount; ++cell) out.u8(cellOpen(own, cell));
  return out.u8(own.frontier.chestClaimed);
}

Reply challengeOnGrid(Player& player, Request& in) {
  auto& own = mountains(player);
  const int index = reached(in, own.cleared);
  const int cell = in.u8();
  const auto& needed = row(index).各位置解锁所需;
  if (cell == bossCell) {
    // An exact comparison is enough because the check further down stops a cell's wins at the
    // number needed. A cleared mountain skips it, as its grid is gone.
    require(index < count(own.cleared) || own.frontier.wins == needed);
    countTask(player, Task::campaign);
    return fightBoss(player, index);
  }
  require(index == count(own.cleared) && cell < cellCount && cellOpen(own, cell));
  // A cell that needs no wins can therefore never be fought.
  require(own.frontier.wins.at(cell) < needed.at(cell));
  return fightGuardians(player, index, cell, own.frontier.wins.at(cell));
}

Reply claimGridChest(Player& player, Request& in) {
  auto& own = mountains(player);
  const int index = reached(in, own.cleared);
  const int cell = in.u8();
  // Only the frontier's chest can be claimed. The first win over the boss empties the frontier, so
  // the claim has to come before that.
  require(index == count(own.cleared) && cell == row(index).宝箱位置 && cellOpen(own, cell));
  require(!std::exchange(own.frontier.chestClaimed, true));
  return Reply::ok().rewards(grantAll(player, {silver(5 * row(index).固定银两)}));
}

// The elite ladder

Reply readElite(Player& player, Request&) {
  const auto& elite = mountains(player).elite;
  auto out = Reply::ok().i16(count(elite)).u8s(std::views::transform(elite, &ElitePeak::stars));
  for (const auto& peak : elite) out.u8s(peak.claimed);
  return out.u8s(std::views::transform(elite, &ElitePeak::attempts));
}

Reply challengeElite(Player& player, Request& in) {
  auto& own = mountains(player);
  const int index = reached(in, own.elite);
  // The elite version of a mountain demands three stars on the ordinary one at the same index. The
  // index is compared with the cleared count first, so that at() stays in range.
  require(sect(player).level >= eliteLevel && index < count(own.cleared) && own.cleared.at(index).stars == fullStars);
  require(index == count(own.elite) || own.elite.at(index).attempts < eliteAttempts);
  pay(player, PoolKind::energy, 1);
  countTask(player, Task::campaign);
  const auto battle = fight(ownTeam(player), foes(index, index, 180));
  if (!battle.won) return battleReply(player, battle, {});
  if (index == count(own.elite)) own.elite.emplace_back();
  auto& peak = own.elite.at(index);
  ++peak.attempts;
  peak.stars = std::max(peak.stars, battle.stars());
  return battleReply(player, battle, {.rewards = eliteDrops(index, 1)});
}

Reply sweepElite(Player& player, Request& in) {
  const int index = in.index(count(mountains(player).elite));
  auto& peak = mountains(player).elite.at(index);
  // Uses up the day's attempts in one step and takes the difference as fights: with four used it
  // sweeps six. With ten used it gives zero, which the next line refuses.
  const int fights = eliteAttempts - std::exchange(peak.attempts, eliteAttempts);
  require(peak.stars == fullStars && fights > 0);
  pay(player, PoolKind::energy, fights);
  countTask(player, Task::campaign, fights);
  return Reply::ok().rewards(grantAll(player, eliteDrops(index, fights)));
}

Reply resetElite(Player& player, Request& in) {
  auto& elite = mountains(player).elite;
  // A reset is granted only once all ten attempts are used, and it sets the counter back to zero.
  require(std::exchange(elite.at(in.index(count(elite))).attempts, 0) >= eliteAttempts);
  spendLeavesThenIngots(player, eliteResetPrice);
  return Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
}

Reply claimEliteChest(Player& player, Request& in) {
  const int index = in.index(count(mountains(player).elite));
  const int stars = in.u8();
  auto& peak = mountains(player).elite.at(index);
  // The range is tested before the flag is touched, so the index stars - 1 is valid and an
  // unearned chest stays unclaimed.
  require(stars >= 1 && stars <= peak.stars && !std::exchange(peak.claimed.at(stars - 1), true));
  // One star pays 5 times the fixed silver, two stars 10 times, and three stars the mountain's
  // pearl instead. The leaves are 10, 20 and 30.
  const auto prize = stars == fullStars ? item(row(index).精英掉落灵珠) : silver(5 * stars * row(index).固定银两);
  return Reply::ok().rewards(grantAll(player, {leaves(10 * stars), prize}));
}

void startDay(Player& player) {
  // Rebuilding the entry resets whatever is not named here, which now means the attempts and the
  // limit. A new field that must outlast the day has to be added to this list. The frontier is
  // left alone, so its progress carries over.
  for (auto& peak : mountains(player).cleared) peak = {.stars = peak.stars, .claimed = peak.claimed};
  for (auto& peak : mountains(player).elite) peak.attempts = 0;
}

void seedVeteran(Player& player) {
  auto& own = mountains(player);
  own.cleared.assign(5, {.stars = fullStars, .claimed = true});
  // Leaves a first-clear reward to claim on the sixth mountain, while the seventh still lacks a
  // star. The third elite entry below likewise has its two-star chest waiting.
  own.cleared.push_back({.stars = fullStars});
  own.cleared.push_back({.stars = 2});
  own.frontier.guardiansBeaten = 2;
  own.elite.assign(2, {.stars = fullStars, .claimed = {true, true, true}});
  own.elite.push_back({.stars = 2, .claimed = {true, false, false}});
}

void addGivens(Routes& routes) {
  routes.given("mountains", [](Player& player, Arguments& words) {
    // Wipes the elite list and the grid too. The words are read in the order cleared mountains,
    // guardians beaten, stars, so "3 4 2" gives three mountains with two stars each and the boss
    // next.
    auto& own = mountains(player) = {};
    const int cleared = words.number();
    own.frontier.guardiansBeaten = words.numberOr(0);
    own.cleared.assign(cleared, {.stars = words.numberOr(fullStars)});
  });
  routes.given("mountain-attempts", [](Player& player, Arguments& words) {
    auto& peak = mountains(player).cleared.at(words.number());
    peak.attempts = words.number();
  });
  routes.given("no-mountain-drops", [](Player& player, Arguments&) { ever(player, "no mountain drops") = true; });
  routes.given("grid-wins", [](Player& player, Arguments& words) {
    // Expects nine numbers, one for each cell from 0 to 8.
    for (int& wins : mountains(player).frontier.wins) wins = words.number();
  });
}

}  // namespace

void addMountains(Routes& routes) {
  // The ladder's routes and the grid's under 102 work on the same saved state, so progress made
  // through one shows in the other, and claimFirstClear serves both.
  routes.on(145, readLadder);
  routes.on(152, challenge);
  routes.on(153, challengeTenTimes);
  routes.on(154, claimFirstClear);
  routes.advert(attemptsAdvert, raiseLimit);
  routes.on(102, 7, readGrid);
  routes.on(102, 8, challengeOnGrid);
  routes.on(102, 9, claimGridChest);
  routes.on(102, 10, claimFirstClear);
  routes.on(255, 135, readElite);
  routes.on(255, 136, challengeElite);
  routes.on(255, 137, sweepElite);
  routes.on(255, 138, resetElite);
  routes.on(255, 139, claimEliteChest);
  routes.newDay(startDay);
  routes.veteran(seedVeteran);
  addGivens(routes);
}

}  // namespace standin
