#include "core/ui/registry.h"
#include "monetisation/purchase/sponsorship_events.h"
#include "monetisation/purchase/sponsorship_screen.h"

namespace screens {

void monetisation_purchase() {
  module<赞助C>("赞助");
  module<单笔赞助C>("单笔赞助");
  module<累计赞助C>("累计赞助");
}

}  // namespace screens
