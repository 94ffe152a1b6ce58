// The sect page's bonus from the codex.
#include "standin/server/routes.h"
#include "standin/state/panel.h"

namespace standin {

void addSectPage(Routes& routes) {
  routes.on(255, 132, [](Player& player, Request&) { return Reply::ok().i32(setBonus(player).momentum); });
}

}  // namespace standin
