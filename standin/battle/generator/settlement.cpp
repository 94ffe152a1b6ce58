// Paying for a battle, and the settlement block that says so.
#include "standin/battle/battle.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/lineup.h"
#include "standin/state/sect.h"

namespace standin {

// Pays out a battle's spoils and writes the reply in one pass. battleReply puts the report after
// what settlementReply writes, and that in turn leaves the disciples' part to payDisciples, where
// an empty slot still takes up an entry of zeros.
void payDisciples(Player& player, Reply& out, const std::vector<int>& receivers, int exp) {
  for (const int kind : receivers) {
    if (kind == 0) {
      out.i32(0).i16(0);
      continue;
    }
    auto& receiver = disciple(player, kind);
    addDiscipleExp(receiver, exp);
    out.i32(receiver.exp).i16(receiver.level);
  }
}

Reply settlementReply(Player& player, const Battle& battle, const Spoils& spoils) {
  addSectExp(player, spoils.sectExp);
  grant(player, silver(spoils.silver));

  // Sect experience is added beforehand, so the totals written here already include it.
  auto out = Reply::ok().u8(battle.won ? 1 : 2).u8(battle.grade).i32(sect(player).exp).i16(sect(player).level);
  out.i16(spoils.sectExp).i32(spoils.silver).i32(spoils.discipleExp);

  const auto receivers = expReceivers(lineup(player));
  // The count includes empty slots, matching the entries that follow it.
  payDisciples(player, out.u8(std::ssize(receivers)), receivers, spoils.discipleExp);
  return out.rewards(grantAll(player, spoils.rewards));
}

Reply battleReply(Player& player, const Battle& battle, const Spoils& spoils) {
  return settlementReply(player, battle, spoils).bytes(battle.report);
}

}  // namespace standin
