/*
 * Registers the speaking page and the world chat by name.
 */
#include "core/ui/registry.h"
#include "shell/chat/send_screen.h"
#include "shell/chat/world_chat.h"

namespace screens {

void shell_chat() {
  module<千里传音C>("发言");
  component<世界消息C>("世界消息C");
}

}  // namespace screens
