// The points ladder. The invented sects keep their points; the player moves among them.
#include "standin/alliance/ladder.h"

#include "alliance/arena/ladder_goods.h"
#include "standin/activities/daily_tasks.h"
#include "standin/monetisation/letters.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"
#include "standin/state/rivals.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// Ranks the player against rivals whose points are computed from their rank, and rebuilds the
// boards at each read. Reading the challengers draws a list when there is none; a challenge uses
// that list up, moves the points and marks the day and the week as fought. The daily and weekly
// settlements turn those marks into letters with coins and leaves. Two shops share one buying
// method, which takes coins and treats ladder points as a threshold.
constexpr int boardLength = 20, challengerCount = 5;
constexpr int outOfDate = 101, resting = 111;

struct Ladder {
  int points = 4800;
  bool placed = false;
  bool foughtToday = false, foughtThisWeek = false;
  std::vector<Id> challengers;
  std::map<int, int> bought, achieved;  // by the good's key
};
SAVED_FIELDS(Ladder, points, placed, foughtToday, foughtThisWeek, challengers, bought, achieved)

Ladder& ladder(Player& player) { return player.section<Ladder>("ladder"); }

// Coins are held as Kind::arenaPoints, a currency apart from Ladder::points: coins are spent,
// while points decide the place.
constexpr Reward coins(int count) { return {Kind::arenaPoints, 0, count}; }

// Rank 1 has 7800 points and each rank below it 25 fewer, so a new player's 4800 equals rank 121.
int pointsOf(const Rival& rival) { return 7825 - 25 * rival.rank; }

enum class Board { crossServer, sameServer };

struct Entry {
  Id id;
  std::string name;
  int level, points, portrait, zone, vip;
};

// Takes the disciple in the first filled slot; an empty line-up borrows the last rival's portrait,
// so that the board still has something to show.
int ownPortrait(Player& player) {
  for (const auto& slot : lineup(player).slots) {
    if (slot.disciple != 0) return slot.disciple;
  }
  return portraitOf(rivals().back());
}

std::vector<Entry> standings(Player& player, Board board) {
  const int zone = zoneOf(player.id());
  std::vector<Entry> entries;
  for (const auto& one : rivals()) {
    if (board == Board::crossServer || one.zone == zone)
      entries.push_back({one.id, one.name, one.level, pointsOf(one), portraitOf(one), one.zone, one.vip});
  }
  // Until the first fight the player is left out, which is what makes placeIn return -1.
  if (ladder(player).placed) {
    const auto& own = sect(player);
    entries.push_back({player.id(), own.name, own.level, ladder(player).points, ownPortrait(player), zone, own.vip});
  }
  // The player was appended last and the sort is stable, so a rival with equal points stays ahead
  // of the player.
  std::ranges::stable_sort(entries, std::greater{}, &Entry::points);
  return entries;
}

// From 0; -1 before the first challenge.
int placeIn(const std::vector<Entry>& entries, Player& player) {
  const auto found = std::ranges::find(entries, player.id(), &Entry::id);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// The list comes by value, so cutting it to boardLength leaves the caller's copy whole. The zone
// byte is written for the cross-server board alone, since the other board holds a single zone.
void writeBoard(Reply& out, std::vector<Entry> entries, Board board) {
  entries.resize(std::min<std::size_t>(entries.size(), boardLength));
  out.u8(std::ssize(entries));
  for (const auto& entry : entries) {
    out.text8(entry.name).u8(std::min(entry.level, 255)).i32(entry.points).i16(entry.portrait);
    if (board == Board::crossServer) out.u8(entry.zone);
    out.i64(entry.id).u8(entry.vip);
  }
}

Reply readBoards(Player& player, Request&) {
  const auto all = standings(player, Board::crossServer), home = standings(player, Board::sameServer);
  // Places are looked up in the full lists, before writeBoard cuts its copies, so a player beyond
  // the twentieth place still learns their own.
  auto out = Reply::ok().i16(placeIn(all, player)).i16(placeIn(home, player));
  out.i32(ladder(player).points).i32(held(player, Kind::arenaPoints));
  writeBoard(out, all, Board::crossServer);
  writeBoard(out, home, Board::sameServer);
  return out;
}

// Five of the dozen who are nearest in points.
void drawChallengers(Ladder& own) {
  auto near = rivals();
  // Sorts by distance from the player's points, above or below. The cut to twelve that follows
  // expects at least that many rivals, as a shorter list would be padded with blank ones.
  std::ranges::stable_sort(near, {}, [&](const Rival& one) { return std::abs(pointsOf(one) - own.points); });
  near.resize(12);
  while (std::ssize(near) > challengerCount) near.erase(near.begin() + dice::between(0, std::ssize(near) - 1));
  // Puts the survivors in order of rank, so the strongest challenger is at index 0. The index that
  // challenge receives refers to this order.
  std::ranges::sort(near, {}, &Rival::rank);
  own.challengers.clear();
  for (const auto& one : near) own.challengers.push_back(one.id);
}

Reply readChallengers(Player& player, Request&) {
  constexpr int noRobot = -1;
  // The list is drawn on demand and then kept, so reading it again shows the same five until a
  // fight, a replacement or setStanding.
  if (ladder(player).challengers.empty()) drawChallengers(ladder(player));
  auto out = Reply::ok();
  for (const Id id : ladder(player).challengers) {
    const auto& one = rival(id);
    out.i16(noRobot).text8(one.name).u8(one.level).i32(pointsOf(one));
    out.u8(one.zone).i64(one.id).i16(portraitOf(one)).u8(one.vip);
  }
  return out;
}

// Draws again around the present points, so someone from the old list can turn up in the new one.
// The reply has the same layout as readChallengers.
Reply replaceChallengers(Player& player, Request& in) {
  spendLeavesThenIngots(player, 1);
  drawChallengers(ladder(player));
  return readChallengers(player, in);
}

Reply challenge(Player& player, Request& in) {
  auto& own = ladder(player);
  const int place = in.index(challengerCount);
  // Refuses fights until more than 600 seconds of the day have passed.
  require(calendar::now() % calendar::secondsPerDay > 600, resting);
  // An empty list means that the last fight used it up or that none was drawn yet; the challengers
  // must be read before the next challenge.
  require(!own.challengers.empty(), outOfDate);
  const auto& foe = rival(own.challengers.at(place));
  spend(player, PoolKind::vigour, 1);
  countTask(player, Task::arena);

  const auto battle = fight(ownTeam(player), teamOf(foe));
  // Worked out from the points before the fight. With 4800 points, beating a rival at 4700 gains
  // 30 - 10 = 20, and beating one at 5000 gains 30 + 20 = 50, the most possible. A defeat costs a
  // flat 10 and stops at 0.
  const int gain = std::clamp(30 + (pointsOf(foe) - own.points) / 10, 5, 50);
  own.points = std::max(0, own.points + (battle.won ? gain : -10));
  // A defeat counts as well: one fight of either outcome gives a place and earns the day's and the
  // week's letter.
  own.placed = own.foughtToday = own.foughtThisWeek = true;
  own.challengers.clear();
  // At level 30 a win brings 1500 silver and 100 coins, a defeat 600 silver and 40 coins.
  const int level = sect(player).level;
  return battleReply(player, battle,
                     {.silver = level * (battle.won ? 50 : 20), .rewards = {coins(battle.won ? 100 : 40)}});
}

// The ladder's reward page shows the same steps.
void payForPlace(Player& player, Board board, int multiple) {
  constexpr std::pair<int, int> steps[] = {{1, 2000}, {3, 1500}, {10, 1000}, {20, 700}, {50, 500}};
  // Counted from 1. Without a place this would be 0 and match the first step, so callers must pay
  // only those who have fought, which also sets placed.
  const int rank = placeIn(standings(player, board), player) + 1;
  // The first step whose bound is not below the rank applies: rank 4 falls under 10 and gives 1000
  // coins and 50 leaves, or 4000 and 200 with the weekly multiple. Beyond 50 the base is 300.
  const auto step = std::ranges::find_if(steps, [&](const auto& upTo) { return rank <= upTo.first; });
  const int amount = multiple * (step == std::end(steps) ? 300 : step->second);
  const auto type = board == Board::crossServer ? LetterType::crossServerRank : LetterType::arenaRank;
  sendLetter(player, {.type = type, .rewards = {coins(amount), leaves(amount / 20)}, .numbers = {rank}});
}

void settleDay(Player& player) {
  // The exchange clears the mark while reading it, so a day is paid once and a day without a fight
  // sends no letter.
  if (std::exchange(ladder(player).foughtToday, false)) payForPlace(player, Board::sameServer, 1);
}

void settleWeek(Player& player) {
  if (std::exchange(ladder(player).foughtThisWeek, false)) payForPlace(player, Board::crossServer, 4);
  // Shop limits start afresh each week; achieved is left alone, so those limits hold for good.
  ladder(player).bought.clear();
}

Reply readShop(Player& player, Request&) {
  auto out = Reply::ok();
  // The counts go out without their keys, in the order of the table, so the reader must know the
  // same table.
  for (const auto& [key, good] : 积分论剑数据::论剑商店Dic) out.i16(ladder(player).bought[key]);
  for (const auto& [key, good] : 积分论剑数据::论剑成就Dic) out.i16(ladder(player).achieved[key]);
  return out;
}

Reply buy(Player& player, Request& in, const std::map<int, 积分论剑数据::论剑商店Data>& goods,
          std::map<int, int>& counts) {
  // The index serves directly as the key of the goods, so the tables' keys must agree with the
  // indices a request may carry.
  const int key = in.index(std::ssize(goods));
  const auto& good = goods.at(key);
  // The ladder points must reach the good's threshold but are not spent; the price is taken in
  // coins on the next line.
  require(counts[key]++ < good.限制次数 && ladder(player).points >= good.要求积分);
  spend(player, coins(good.兑换价格));
  const Reward reward{static_cast<Kind>(good.兑换类型), good.兑换id, good.兑换数量};
  grant(player, reward);
  return Reply::ok().reward(reward).i32(held(player, Kind::arenaPoints));
}

void setStanding(Player& player, int points, int coinCount) {
  ladder(player).points = points;
  ladder(player).placed = true;
  // The old challengers were chosen around the former points, so they are dropped and the next
  // read draws new ones.
  ladder(player).challengers.clear();
  setHeld(player, coins(coinCount));
}

}  // namespace

bool onLadder(Player& player) { return ladder(player).placed; }

void addLadder(Routes& routes) {
  using namespace 积分论剑数据;
  routes.on(255, 9, readBoards);
  routes.on(103, 49, readChallengers);
  routes.on(103, 50, replaceChallengers);
  routes.on(103, 51, challenge);
  routes.on(103, 52, readShop);
  routes.on(103, 53, [](Player& player, Request& in) { return buy(player, in, 论剑商店Dic, ladder(player).bought); });
  routes.on(103, 54, [](Player& player, Request& in) { return buy(player, in, 论剑成就Dic, ladder(player).achieved); });
  routes.newDay(settleDay);
  routes.newWeek(settleWeek);
  // 6830 points lie just above rank 40, which has 6825. No fight is marked, so this standing alone
  // earns no letter.
  routes.veteran([](Player& player) { setStanding(player, 6830, 9000); });
  routes.given("ladder", [](Player& player, Arguments& words) {  // POINTS [COINS]
    const int points = words.number();
    setStanding(player, points, words.numberOr(0));
  });
}

}  // namespace standin
