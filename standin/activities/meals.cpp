/*
 * Serves two meals a day, each giving stamina once. eatServed works during a meal's hours and
 * makeUp after them, for a fee; both go through eat, whose daily counter stops a second helping.
 */
#include "standin/activities/meals.h"

#include <array>

#include "standin/server/calendar.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int midday = 1, evening = 2;
// Index 0 is a filler, so that meals 1 and 2 can be used as indexes directly.
constexpr std::array firstHour{0, 12, 18};  // by meal
constexpr int hoursServed = 2;
constexpr int staminaPerMeal = 30;
constexpr int makeUpCost = 25;

int& eaten(Player& player, int meal) { return today(player, meal == midday ? "meal midday" : "meal evening"); }

bool served(int meal) {
  const int hour = calendar::hour();
  // The end is left out: midday covers hours 12 and 13, evening 18 and 19.
  return hour >= firstHour.at(meal) && hour < firstHour.at(meal) + hoursServed;
}

int eat(Player& player, int meal) {
  require(eaten(player, meal)++ == 0);
  auto& stamina = pool(player, PoolKind::stamina);
  stamina.points += staminaPerMeal;
  return stamina.points;
}

Reply readMeals(Player& player, Request&) {
  auto out = Reply::ok().u8(eaten(player, midday));
  return out.u8(eaten(player, evening));
}

Reply eatServed(Player& player, Request&) {
  // Outside both meals this falls to evening, which the next line then refuses.
  const int meal = served(midday) ? midday : evening;
  require(served(meal));
  const int stamina = eat(player, meal);
  return Reply::ok().u8(meal).i32(stamina);
}

Reply makeUp(Player& player, Request& in) {
  const int meal = in.u8();
  require(meal == midday || meal == evening);
  // From hour 14 for midday and 20 for evening, so a meal still being served cannot be paid for.
  require(calendar::hour() >= firstHour.at(meal) + hoursServed);
  const int stamina = eat(player, meal);
  spendLeavesThenIngots(player, makeUpCost);
  auto out = Reply::ok().i32(stamina).i32(held(player, Kind::ingots));
  return out.i32(held(player, Kind::leaves));
}

}  // namespace

bool mealServed(Player& player) {
  return (served(midday) && eaten(player, midday) == 0) || (served(evening) && eaten(player, evening) == 0);
}

void addMeals(Routes& routes) {
  routes.on(204, readMeals);
  routes.on(205, eatServed);
  routes.on(206, makeUp);
}

}  // namespace standin
