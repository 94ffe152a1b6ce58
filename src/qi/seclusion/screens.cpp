/*
 * Registers the seclusion screen as the module 闭关.
 */
#include "core/ui/registry.h"
#include "qi/seclusion/seclusion_screen.h"

namespace screens {

void qi_seclusion() { module<闭关C>("闭关"); }

}  // namespace screens
