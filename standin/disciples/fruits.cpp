// Feeding a disciple a fruit from the stock.
#include "data/disciple_fruit_table.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

Reply feedFruit(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  const int fruit = in.i16();
  invest(player, one, {Kind::fruit, fruit, 1});
  require(++one.fruitsEaten[fruit] <= 丹药元数据C::丹药config.at(std::to_string(fruit)).服用max);
  return Reply::ok();
}

}  // namespace

void addFruits(Routes& routes) { routes.on(151, feedFruit); }

}  // namespace standin
