// The owned manuals: reading them, putting them on arts, and breaking them down into tokens.
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/holdings.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

// Keeps the link between manuals and arts on the art's side: an art holds the ids of its manuals,
// and a manual does not know its carrier. This lookup scans the arts for it and gives -1 when
// there is none, which putting on and exchanging both test for. Putting on and taking off only
// write a place of the art, while an exchange removes the manual itself and pays tokens.
Id carrierOf(Player& player, const Manual& manual) {
  for (const auto& art : arts(player)) {
    if (std::ranges::count(art.manuals, manual.id) > 0) return art.id;
  }
  return -1;
}

Reply readList(Player& player, Request& in) {
  return page(manuals(player), in.i32(), [&](Reply& out, const Manual& manual) {
    out.i64(manual.id).i16(manual.artKind).u8(manual.quality).u8(manual.bonusKind).u8(manual.advance);
    out.i64(carrierOf(player, manual));
  });
}

Reply readCarried(Player& player, Request& in) {
  const auto& art = byId(arts(player), in.i64());
  return Reply::ok().i64(art.id).i64s(art.manuals);
}

Reply putOn(Player& player, Request& in) {
  auto& art = byId(arts(player), in.i64());
  auto& slot = art.manuals.at(in.index(art.manuals.size()));
  const auto& manual = byId(manuals(player), in.i64());
  // The place must be empty, the manual made for this kind of art, and no art may carry it yet.
  require(slot == noManual && manual.artKind == art.kind && carrierOf(player, manual) < 0);
  for (const Id carried : art.manuals) {
    // One art cannot hold two manuals with the same bonus kind. Empty places are passed over
    // before the lookup.
    require(carried == noManual || byId(manuals(player), carried).bonusKind != manual.bonusKind);
  }
  slot = manual.id;
  return Reply::ok();
}

Reply takeOff(Player& player, Request& in) {
  auto& art = byId(arts(player), in.i64());
  auto& slot = art.manuals.at(in.index(art.manuals.size()));
  // The request must name the manual that is really in that place.
  require(slot != noManual && slot == in.i64());
  slot = noManual;
  return Reply::ok();
}

// Of the next `count` ids of the request.
Reply exchange(Player& player, Request& in, int count) {
  // Indexed by quality, with 0 the most valuable: one manual of quality 0 and one of quality 2
  // bring 650.
  constexpr std::array tokensByQuality{600, 300, 50};
  int tokens = 0;
  for (int i = 0; i < count; ++i) {
    const auto manual = byId(manuals(player), in.i64());
    require(carrierOf(player, manual) < 0);
    tokens += tokensByQuality.at(manual.quality);
    // Removed inside the loop, so an id repeated in the request no longer has a manual to match.
    std::erase_if(manuals(player), [&](const Manual& other) { return other.id == manual.id; });
  }
  grant(player, {Kind::manualTokens, 0, tokens});
  return Reply::ok().i32(tokens);
}

void seedVeteran(Player& player) {
  auto& best = arts(player).at(0);
  // Made for the art's own kind, as putOn would demand.
  best.manuals.at(0) = addManual(player, best.kind, 0, 3).id;
  int count = 0;
  for (const int artKind : {17, 17, 17, 3, 3, 7, 7, 1, 5, 4, 11, 22, 25, 28, 8, 9, 10, 12, 16, 19, 20, 31, 33, 36}) {
    addManual(player, artKind, count % 3, count * 4 % manualBonusKinds);
    ++count;
  }
}

}  // namespace

void addManualStore(Routes& routes) {
  routes.on(255, 102, readList);
  routes.on(255, 103, readCarried);
  routes.on(255, 104, putOn);
  routes.on(255, 105, takeOff);
  routes.on(255, 111, [](Player& player, Request& in) { return exchange(player, in, 1); });
  routes.on(255, 112, [](Player& player, Request& in) { return exchange(player, in, in.u8()); });
  routes.veteran(seedVeteran);
  routes.given("manual", [](Player& player, Arguments& words) {
    // Read one by one into locals, because C++ does not fix the order in which call arguments are
    // evaluated.
    const int artKind = words.number();
    const int quality = words.number();
    const int bonusKind = words.number();
    addManual(player, artKind, quality, bonusKind).advance = words.numberOr(1);
  });
  routes.given("no-manuals", [](Player& player, Arguments&) {
    // Emptied along with the manuals, so that no art keeps the id of one that is gone.
    for (auto& art : arts(player)) art.manuals.fill(noManual);
    manuals(player).clear();
  });
}

}  // namespace standin
