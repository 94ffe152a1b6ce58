// Buying the merchant's goods, at the prices and within the daily limits of the client's table.
#include "lists/merchant/goods_table.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

Reply buyGoods(Player& player, Request& in) {
  const int key = in.u8();
  const int count = in.i16();
  require(商贾config::配置list.contains(key));
  const auto& goods = 商贾config::配置list.at(key);
  auto& bought = today(player, "goods " + std::to_string(key));
  require(count >= 1 && count <= goods.剩余次数(sect(player).vip, bought));

  for (int i = 0; i < count; ++i) spendLeavesThenIngots(player, goods.售价(bought++));
  grant(player, item(goods.商品ID, count));
  return Reply::ok().i32(held(player, Kind::leaves)).i32(held(player, Kind::ingots));
}

}  // namespace

void addGoods(Routes& routes) { routes.on(247, buyGoods); }

}  // namespace standin
