#include "core/ui/registry.h"
#include "monetisation/purchase/sponsorship_screen.h"

namespace screens {

void monetisation_purchase() { module<赞助C>("赞助"); }

}  // namespace screens
