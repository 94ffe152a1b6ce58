// Practising for qi, and the secret room's daily practice for fragments.
#include "standin/monetisation/adverts.h"
#include "standin/server/dice.h"
#include "standin/state/gear.h"

namespace standin {
namespace {

constexpr calendar::Time hour = 3600;

struct Mode {
  int rounds;
  calendar::Time duration;
  int qiKept;  // the other rounds go to the qi sea
};

// Ordered from short to long; the place in this table is the saved mode and also drives the odds
// in anyQi. The first mode costs 10 * 22,000 = 220,000 silver, and the last 22 million, which
// still fits an int.
constexpr std::array<Mode, 3> modes = {{{10, hour, 2}, {100, 8 * hour, 6}, {1000, 20 * hour, 15}}};
constexpr int silverPerRound = 22'000;
constexpr int seaPerRound = 25;
constexpr int mostSkips = 12;  // the client offers fewer below the highest VIP level

constexpr int roomPrice = 350;
constexpr calendar::Time roomDuration = 24 * hour;
// Three cuts of 8 hours use up the full 24, so shortenRoom can succeed three times at most for one
// stay.
constexpr calendar::Time roomCut = 8 * hour;

struct Practice {
  bool running = false;
  calendar::Time start = 0;
  int mode = 0;
};
SAVED_FIELDS(Practice, running, start, mode)

struct Room {
  bool running = false;
  calendar::Time start = 0;
  int cuts = 0;

  // Works from the start and the cuts, so no end time is stored. One cut ends the stay 16 hours
  // after its start, three end it at once.
  bool finished() const { return calendar::now() >= start + roomDuration - cuts * roomCut; }
};
SAVED_FIELDS(Room, running, start, cuts)

Practice& practice(Player& player) { return player.section<Practice>("qi practice"); }
Room& room(Player& player) { return player.section<Room>("secret room"); }
// A reference to the day's counter, so callers count a skip by incrementing the result.
int& skips(Player& player) { return today(player, "qi skips"); }
int& roomEntries(Player& player) { return today(player, "secret room"); }

Reply advertClaimed(Player& player) { return Reply::ok().u8(sect(player).vip).u8(grantAdPoints(player)); }

// Gold, purple, blue or green; a longer practice finds better qi.
int anyQi(int mode) {
  // The second roll happens only when the first fails, so its odds apply to what is left. Mode 0
  // finds gold in 2% of cases and purple in 20% of the other 98%, about 19.6%; mode 2 finds gold
  // in 32% and purple in 80% of 68%, about 54%.
  if (dice::chance(2 + 15 * mode)) return dice::between(43, 81);
  if (dice::chance(20 + 30 * mode)) return dice::between(28, 42);
  return dice::between(8, 27);
}

Reply readPractice(Player& player, Request&) {
  const auto& now = practice(player);
  return Reply::ok().u8(now.running).i64(held(player, Kind::qiSea)).i64(now.start).u8(now.mode).u8(skips(player));
}

Reply startPractice(Player& player, Request& in) {
  // The client counts modes from 1. A byte of 0 becomes -1, which the range test below refuses
  // before the mode is used as an index.
  const int mode = in.u8() - 1;
  require(!practice(player).running && mode >= 0 && mode < std::ssize(modes));
  spend(player, silver(silverPerRound * modes.at(mode).rounds));
  practice(player) = {true, calendar::now(), mode};
  return Reply::ok();
}

Reply collectPractice(Player& player, Request&) {
  const auto done = std::exchange(practice(player), {});
  // An idle record has mode 0, so this lookup holds even when nothing was running; the next line
  // then refuses the request.
  const auto& mode = modes.at(done.mode);
  require(done.running && calendar::now() >= done.start + mode.duration);

  for (int i = 0; i < mode.qiKept; ++i) addQi(player, anyQi(done.mode));
  // Rounds that kept no qi pay 25 points each: 8 * 25 = 200 for the shortest mode, 985 * 25 =
  // 24,625 for the longest.
  const int sea = seaPerRound * (mode.rounds - mode.qiKept);
  grant(player, {Kind::qiSea, 0, sea});
  return Reply::ok().i32(mode.qiKept).i64(held(player, Kind::silver)).i64(held(player, Kind::qiSea)).i32(sea);
}

// Moves the start back by the mode's full duration, so the time test in collectPractice passes at
// once. The practice keeps running, and its qi are still given only by collecting.
Reply skipPractice(Player& player, const Advert&) {
  auto& now = practice(player);
  // Running is tested first, so a request without a practice doesn't use up one of the day's
  // twelve skips.
  require(now.running && skips(player)++ < mostSkips);
  now.start -= modes.at(now.mode).duration;
  return advertClaimed(player);
}

Reply readRoom(Player& player, Request&) {
  const auto& now = room(player);
  return Reply::ok().u8(now.running).i64(now.start).u8(roomEntries(player)).u8(now.cuts);
}

Reply startRoom(Player& player, Request&) {
  // One entry a day. A stay that hasn't been collected blocks a new one, even from an earlier day,
  // and because it is tested first it doesn't use up today's entry.
  require(!room(player).running && roomEntries(player)++ == 0);
  spendLeavesThenIngots(player, roomPrice);
  room(player) = {true, calendar::now(), 0};
  return Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
}

Reply collectRoom(Player& player, Request&) {
  const auto done = std::exchange(room(player), {});
  require(done.running && done.finished());

  Rewards found;
  for (int i = 0; i < 3; ++i) found.push_back({Kind::qiFragment, dice::between(43, 66), dice::between(10, 20)});
  found = grantAll(player, merged(found));
  // The count is taken after merging and granting, so it matches the rewards written below it.
  auto out = Reply::ok().i16(found.size());
  for (const auto& reward : found) out.reward(reward);
  return out;
}

Reply shortenRoom(Player& player, const Advert&) {
  // A finished stay takes no more cuts, so an advert can't be spent on one that only waits to be
  // collected.
  require(room(player).running && !room(player).finished());
  ++room(player).cuts;
  return advertClaimed(player);
}

}  // namespace

void addQiPractice(Routes& routes) {
  routes.on(255, 22, readPractice);
  routes.on(255, 23, startPractice);
  routes.on(255, 24, collectPractice);
  routes.advert(4, skipPractice);
  routes.on(255, 210, readRoom);
  routes.on(255, 211, startRoom);
  routes.on(255, 212, collectRoom);
  routes.advert(16, shortenRoom);
}

}  // namespace standin
