/*
 * Keeps the level of every artifact fragment a player owns, lets fragments be raised for a price
 * in items, and adds up the stats that the artifacts give. The levels live in the player's saved
 * state, keyed by artifact id. For costs and bonuses they are copied into the game's own 神器Data,
 * whose methods do the calculation, while a raise is written back to the saved levels.
 */
#include "standin/disciples/artifacts.h"

#include "disciples/artifacts/artifact.h"
#include "standin/server/routes.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

using Levels = std::array<int, 神器Data::残片数>;

Levels& levels(Player& player, int id) {
  // Has to come first, because the lookup below creates an all-zero entry for an id it has not
  // seen.
  require(GameConfig::神器config.contains(id));
  return player.section<std::map<int, Levels>>("artifacts")[id];
}

神器Data artifact(Player& player, int id) {
  神器Data one;
  one.ID = id;
  one.残片等级 = levels(player, id);
  return one;
}

Reply readArtifacts(Player& player, Request&) {
  auto out = Reply::ok();
  for (const auto& [id, row] : GameConfig::神器config) out.i16(id).i16s(levels(player, id));
  return out;
}

Reply raiseFragment(Player& player, Request& in) {
  const auto one = artifact(player, in.i16());
  int& level = levels(player, one.ID).at(in.index(神器Data::残片数));
  const auto cost = one.获取升级所需碎片(level);
  // An empty cost means there is no further upgrade. A fragment can be raised only while its level
  // equals the artifact's own level.
  require(cost && level == one.神器等级());
  spend(player, item(one.元数据().对应碎片的道具ID, *cost));
  ++level;
  return Reply::ok();
}

}  // namespace

Stats artifactBonus(Player& player) {
  // The table's codes begin with health; from power on they follow the panel's order.
  constexpr std::array statOfCode{2, 0, 1, 3, 4, 5, 6, 7, 8, 9};
  Stats bonus;
  for (const auto& [id, row] : GameConfig::神器config) {
    // Codes count from 1, hence the subtraction: code 1 lands on index 2, code 2 on index 0 and
    // code 4 on index 3.
    for (const int code : row.属性提升)
      bonus.at(statOfCode.at(code - 1)) += artifact(player, id).属性加成(code).value();
  }
  return bonus;
}

void addArtifacts(Routes& routes) {
  routes.on(255, 239, readArtifacts);
  routes.on(255, 240, raiseFragment);
  routes.veteran([](Player& player) { levels(player, 1000) = {1, 1, 0, 0}; });
  routes.given("artifact", [](Player& player, Arguments& words) {
    for (int& level : levels(player, words.number())) level = words.number();
  });
}

}  // namespace standin
