/*
 * Registers the qi-training screen as the module 练功.
 */
#include "core/ui/registry.h"
#include "qi/training/training_screen.h"

namespace screens {

void qi_training() { module<练功C>("练功"); }

}  // namespace screens
