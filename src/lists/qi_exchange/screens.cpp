/*
 * Registers the qi exchange screen under the name "真气交换".
 */
#include "core/ui/registry.h"
#include "lists/qi_exchange/qi_exchange_screen.h"

namespace screens {

void lists_qi_exchange() { module<真气兑换C>("真气交换"); }

}  // namespace screens
