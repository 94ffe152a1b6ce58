// Resetting a disciple, which gives back its experience and whatever was invested in it.
#include <limits>

#include "disciples/life/life_table.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"
#include "standin/state/lineup.h"

namespace standin {
namespace {

// Resets a disciple to a fresh state for one herb and returns its experience and investments.
// preview adds up the same invested list that reset pays back, so what invest and noteInvestment
// record elsewhere decides both. The reset itself refuses a disciple in the lineup or still at
// level 1.
constexpr int returnHerb = 72;

std::int64_t totalExp(const Disciple& one) {
  std::int64_t total = one.exp;
  // At level 3 this adds the cost of levels 1 and 2 to the experience in hand. The sum is 64-bit
  // and is capped to fit an int.
  for (int level = 1; level < one.level; ++level) total += expToPass(one.kind, level);
  return std::min<std::int64_t>(total, std::numeric_limits<int>::max());
}

// The layout has no field for pearls, which come back all the same.
Reply preview(Player& player, Request& in) {
  const auto& one = disciple(player, in.i16());
  const auto sum = [&](Kind kind, int id = -1) {
    std::int64_t total = 0;
    // A negative id matches every id of the kind.
    for (const auto& spent : one.invested) total += spent.kind == kind && (id < 0 || spent.id == id) ? spent.count : 0;
    return total;
  };
  const auto items = [&](int id) { return sum(Kind::item, id); };
  const auto zeros = [](int fields) { return Bytes(4 * fields, '\0'); };

  auto out = Reply::ok().i64(totalExp(one)).i64(0).i32(0);
  out.i32(sum(Kind::souls)).i32(items(70) + items(84)).i32(items(58)).i32(items(77)).i32(items(3));
  out.i32(sum(Kind::skillPower)).i32(0).i32(items(16)).i32(sum(Kind::fruit)).i32(0);
  out.i32(items(续命config::蝶谷仙草)).bytes(zeros(5));
  out.i32(items(164)).i64(sum(Kind::silver)).bytes(zeros(7));
  return out.i32(sum(Kind::awakeningToken)).bytes(zeros(8)).i32(sum(Kind::comprehension));
}

Reply reset(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  require(one.level > 1 && std::ranges::count(lineup(player).slots, one.kind, &Slot::disciple) == 0);
  spend(player, item(returnHerb));

  // Copied before the disciple is overwritten, which wipes its invested list.
  auto refund = one.invested;
  refund.insert(refund.begin(), {Kind::expScrolls, 0, totalExp(one)});
  Disciple fresh;
  fresh.kind = one.kind;
  // Seniority and the tree fruit bonus survive; everything not copied returns to its default.
  fresh.seniority = one.seniority;
  fresh.treeFruitBonus = one.treeFruitBonus;
  one = fresh;
  auto out = Reply::ok().rewards(grantAll(player, refund));
  return out.i32(held(player, Kind::item, returnHerb));
}

}  // namespace

void addTransmission(Routes& routes) {
  routes.on(235, preview);
  routes.on(255, 52, reset);
}

}  // namespace standin
