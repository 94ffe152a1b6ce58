// Raising a qi a level, advancing it on a twin, and smelting qi into the qi sea.
#include "qi/qi_changes.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

constexpr int highestLevel = 10;

Reply levelUp(Player& player, Request& in) {
  auto& one = byId(qi(player), in.i64());
  require(one.level < highestLevel);
  const 真气运行Data shown(one.id, one.kind, one.level, 真气运行Data::未装备);
  spend(player, {Kind::qiSea, 0, 真气数据::根据等级算出下一级经验(shown)});
  ++one.level;
  return Reply::ok().i64(held(player, Kind::qiSea));
}

}  // namespace

void addQiGrowth(Routes& routes) { routes.on(255, 26, levelUp); }

}  // namespace standin
