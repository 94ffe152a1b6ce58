// The totals of the completed sets of disciples.
#include "standin/server/routes.h"
#include "standin/state/panel.h"

namespace standin {
namespace {

Reply readTotals(Player& player, Request&) {
  const auto [sum, momentum] = setBonus(player);
  auto out = Reply::ok().i32(sum.attack).i32(sum.defence).i32(sum.health).i32(sum.power).i32(momentum);
  return out.i32(sum.crit).i32(sum.critResist).i32(sum.block).i32(sum.guardBreak).i32(sum.hit).i32(sum.dodge);
}

}  // namespace

void addSets(Routes& routes) { routes.on(255, 31, readTotals); }

}  // namespace standin
