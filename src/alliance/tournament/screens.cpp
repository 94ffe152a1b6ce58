/*
 * Registers the tournament's two screen classes under their module names.
 */
#include "alliance/tournament/tournament_screen.h"
#include "core/ui/registry.h"

namespace screens {

void alliance_tournament() {
  module<紫禁之巅C>("紫禁之巅");
  module<紫禁之巅报名提示>("紫禁之巅报名面板");
}

}  // namespace screens
