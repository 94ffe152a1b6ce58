// The qi exchange: a spare qi takes another kind, for purple stones by its advancement tier.
#include "data/qi_table.h"
#include "lists/qi_exchange/qi_exchange_screen.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

Reply exchangeQi(Player& player, Request& in) {
  const Id id = in.i64();
  const int wanted = in.i16();
  auto& given = byId(qi(player), id);
  require(wearerOf(lineup(player), id) == nobody);
  require(真气数据::真气元数据配置.contains(wanted) && wanted != given.kind);
  spend(player, ingots(真气兑换C::价格(given.advance)));
  given.kind = wanted;
  return Reply::ok().i32(held(player, Kind::ingots)).i64(held(player, Kind::qiSea));
}

}  // namespace

void addQiExchange(Routes& routes) { routes.on(255, 192, exchangeQi); }

}  // namespace standin
