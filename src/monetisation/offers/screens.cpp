#include "core/ui/registry.h"
#include "monetisation/offers/awakening_offer_screen.h"

namespace screens {

void monetisation_offers() { module<觉醒特惠C>("觉醒特惠"); }

}  // namespace screens
