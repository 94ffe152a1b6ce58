/*
 * Registers the campaign map and the special challenge under their screen names.
 */
#include "campaign/main/campaign_screen.h"
#include "campaign/main/special_challenge.h"
#include "core/ui/registry.h"

namespace screens {

void campaign_main() {
  module<主线副本C>("主线副本");
  module<特殊挑战C>("特殊剧情面板");
}

}  // namespace screens
