#include "core/ui/registry.h"
#include "qi/realm/realm_screen.h"

namespace screens {

// No button of the hub leads here yet: its tab 练功 belongs to the qi-training game.
void qi_realm() {
  screen<新练功C>("新练功", "模块/奇遇/新练功");
  component<练功吐纳Point>("练功吐纳Point");
}

}  // namespace screens
