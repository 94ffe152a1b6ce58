// The hidden blacksmith forges by the client's recipes: two spare level-1 pieces and meteor iron.
#include "lists/blacksmith/recipe_table.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

constexpr int meteorIron = 65;

// The first piece of that kind that nobody wears and nobody has strengthened.
Id spare(Player& player, int kind) {
  for (const auto& piece : equipment(player)) {
    if (piece.kind == kind && piece.level == 1 && wearerOf(lineup(player), piece.id) == nobody) return piece.id;
  }
  throw Refusal();
}

void consume(Player& player, Id id) {
  std::erase_if(equipment(player), [id](const Equipment& piece) { return piece.id == id; });
}

Reply forge(Player& player, Request& in) {
  const int made = in.i16();
  require(隐世铁匠数据::打造装备配方Dic.contains(made));
  const auto& recipe = 隐世铁匠数据::打造装备配方Dic.at(made);
  const Id first = spare(player, recipe.需要的装备ID1);
  const Id second = spare(player, recipe.需要的装备ID2);
  spend(player, item(meteorIron, recipe.需要陨铁数量));
  consume(player, first);
  consume(player, second);
  grant(player, {Kind::equipment, made, 1});
  return Reply::ok();
}

}  // namespace

void addBlacksmith(Routes& routes) { routes.on(255, 167, forge); }

}  // namespace standin
