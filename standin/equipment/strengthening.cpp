// Strengthening a piece of equipment.
#include "equipment/gear/strengthening.h"

#include "standin/activities/daily_tasks.h"
#include "standin/server/dice.h"
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/sect.h"

namespace standin {
namespace {

// Levels beyond the one that every step gives.
int rollCritical() {
  // Rolls 0 to 7 give two extra levels, 8 to 34 give one, and the rest give none.
  const int roll = dice::between(0, 99);
  return roll < 8 ? 2 : roll < 35 ? 1 : 0;
}

Reply strengthen(Player& player, Request& in) {
  const int kind = in.i16();
  auto& piece = byId(equipment(player), in.i64());
  require(piece.kind == kind && piece.level <= 装备强化::等级倍数 * sect(player).level);
  // Charged at the level before the step, and before the roll, so a step that gains three levels
  // costs the same as one that gains a single level.
  spend(player, silver(装备强化::根据当前装备等级返回强化消耗银两(piece.level)));
  countTask(player, Task::strengthenEquipment);

  const int critical = rollCritical();
  piece.level += 1 + critical;
  return Reply::ok().i16(piece.level).u8(critical).i64(held(player, Kind::silver)).i64(piece.id);
}

}  // namespace

void addStrengthening(Routes& routes) { routes.on(182, strengthen); }

}  // namespace standin
