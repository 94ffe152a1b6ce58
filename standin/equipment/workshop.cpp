// Making, refining, recasting and advancing equipment.
#include "standin/equipment/workshop.h"

#include "data/equipment_table.h"
#include "equipment/gear/refining.h"
#include "equipment/workshop/recasting.h"
#include "standin/server/dice.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

using 装备重铸::各阶段;

// Makes equipment from fragments and builds it up along three separate tracks: refinement by exp,
// recasting by percentage and affix, and advancing by using up copies. Each handler finds the
// piece by id, pays through spend or takeUnworn, and writes the result into the stored piece. The
// grade, material and removal helpers at the end are shared with salvaging through the header.
constexpr std::array fragmentsNeeded{90, 40, 10};   // by grade
constexpr std::array affixFromPercent{30, 20, 15};  // by stage

Reply synthesise(Player& player, Request& in) {
  const int kind = in.i16();
  require(isEquipmentKind(kind));
  spend(player, {Kind::equipmentFragment, kind, fragmentsNeeded.at(equipmentGrade(kind))});
  addEquipment(player, kind);
  return Reply::ok().i32(held(player, Kind::equipmentFragment, kind));
}

Reply refine(Player& player, Request& in) {
  auto& piece = byId(equipment(player), in.i64());
  // Works on a separate progress value; the piece itself is written only after all the materials
  // are spent.
  装备精炼::进度 progress{piece.refineLevel, piece.refineExp};
  require(piece.level >= 装备精炼::所需装备等级 && !progress.已满());

  std::vector<std::int64_t> left;
  for (int rank = 0; rank < std::ssize(装备精炼::材料exp); ++rank) {
    // The request carries one count per rank, lowest rank first, and the remaining stocks are
    // answered in the same order.
    const int count = in.i16();
    spend(player, item(refineMaterial(piece, rank), count));
    progress.增加(count * 装备精炼::材料exp.at(rank));
    left.push_back(held(player, Kind::item, refineMaterial(piece, rank)));
  }
  // The level is capped, and a full piece keeps no leftover exp.
  piece.refineLevel = std::min(progress.等级, 装备精炼::最高等级);
  piece.refineExp = progress.已满() ? 0 : progress.经验;
  return Reply::ok().i16(piece.refineLevel).i32(piece.refineExp).i32s(left);
}

void rollAffix(Recast& stage) {
  const int roll = dice::between(0, 99);
  // Starts at 1 because 0 marks a stage without an affix.
  stage.affix = dice::between(1, std::ssize(装备重铸::词条对应属性) - 1);
  // Rolls 0 to 9 give quality 3, 10 to 39 give 2, and the rest give 1.
  stage.affixQuality = roll < 10 ? 3 : roll < 40 ? 2 : 1;
}

Reply withMaterialsAndAffixes(Reply out, Player& player, const Equipment& piece) {
  for (const auto& rule : 各阶段) out.i32(held(player, Kind::item, rule.材料));
  for (const auto& stage : piece.recasts) out.u8(stage.affix).u8(stage.affixQuality);
  return out;
}

Reply recast(Player& player, Request& in) {
  auto& piece = byId(equipment(player), in.i64());
  const int index = in.index(各阶段.size());
  spend(player, item(各阶段.at(index).材料));

  auto& stage = piece.recasts.at(index);
  // A roll can lower the stage, but not below 1 or above its maximum: 1 with a roll of -2 stays 1.
  stage.percent = std::clamp(stage.percent + dice::between(-2, 4), 1, 各阶段.at(index).满值);
  // Happens once per stage. Stage 0 going from 28 to 31 gains its affix, and keeps it if a later
  // roll drops it below 30 again.
  if (stage.affix == 0 && stage.percent >= affixFromPercent.at(index)) rollAffix(stage);

  auto out = Reply::ok();
  for (const auto& each : piece.recasts) out.u8(each.percent);
  return withMaterialsAndAffixes(out, player, piece);
}

Reply refreshAffix(Player& player, Request& in) {
  auto& piece = byId(equipment(player), in.i64());
  const int index = in.index(各阶段.size());
  require(piece.recasts.at(index).affix != 0);
  spend(player, item(各阶段.at(index).材料, 各阶段.at(index).刷新消耗));
  rollAffix(piece.recasts.at(index));
  return withMaterialsAndAffixes(Reply::ok(), player, piece);
}

Reply advance(Player& player, Request& in) {
  const Id id = in.i64();
  // Only the kind is kept, not a reference, because taking the copies erases from the same list.
  // The piece is looked up again after the loop for that reason.
  const int kind = byId(equipment(player), id).kind;
  const int count = in.index(装备进阶::消耗上限 + 1);
  for (int i = 0; i < count; ++i) {
    const auto copy = takeUnworn(player, in.i64());
    // A copy that has been strengthened or advanced is refused, so that work is not swallowed.
    require(copy.kind == kind && copy.level <= 1 && copy.advance == 0);
  }
  auto& piece = byId(equipment(player), id);
  piece.advance += count;
  require(count > 0 && piece.advance <= 装备进阶::最高阶);
  return Reply::ok().i16(piece.advance);
}

// REFINE-LEVEL [TIER [PERCENT]], for the piece added last. A stage that high has its first affix.
void givenGrowth(Player& player, Arguments& words) {
  auto& piece = equipment(player).at(equipment(player).size() - 1);
  piece.refineLevel = words.number();
  piece.advance = words.numberOr(0);
  const int percent = words.numberOr(0);
  for (int i = 0; i < std::ssize(各阶段); ++i) {
    // Doubles as affix and quality. With 20 percent, stages 1 and 2 get affix 1 of quality 1 and
    // stage 0 gets none.
    const int affix = percent >= affixFromPercent.at(i) ? 1 : 0;
    piece.recasts.at(i) = {std::min(percent, 各阶段.at(i).满值), affix, affix};
  }
}

}  // namespace

// Capped at 2, since the grade indexes tables of three entries.
int equipmentGrade(int kind) { return std::min(static_cast<int>(GameConfig::get装备元Data(kind).品质), 2); }

int refineMaterial(const Equipment& piece, int rank) {
  return 装备精炼::材料ID(equipmentValues(piece.kind).type, rank);
}

Equipment takeUnworn(Player& player, Id id) {
  // A copy, as the erase destroys the stored piece. Callers should look up again any reference
  // they hold into the equipment.
  const auto piece = byId(equipment(player), id);
  require(wearerOf(lineup(player), id) == nobody);
  std::erase_if(equipment(player), [&](const Equipment& each) { return each.id == id; });
  return piece;
}

void addWorkshop(Routes& routes) {
  routes.on(187, synthesise);
  routes.on(183, refine);
  routes.on(184, recast);
  routes.on(189, refreshAffix);
  routes.on(185, advance);
  routes.given("equipment-growth", givenGrowth);
}

}  // namespace standin
