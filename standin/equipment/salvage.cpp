// Smelting equipment, and restoring a piece for what went into it.
#include "equipment/gear/refining.h"
#include "equipment/workshop/recasting.h"
#include "standin/equipment/workshop.h"
#include "standin/monetisation/adverts.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

using 装备重铸::各阶段;

// Takes equipment apart for materials, or strips a piece back to its level for a price. Both rest
// on invested, which works out a share of what went into a piece; smelting takes half of it and
// adds a bonus by grade and level. The batch and advert handlers only gather ids, and
// smeltUncultivated removes the pieces and grants the merged yield.
constexpr int smeltAdvert = 10;
constexpr int ranks = 装备精炼::材料exp.size();

struct Restoration {
  int price, percentBack;
};
constexpr std::array<Restoration, 2> restorations{{{200, 70}, {500, 100}}};

// That share of the materials in a piece, and every copy that advanced it.
Rewards invested(const Equipment& piece, int percent) {
  int exp = piece.refineExp;
  for (int level = 0; level < piece.refineLevel; ++level) exp += Tool精炼经验处理::根据等级返回当前精炼值(level);
  // Rounded down, after the exp of all completed refinement levels has been added to the
  // unfinished one.
  exp = exp * percent / 100;

  Rewards back{{Kind::equipment, piece.kind, piece.advance}};
  // Pays in the highest rank first and passes the remainder down. If the ranks were worth 10, 50
  // and 200, 470 exp would give two of the highest, one of the middle and two of the lowest.
  for (int rank = ranks - 1; rank >= 0; --rank) {
    back.push_back(item(refineMaterial(piece, rank), exp / 装备精炼::材料exp.at(rank)));
    exp %= 装备精炼::材料exp.at(rank);
  }
  for (int i = 0; i < std::ssize(各阶段); ++i)
    back.push_back(item(各阶段.at(i).材料, piece.recasts.at(i).percent * percent / 100));
  std::erase_if(back, [](const Reward& reward) { return reward.count == 0; });
  return back;
}

// The better the grade, the rarer the materials.
Rewards scrap(const Equipment& piece) {
  // Grade 0 gives rank 2 and grade 2 gives rank 0, so a grade 0 piece of level 10 adds 500 * 3 *
  // 10 = 15000 silver.
  const int rank = 2 - equipmentGrade(piece.kind);
  auto yield = invested(piece, 50);
  yield.push_back(item(各阶段.at(rank).材料, 2));
  yield.push_back(item(refineMaterial(piece, rank), 2));
  yield.push_back(silver(500 * (rank + 1) * piece.level));
  return yield;
}

Reply smeltOne(Player& player, Request& in) {
  const auto piece = takeUnworn(player, in.i64());
  require(piece.kind == in.i16());
  return Reply::ok().rewards(grantAll(player, merged(scrap(piece))));
}

Rewards smeltUncultivated(Player& player, const std::vector<Id>& ids) {
  require(!ids.empty());
  Rewards yield;
  for (const Id id : ids) {
    const auto piece = takeUnworn(player, id);
    require(piece.level <= 1);
    std::ranges::copy(scrap(piece), std::back_inserter(yield));
  }
  return grantAll(player, merged(yield));
}

Reply smeltBatch(Player& player, Request& in) {
  std::vector<Id> ids(in.u8());
  for (auto& id : ids) id = in.i64();
  return Reply::ok().rewards(smeltUncultivated(player, ids));
}

Reply smeltGrades(Player& player, const Advert& chosen) {
  // Indexed by grade. Grade 0 is fixed at false, so this route leaves such pieces alone.
  const std::array wanted{false, chosen.first != 0, chosen.second != 0};
  // Only ids are collected here, because smelting erases from the list being walked.
  std::vector<Id> ids;
  for (const auto& piece : equipment(player)) {
    const bool spare = piece.level <= 1 && wearerOf(lineup(player), piece.id) == nobody;
    if (spare && wanted.at(equipmentGrade(piece.kind))) ids.push_back(piece.id);
  }

  std::array<std::int64_t, 3> recastMaterials{}, refineMaterials{};
  std::int64_t coins = 0;
  // Sorts the yield into the reply's fixed columns. Other kinds, such as returned copies, are
  // granted but not listed. The modulo folds the refining materials of different equipment types
  // into one column per rank.
  for (const auto& [kind, id, count] : smeltUncultivated(player, ids)) {
    if (kind == Kind::silver) coins += count;
    else if (kind != Kind::item) continue;
    else if (id >= 装备重铸::炼形.材料) recastMaterials.at(id - 装备重铸::炼形.材料) += count;
    else refineMaterials.at((id - 装备精炼::材料ID(0, 0)) % ranks) += count;
  }
  ++today(player, "one-press smelts");
  auto out = Reply::ok().i16s(recastMaterials).i16s(refineMaterials).i64(coins);
  return out.u8(sect(player).vip).u8(grantAdPoints(player));
}

Reply restore(Player& player, Request& in) {
  auto& piece = byId(equipment(player), in.i64());
  const auto mode = restorations.at(in.index(restorations.size()));
  require(wearerOf(lineup(player), piece.id) == nobody);
  spendLeavesThenIngots(player, mode.price);

  // Worked out before the next line wipes the refinement, advances and recasts it is based on.
  const auto back = invested(piece, mode.percentBack);
  piece = {.id = piece.id, .kind = piece.kind, .level = piece.level};
  grantAll(player, back);
  return Reply::ok().i32(held(player, Kind::ingots)).i32(held(player, Kind::leaves)).rewards(back);
}

}  // namespace

void addSalvage(Routes& routes) {
  routes.on(220, smeltOne);
  routes.on(221, smeltBatch);
  routes.advert(smeltAdvert, smeltGrades);
  routes.on(255, 134, restore);
}

}  // namespace standin
