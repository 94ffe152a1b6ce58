/*
 * Registers the face screen and the avatar component by name.
 */
#include "core/ui/registry.h"
#include "shell/face/face_screen.h"

namespace screens {

void shell_face() {
  module<捏脸C>("捏脸");
  component<玩家头像C>("玩家头像C");
}

}  // namespace screens
