/*
 * Registers the story, and the naming screen both as a module and as a component.
 */
#include "core/ui/registry.h"
#include "shell/story/naming_screen.h"
#include "shell/story/opening_story.h"

namespace screens {

void shell_story() {
  module<开场剧情>("开场剧情");
  module<门派起名C>("门派起名");
  component<门派起名C>("门派起名C");
}

}  // namespace screens
