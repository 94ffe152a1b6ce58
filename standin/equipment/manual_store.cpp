// Reading the owned manuals, and those that one art carries.
#include "standin/server/routes.h"
#include "standin/state/gear.h"
#include "standin/state/kinds.h"

namespace standin {
namespace {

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

void seedVeteran(Player& player) {
  auto& best = arts(player).at(0);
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
  routes.veteran(seedVeteran);
  routes.given("manual", [](Player& player, Arguments& words) {
    const int artKind = words.number();
    const int quality = words.number();
    addManual(player, artKind, quality, words.number());
  });
}

}  // namespace standin
