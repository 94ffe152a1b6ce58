/*
 * Ties the funds' hall and the three fund pages to their module names.
 */
#include "core/ui/registry.h"
#include "monetisation/funds/fund_screens.h"

namespace screens {

void monetisation_funds() {
  module<基金C>("基金");
  module<升级基金C>("升级基金");
  module<主线基金C>("主线基金");
  module<血战基金C>("血战基金");
}

}  // namespace screens
