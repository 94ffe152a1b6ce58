// Raising a qi a level, advancing it on a twin, and smelting qi into the qi sea.
#include "qi/qi_changes.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

constexpr int highestLevel = 10, highestAdvance = 3;
constexpr int advanceSeaCost = 5000;

Reply levelUp(Player& player, Request& in) {
  auto& one = byId(qi(player), in.i64());
  require(one.level < highestLevel);
  const 真气运行Data shown(one.id, one.kind, one.level, 真气运行Data::未装备);
  spend(player, {Kind::qiSea, 0, 真气数据::根据等级算出下一级经验(shown)});
  ++one.level;
  return Reply::ok().i64(held(player, Kind::qiSea));
}

// The twin must be of the same kind and advance, and worn by nobody.
Reply advance(Player& player, Request& in) {
  const Id target = in.i64();
  const Id consumed = in.i64();
  require(target != consumed);
  auto& one = byId(qi(player), target);
  const auto& twin = byId(qi(player), consumed);
  require(one.advance < highestAdvance && twin.kind == one.kind && twin.advance == one.advance);
  require(wearerOf(lineup(player), consumed) == 真气运行Data::未装备);
  spend(player, {Kind::qiSea, 0, advanceSeaCost});
  ++one.advance;
  std::erase_if(qi(player), [&](const Qi& piece) { return piece.id == consumed; });
  return Reply::ok().i64(held(player, Kind::qiSea));
}

}  // namespace

void addQiGrowth(Routes& routes) {
  routes.on(255, 26, levelUp);
  routes.on(255, 188, advance);
  routes.given("qi-advanced", [](Player& player, Arguments& words) {
    const int kind = words.number();
    const int advanceLevel = words.number();
    addQi(player, kind).advance = advanceLevel;
  });
}

}  // namespace standin
