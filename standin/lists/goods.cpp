// The merchant's goods, at the prices and within the daily limits of the client's table.
#include "lists/merchant/goods_table.h"
#include "standin/activities/daily_tasks.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

constexpr int dailyOffer = 251;
constexpr std::array shelf = {9, 3, 4, 7, 11, 12, 1, 2, 0, 10, 5, 8, 6};

int& boughtToday(Player& player, int key) { return today(player, "goods " + std::to_string(key)); }

Reply readGoods(Player& player, Request&) {
  constexpr bool sponsorshipOpen = true;
  auto out = Reply::ok().u8(shelf.size());
  for (const int key : shelf) out.u8(key).i16(商贾config::配置list.at(key).商品ID).i16(boughtToday(player, key));
  return out.u8(sponsorshipOpen);
}

// The stamina screen orders its grapes by item id and count, two bytes each: read as key and count, 256 of key 4.
std::pair<int, int> readOrder(Request& in) {
  constexpr std::pair oneGrapeByItemId{4, 256}, oneGrape{3, 1};
  const std::pair order{in.u8(), in.i16()};
  return order == oneGrapeByItemId ? oneGrape : order;
}

Reply buyGoods(Player& player, Request& in) {
  const auto [key, count] = readOrder(in);
  require(商贾config::配置list.contains(key));
  const auto& goods = 商贾config::配置list.at(key);
  auto& bought = boughtToday(player, key);
  require(count >= 1 && count <= goods.剩余次数(sect(player).vip, bought));

  for (int i = 0; i < count; ++i) spendLeavesThenIngots(player, goods.售价(bought++));
  grant(player, item(goods.商品ID, count));
  if (goods.商品ID == dailyOffer) countTask(player, Task::buyGiftPack);
  constexpr int extraRewards = 0;
  return Reply::ok().i32(held(player, Kind::leaves)).i32(held(player, Kind::ingots)).i16(extraRewards);
}

}  // namespace

void addGoods(Routes& routes) {
  routes.on(246, readGoods);
  routes.on(247, buyGoods);
}

}  // namespace standin
