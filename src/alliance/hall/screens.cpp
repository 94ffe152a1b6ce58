/*
 * Registers 联盟C as the UI module named 联盟.
 */
#include "alliance/hall/alliance_screen.h"
#include "core/ui/registry.h"

namespace screens {

void alliance_hall() { module<联盟C>("联盟"); }

}  // namespace screens
