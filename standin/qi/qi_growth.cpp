// Raising a qi a level, advancing it on a twin, and smelting qi into the qi sea.
#include "qi/qi_changes.h"
#include "standin/monetisation/adverts.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

constexpr int highestLevel = 10, highestAdvance = 3;
constexpr int advanceSeaCost = 5000;
constexpr int oneClickAdvert = 13, mostOneClicks = 10;

// Qi-sea points a smelted qi gives, by quality (purple, blue, green, gold) and level.
constexpr std::array<int, 4> seaPerLevel{800, 300, 100, 2000};

int qualityOf(const Qi& one) { return 真气数据::查看元数据(one.kind).真气品质; }

// Takes a qi that is neither locked nor worn out of the list, and returns what it gives.
std::int64_t smelt(Player& player, Id id) {
  const auto& one = byId(qi(player), id);
  require(!one.locked && wearerOf(lineup(player), id) == 真气运行Data::未装备);
  const std::int64_t gain = std::int64_t{seaPerLevel.at(qualityOf(one))} * one.level;
  std::erase_if(qi(player), [&](const Qi& piece) { return piece.id == id; });
  grant(player, {Kind::qiSea, 0, static_cast<int>(gain)});
  return gain;
}

Reply smeltOne(Player& player, Request& in) { return Reply::ok().i64(smelt(player, in.i64())); }

Reply smeltBatch(Player& player, Request& in) {
  std::vector<Id> ids(in.u8());
  for (auto& id : ids) id = in.i64();
  std::int64_t gain = 0;
  for (const Id id : ids) gain += smelt(player, id);
  return Reply::ok().i64(gain);
}

// Every spare blue (first choice) and purple (second) qi: worn by nobody, unlocked and at level 1.
Reply smeltSpare(Player& player, const Advert& chosen) {
  require(today(player, "one-press qi breakdowns")++ < mostOneClicks);
  std::vector<Id> ids;
  for (const auto& one : qi(player)) {
    const int quality = qualityOf(one);
    const bool wanted =
        (chosen.first != 0 && quality == 真气品质::蓝) || (chosen.second != 0 && quality == 真气品质::紫);
    const bool spare = !one.locked && one.level <= 1 && wearerOf(lineup(player), one.id) == 真气运行Data::未装备;
    if (wanted && spare) ids.push_back(one.id);
  }
  require(!ids.empty());
  std::int64_t gain = 0;
  for (const Id id : ids) gain += smelt(player, id);
  return Reply::ok().i64(gain).u8(sect(player).vip).u8(grantAdPoints(player));
}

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
  routes.on(255, 65, smeltOne);
  routes.on(255, 66, smeltBatch);
  routes.advert(oneClickAdvert, smeltSpare);
  routes.given("qi-advanced", [](Player& player, Arguments& words) {
    const int kind = words.number();
    const int advanceLevel = words.number();
    addQi(player, kind).advance = advanceLevel;
  });
}

}  // namespace standin
