// The viewing hall: six of the client's ten offers a day, each paid up to its daily cap for a watched video, and a
// dragon egg that every view warms.
#include <algorithm>
#include <array>
#include <numeric>

#include "activities/viewing_hall/offer_table.h"
#include "activities/viewing_hall/viewing_hall_screen.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"

namespace standin {
namespace {

constexpr int viewAdvert = 18;
constexpr int redrawAdvert = 19;
constexpr int redrawsADay = 1;
constexpr int warmthPerView = 5;

struct Hall {
  int day = -1;  // of the draw
  int redraws = 0;
  int egg = 0;
  std::array<int, 观影堂C::位置数> offers{};
  std::array<int, 观影堂C::位置数> views{};
};
SAVED_FIELDS(Hall, day, redraws, egg, offers, views)

// Six different offers of the ten.
std::array<int, 观影堂C::位置数> draw();

// A new day draws six offers and starts their counts afresh. It is drawn when the hall is first visited that day,
// so that the dice of players who never visit it stay as they were.
Hall& hall(Player& player) {
  auto& state = player.section<Hall>("viewing hall");
  if (state.day != calendar::day()) {
    state.day = calendar::day();
    state.redraws = 0;
    state.offers = draw();
    state.views = {};
  }
  return state;
}

bool hatched(const Hall& state) { return state.egg >= 观影堂C::孵化满值; }

std::array<int, 观影堂C::位置数> draw() {
  std::vector<int> left(观影堂Config::观影堂配置.size());
  std::iota(left.begin(), left.end(), 0);
  std::array<int, 观影堂C::位置数> drawn{};
  for (int& offer : drawn) {
    const int index = dice::between(0, static_cast<int>(left.size()) - 1);
    offer = left.at(index);
    left.erase(left.begin() + index);
  }
  return drawn;
}

Reply read(Player& player, Request&) {
  const auto& state = hall(player);
  return Reply::ok().u8(state.redraws).u8(state.egg).u8(hatched(state)).u8s(state.offers).u8s(state.views);
}

Reply view(Player& player, const Advert& advert) {
  auto& state = hall(player);
  require(advert.first >= 0 && advert.first < 观影堂C::位置数);
  const auto& offer = 观影堂Config::观影堂配置.at(state.offers.at(advert.first));
  int& views = state.views.at(advert.first);
  require(views < offer.每日观影上限);
  ++views;
  state.egg = std::min(state.egg + warmthPerView, 观影堂C::孵化满值);
  const auto& paid = offer.观影奖励;
  const Reward reward{static_cast<Kind>(paid.奖励类型), paid.奖励id, paid.奖励num};
  return Reply::ok().u8(hatched(state)).u8(state.egg).rewards(grantAll(player, {reward}));
}

Reply redraw(Player& player, const Advert&) {
  auto& state = hall(player);
  require(state.redraws < redrawsADay);
  ++state.redraws;
  state.offers = draw();
  state.views = {};
  return Reply::ok().u8(state.redraws).u8s(state.offers).u8(hatched(state)).u8(state.egg).rewards({});
}

}  // namespace

void addViewingHall(Routes& routes) {
  routes.on(103, 30, read);
  routes.advert(viewAdvert, view);
  routes.advert(redrawAdvert, redraw);
  // A B C D E F: today's six offers, their views at none.
  routes.given("viewing-offers", [](Player& player, Arguments& words) {
    auto& state = hall(player);
    for (int& offer : state.offers) offer = words.number();
    state.views = {};
  });
  // N: the egg's warmth, 0 to 90.
  routes.given("viewing-egg", [](Player& player, Arguments& words) { hall(player).egg = words.number(); });
}

}  // namespace standin
