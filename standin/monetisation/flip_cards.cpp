// The daily flip cards: one flip, and one more for each of up to two days in a row before today.
#include "monetisation/notices/flip_cards_screen.h"
#include "standin/server/calendar.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

constexpr int cardCount = 9;
constexpr int mostFlips = 3;

const auto& prizePool = 登录翻牌C::登录翻牌奖池配置;

struct Board {
  int day = 0;
  std::vector<int> prizes;  // pool indices, one for each of today's flips, in their order
  std::array<bool, cardCount> turned{};

  int flips() const { return static_cast<int>(std::ranges::count(turned, true)); }
  bool over() const { return flips() >= std::ssize(prizes); }
};
SAVED_FIELDS(Board, day, prizes, turned)

Board& board(Player& player) { return player.section<Board>("flip cards"); }

void deal(Player& player) {
  auto& own = board(player);
  const int flips = own.day == calendar::day() - 1 ? std::min<int>(own.prizes.size() + 1, mostFlips) : 1;
  own = {calendar::day(), {}, {}};
  while (std::ssize(own.prizes) < flips) {
    const int prize = dice::between(0, static_cast<int>(prizePool.size()) - 1);
    if (std::ranges::count(own.prizes, prize) == 0) own.prizes.push_back(prize);
  }
}

Reply readBoard(Player& player, Request&) {
  const auto& own = board(player);
  return Reply::ok().u8(own.over()).u8s(own.turned).u8(std::ssize(own.prizes) - 1).u8s(own.prizes);
}

Reply flip(Player& player, Request& in) {
  auto& own = board(player);
  auto& turned = own.turned.at(in.index(cardCount));
  require(!own.over() && !turned);
  const auto prize = fromTable(prizePool.at(own.prizes.at(own.flips())));
  turned = true;
  grant(player, prize);
  return Reply::ok().reward(prize).u8(!own.over());
}

// The pool indices of today's flips; none means that the flipping is over.
void givenFlips(Player& player, Arguments& words) {
  auto& own = board(player);
  own.turned.fill(words.empty());
  if (!words.empty()) own.prizes.clear();
  while (!words.empty()) own.prizes.push_back(words.number());
}

}  // namespace

void addFlipCards(Routes& routes) {
  routes.on(103, 1, readBoard);
  routes.on(103, 2, flip);
  routes.newDay(deal);
  routes.veteran([](Player& player) { board(player).prizes = {3, 0, 16}; });
  routes.given("flips", givenFlips);
}

}  // namespace standin
