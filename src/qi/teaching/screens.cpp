/*
 * Registers the visiting-master screen as the module 高人传授.
 */
#include "core/ui/registry.h"
#include "qi/teaching/teaching_screen.h"

namespace screens {

void qi_teaching() { module<高人传授C>("高人传授"); }

}  // namespace screens
