// Comprehending, refining, converting and decomposing arts.
#include "equipment/arts/art_costs.h"
#include "equipment/arts/art_store.h"
#include "standin/activities/daily_tasks.h"
#include "standin/state/disciples.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

using namespace Tool参悟max经验处理;

// Turns comprehension into levels of arts and disciple talents, and turns arts back into
// comprehension. Both comprehend handlers go through pour, which spends from the player's stock
// and writes the progress into the art or disciple it was handed. Convert and decompose run the
// other way: they price an art with expWorth, remove it from the player and grant the sum.
// Refinement is a separate track paid in insight items, and decomposing returns part of those too.
constexpr int highestLevel = 100, highestTalentLevel = 9, highestRefinement = 25;
constexpr int carriesManuals = 11, nothingToConvert = 101;

品质 qualityOf(const Art& art) { return 武功Config::查看元数据(art.kind).品质; }

int insightItem(const Art& art) {
  return 武功数据C::根据类型品质获得心得id(武功Config::查看元数据(art.kind).心得类型, qualityOf(art));
}

// Any id above zero counts as a manual, so the marker for an empty place has to stay at zero or
// below.
bool hasManual(const Art& art) { return std::ranges::max(art.manuals) > 0; }
bool isWorn(Player& player, const Art& art) { return wearerOf(lineup(player), art.id) != nobody; }

// What an art is worth by itself, and all that went into it.
int expWorth(const Art& art) {
  // A level 3 purple art with 40 exp is worth 40 + 15 plus the costs of levels 1 and 2. The level
  // it has reached adds nothing beyond its exp.
  int exp = art.exp + (qualityOf(art) == 品质::蓝色 ? 5 : qualityOf(art) == 品质::紫色 ? 15 : 50);
  for (int level = 1; level < art.level; ++level) exp += 根据等级返回当前max参悟值(level);
  return exp;
}

// Pours in as much as the next level takes, or the whole stock if that is less.
void pour(Player& player, int& level, int& exp, int needed) {
  // An empty stock makes the amount zero and is refused. The amount never passes what the level
  // still needs, so resetting exp on a level-up loses nothing: with 30 of 100 filled, a stock of
  // 50 leaves 80, and a stock of 500 pays 70 and raises the level.
  const auto amount = std::min<std::int64_t>(held(player, Kind::comprehension), needed - exp);
  require(amount > 0);
  spend(player, {Kind::comprehension, 0, amount});
  countTask(player, Task::comprehendArt);
  exp += static_cast<int>(amount);
  if (exp < needed) return;
  ++level;
  exp = 0;
}

Reply comprehend(Player& player, Request& in) {
  auto& art = byId(arts(player), in.i64());
  require(art.level < highestLevel);
  pour(player, art.level, art.exp, 根据等级返回当前max参悟值(art.level));
  return Reply::ok().i64(art.id).i16(art.level).i32(held(player, Kind::comprehension)).i32(art.exp);
}

Reply comprehendTalent(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  require(one.talentLevel < highestTalentLevel);
  pour(player, one.talentLevel, one.talentExp, 根据等级返回天赋武功当前max参悟值(one.talentLevel));
  return Reply::ok().i16(one.talentLevel).i32(held(player, Kind::comprehension)).i32(one.talentExp);
}

template <品质 quality>
Reply convert(Player& player, Request&) {
  const auto isSpare = [&](const Art& art) {
    return qualityOf(art) == quality && art.level == 1 && art.refineLevel == 0 && !hasManual(art) &&
           !isWorn(player, art);
  };
  int exp = 0;
  // Has to be summed before the erase, which removes the same arts.
  for (const auto& art : arts(player)) exp += isSpare(art) ? expWorth(art) : 0;
  require(std::erase_if(arts(player), isSpare) > 0, nothingToConvert);
  return Reply::ok().rewards(grantAll(player, {{Kind::comprehension, 0, exp}}));
}

Reply refine(Player& player, Request& in) {
  auto& art = byId(arts(player), in.i64());
  require(art.refineLevel < highestRefinement);
  // Steps cost 1, 3, 5 and so on, so reaching level n has cost n * n items.
  spend(player, item(insightItem(art), 2 * art.refineLevel + 1));
  return Reply::ok().i16(++art.refineLevel).i32(held(player, Kind::item, insightItem(art)));
}

// One insight point, and half of those that refined it.
Reply decompose(Player& player, Request& in) {
  // A copy, because the art is still priced after the erase has destroyed the stored one.
  const auto art = byId(arts(player), in.i64());
  require(!isWorn(player, art));
  require(!hasManual(art), carriesManuals);
  // At refinement 3, nine items went in and 1 + 9 / 2 = 5 come back.
  const int insight = 1 + art.refineLevel * art.refineLevel / 2;
  std::erase_if(arts(player), [&](const Art& other) { return other.id == art.id; });
  grantAll(player, {{Kind::comprehension, 0, expWorth(art)}, item(insightItem(art), insight)});
  return Reply::ok().i32(expWorth(art)).i32(insight);
}

}  // namespace

void addArtGrowth(Routes& routes) {
  routes.on(190, convert<品质::蓝色>);
  routes.on(191, comprehend);
  routes.on(192, refine);
  routes.on(193, decompose);
  routes.on(255, 33, comprehendTalent);
  routes.on(255, 128, convert<品质::紫色>);
}

}  // namespace standin
