// A disciple's fame, and the spirit pearls that it feeds on.
#include "disciples/fame/fame_table.h"
#include "standin/server/routes.h"
#include "standin/state/disciples.h"
#include "standin/state/holdings.h"

namespace standin {
namespace {

// Raises a disciple's fame one step at a time and converts the pearls that it costs. raiseFame
// looks up the step by the current fame and books each payment on the disciple through invest,
// while mergePearls and breakPearls only exchange stock. Pearl ids run in groups of four, one for
// each element, so adding 4 gives the same element one colour higher.
constexpr int spiritQi = 164;
constexpr int firstPearl = 165, lastWorkablePearl = 188, elements = 4, pearlsToMerge = 4;

// Fame is a single number with the stars in the tens: 23 is sent as 2 and 3.
Reply fameOf(const Disciple& one) {
  return Reply::ok().u8(one.fame / 10).u8(one.fame % 10).i32s(fameBonus(one).primaries());
}

Reply readFame(Player& player, Request& in) { return fameOf(disciple(player, in.i16())); }

Reply raiseFame(Player& player, Request& in) {
  auto& one = disciple(player, in.i16());
  require(声望数据::所需灵珠配置表.contains(one.fame));
  // The row is that of the fame before the increment, which is the one just checked.
  const auto& step = 声望数据::所需灵珠配置表.at(one.fame++);
  for (const int pearl : step.所需灵珠) invest(player, one, item(pearl));
  invest(player, one, item(spiritQi, step.所需声望));
  invest(player, one, silver(step.所需银两));
  if (step.所需魂魄 > 0) invest(player, one, {Kind::souls, one.kind, step.所需魂魄});
  return fameOf(one);
}

Reward readPearls(Request& in, int lowest) {
  const int pearl = in.i16();
  const int count = in.i16();
  require(pearl >= lowest && pearl <= lastWorkablePearl && count > 0);
  return item(pearl, count);
}

Reply mergePearls(Player& player, Request& in) {
  // The request names the pearl to make, so the lowest colour is refused, having nothing below it.
  // Two of 170 cost eight of 166.
  const auto made = readPearls(in, firstPearl + elements);
  spend(player, item(made.id - elements, made.count * pearlsToMerge));
  grant(player, made);
  return Reply::ok().reward(made);
}

// Each colour yields three times the spirit qi of the one below.
Reply breakPearls(Player& player, Request& in) {
  constexpr std::array yields{2, 6, 18, 54, 162, 486};
  const auto broken = readPearls(in, firstPearl);
  // Three of pearl 170 give (170 - 165) / 4 = 1, hence 6 each and 18 in total. Pearl 188 reaches
  // the last yield, index 5.
  const auto gained = item(spiritQi, broken.count * yields.at((broken.id - firstPearl) / elements));
  spend(player, broken);
  grant(player, gained);
  return Reply::ok().reward(gained);
}

}  // namespace

void addFame(Routes& routes) {
  routes.on(255, 140, readFame);
  routes.on(255, 141, raiseFame);
  routes.on(255, 163, breakPearls);
  routes.on(255, 164, mergePearls);
  routes.given("fame", [](Player& player, Arguments& words) {
    auto& one = disciple(player, words.number());
    const int stars = words.number();
    one.fame = stars * 10 + words.number();
  });
}

}  // namespace standin
