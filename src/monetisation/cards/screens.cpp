/*
 * Ties the class 月卡C to the module name 月卡 through the UI registry.
 */
#include "core/ui/registry.h"
#include "monetisation/cards/card_screen.h"

namespace screens {

void monetisation_cards() { module<月卡C>("月卡"); }

}  // namespace screens
