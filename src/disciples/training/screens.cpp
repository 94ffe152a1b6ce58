/*
 * Registers the three training screens with the UI registry, each under its own module name.
 */
#include "core/ui/registry.h"
#include "disciples/training/cultivation_screen.h"
#include "disciples/training/guidance_screen.h"
#include "disciples/training/study_screen.h"

namespace screens {

void disciples_training() {
  module<弟子培养C>("弟子培养");
  module<弟子武学C>("弟子武学");
  module<弟子指点C>("弟子指点");
}

}  // namespace screens
