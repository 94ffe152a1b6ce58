/*
 * Wins and pays for a player, routing each reward by its kind. Counted things end up in one map
 * per kind, from id to count, and every change to them goes through setHeld, which drops empty
 * stacks and caps large ones. Pieces, manuals, stamina and alliance tokens live elsewhere, so held
 * and spend do not see them.
 */
#include "standin/state/holdings.h"

#include <limits>

#include "standin/state/disciples.h"
#include "standin/state/gear.h"
#include "standin/state/sect.h"
#include "standin/state/tokens.h"

namespace standin {
namespace {

using Stacks = std::map<int, std::int64_t>;

constexpr int mostPiecesAtOnce = 1000;

// Indexing makes an empty map for a kind not held yet, so even a read may add one.
Stacks& stacks(Player& player, Kind kind) { return player.section<std::map<Kind, Stacks>>("holdings")[kind]; }

// The client ignores the id of a currency, and its tables do not always leave it 0.
int stackId(Kind kind, int id) {
  constexpr Kind withIds[] = {Kind::item,       Kind::souls,          Kind::artFragment,       Kind::fruit,
                              Kind::qiFragment, Kind::awakeningToken, Kind::equipmentFragment, Kind::carnivalCharacter,
                              Kind::treeFruit,  Kind::teaching};
  // A kind missing from the list has all its ids share stack 0, so a new kind whose ids differ
  // must be added above.
  return std::ranges::count(withIds, kind) > 0 ? id : 0;
}

void add(Player& player, const Reward& amount) {
  setHeld(player, {amount.kind, amount.id, held(player, amount.kind, amount.id) + amount.count});
}

void grantDisciple(Player& player, int kind, std::int64_t count) {
  const bool isNew = !owns(player, kind);
  if (isNew) addDisciple(player, kind);
  // The disciple itself uses up one: 5 souls of a new kind make the disciple and 4 souls, 5 of an
  // owned kind stay 5.
  add(player, {Kind::souls, kind, isNew ? std::max<std::int64_t>(count - 1, 0) : count});
}

void grantPieces(Player& player, const Reward& reward, auto addOne) {
  // Checked ahead of the loop, so a reward that is too large adds no piece at all.
  require(reward.count <= mostPiecesAtOnce);
  for (int i = 0; i < reward.count; ++i) addOne(player, reward.id);
}

}  // namespace

void grant(Player& player, const Reward& reward) {
  if (reward.count < 0) throw std::invalid_argument("a negative reward");
  switch (reward.kind) {
    case Kind::equipment: return grantPieces(player, reward, addEquipment);
    case Kind::art: return grantPieces(player, reward, addArt);
    case Kind::firstGradeQi:
    case Kind::secondGradeQi:
    case Kind::qi: return grantPieces(player, reward, addQi);
    case Kind::souls:
    case Kind::disciple: return grantDisciple(player, reward.id, reward.count);
    // A manual packs three numbers into the reward: id 232 with count 5 is for art 23, quality 2,
    // bonus kind 5.
    case Kind::manual: addManual(player, reward.id / 10, reward.id % 10, static_cast<int>(reward.count)); return;
    case Kind::stamina: pool(player, PoolKind::stamina).points += static_cast<int>(reward.count); return;
    case Kind::allianceToken: return grantPieces(player, reward, [](Player& owner, int) { addToken(owner); });
    default: return add(player, reward);
  }
}

Rewards grantAll(Player& player, Rewards rewards) {
  for (const auto& reward : rewards) grant(player, reward);
  return rewards;
}

void spend(Player& player, const Reward& cost) {
  require(cost.count >= 0 && held(player, cost.kind, cost.id) >= cost.count);
  // The negative count goes straight to add, since grant would throw on it.
  add(player, {cost.kind, cost.id, -cost.count});
  // The key must stay the same text as ingotsSpent in the header.
  if (cost.kind == Kind::ingots) ever(player, "ingots spent") += static_cast<int>(cost.count);
}

void spendLeavesThenIngots(Player& player, std::int64_t cost) {
  // A cost of 100 with 30 leaves takes 30 leaves and 70 ingots, and only the 70 reach the ingot
  // counter. A negative cost stays negative here and is refused by the first spend.
  const auto inLeaves = std::min(cost, held(player, Kind::leaves));
  spend(player, leaves(inLeaves));
  spend(player, ingots(cost - inLeaves));
}

std::int64_t held(Player& player, Kind kind, int id) {
  const auto& ofKind = stacks(player, kind);
  const auto found = ofKind.find(stackId(kind, id));
  return found == ofKind.end() ? 0 : found->second;
}

Rewards allHeld(Player& player, Kind kind) {
  Rewards all;
  for (const auto& [id, count] : stacks(player, kind)) all.push_back({kind, id, count});
  return all;
}

void setHeld(Player& player, const Reward& amount) {
  const bool wide = amount.kind == Kind::silver || amount.kind == Kind::qiSea;
  // Silver and the qi sea keep their full 64 bits; other counts stop at the largest int.
  const auto count = wide ? amount.count : std::min<std::int64_t>(amount.count, std::numeric_limits<int>::max());
  const int id = stackId(amount.kind, amount.id);
  // Erasing at 0 is what lets allHeld promise that no entry is empty.
  if (count > 0) stacks(player, amount.kind)[id] = count;
  else stacks(player, amount.kind).erase(id);
}

Rewards merged(const Rewards& rewards) {
  Rewards sums;
  for (const auto& reward : rewards) {
    const auto same =
        std::ranges::find_if(sums, [&](auto& sum) { return sum.kind == reward.kind && sum.id == reward.id; });
    // A manual's count is its bonus kind, so a sum of two would name a third.
    if (same == sums.end() || reward.kind == Kind::manual) sums.push_back(reward);
    else same->count += reward.count;
  }
  return sums;
}

}  // namespace standin
