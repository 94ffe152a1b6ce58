// The water pavilion: three manuals that change every six hours, or at once for spirit stones, bought with manual
// tokens; and eight boxes of tokens a day, the first for an advertisement.
#include "data/art_table.h"
#include "lists/water_pavilion/water_pavilion_screen.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

using Pavilion = 水阁C;

constexpr calendar::Time changeEvery = 6 * 3600;
constexpr int refreshPrice = 20;
// The price of a manual by its quality: gold, purple, blue.
constexpr std::array pricesByQuality{1200, 600, 100};

struct Slot {
  int art = 1;
  int quality = 2;
  int bonus = 0;
  bool exchanged = false;
};
SAVED_FIELDS(Slot, art, quality, bonus, exchanged)

struct Water {
  std::vector<Slot> slots;
  calendar::Time nextChange = 0;
};
SAVED_FIELDS(Water, slots, nextChange)

Water& water(Player& player) { return player.section<Water>("water pavilion"); }
int& boxesToday(Player& player) { return today(player, "water pavilion boxes"); }

// One gold in twenty, one purple in four.
int rolledQuality() {
  const int roll = dice::between(1, 20);
  return roll == 1 ? 0 : roll <= 6 ? 1 : 2;
}

std::vector<Slot> newSlots() {
  std::vector<Slot> slots;
  for (int i = 0; i < Pavilion::格数; ++i) {
    slots.push_back({dice::between(1, static_cast<int>(std::ssize(武功Config::武功元数据字典))), rolledQuality(),
                     dice::between(0, manualBonusKinds - 1)});
  }
  return slots;
}

// The slots change at each sixth hour of the server's clock.
calendar::Time nextBoundary(calendar::Time time) { return (time / changeEvery + 1) * changeEvery; }

Water& stocked(Player& player) {
  auto& state = water(player);
  if (state.slots.empty() || calendar::now() >= state.nextChange) {
    state = {newSlots(), nextBoundary(calendar::now())};
  }
  return state;
}

Reply& withSlots(Reply& out, const Water& state) {
  for (const auto& slot : state.slots) {
    out.i16(slot.art).u8(slot.quality).u8(slot.bonus).u8(slot.exchanged).i16(pricesByQuality.at(slot.quality));
  }
  return out;
}

Reply& withStones(Reply& out, Player& player) {
  return out.i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves));
}

Rewards boxContents() { return {{Kind::manualTokens, 0, dice::between(3, 8) * 50}}; }

Reply read(Player& player, Request&) {
  const auto& state = stocked(player);
  auto out = Reply::ok().i32(held(player, Kind::manualTokens)).u8(boxesToday(player)).i64(state.nextChange);
  return withSlots(out, state);
}

// The first box of the day is the advertisement's.
Reply buyBox(Player& player, Request&) {
  auto& bought = boxesToday(player);
  require(bought >= 1 && bought < Pavilion::每日水阁匣次数);
  spendLeavesThenIngots(player, bought * Pavilion::水阁匣单价);
  ++bought;
  const auto contents = grantAll(player, boxContents());
  auto out = Reply::ok().u8(bought);
  return withStones(out, player).rewards(contents);
}

Reply exchange(Player& player, Request& in) {
  auto& slot = stocked(player).slots.at(in.index(Pavilion::格数));
  require(!slot.exchanged);
  spend(player, {Kind::manualTokens, 0, pricesByQuality.at(slot.quality)});
  addManual(player, slot.art, slot.quality, slot.bonus);
  slot.exchanged = true;
  return Reply::ok().i32(held(player, Kind::manualTokens));
}

// New slots; the time of the next change stays.
Reply refresh(Player& player, Request&) {
  auto& state = stocked(player);
  spendLeavesThenIngots(player, refreshPrice);
  state.slots = newSlots();
  auto out = Reply::ok();
  withSlots(out, state);
  return withStones(out, player);
}

Reply freeBox(Player& player, const Advert&) {
  auto& bought = boxesToday(player);
  require(bought == 0);
  ++bought;
  const auto contents = grantAll(player, boxContents());
  return Reply::ok().u8(bought).rewards(contents).u8(sect(player).vip).u8(grantAdPoints(player));
}

}  // namespace

void addWaterPavilion(Routes& routes) {
  routes.on(255, 106, read);
  routes.on(255, 107, buyBox);
  routes.on(255, 108, exchange);
  routes.on(255, 109, refresh);
  routes.advert(Pavilion::水阁匣广告, freeBox);
  // SLOT QUALITY: sets one slot's quality, so that a tour knows its price.
  routes.given("water-pavilion-slot", [](Player& player, Arguments& words) {
    auto& slot = stocked(player).slots.at(words.number());
    slot.quality = words.number();
    slot.exchanged = false;
  });
  routes.given("water-pavilion-boxes", [](Player& player, Arguments& words) { boxesToday(player) = words.number(); });
}

}  // namespace standin
