#include "alliance/workshop/workshop_screens.h"
#include "core/ui/registry.h"

namespace screens {

void alliance_workshop() {
  module<联盟令牌打造>("联盟令牌打造");
  module<令牌加固C>("令牌加固");
  module<令符强化C>("令符强化");
  screen<劲力强化C>("劲力强化", "模块/联盟/B_劲力强化");  // Opened by name from the overview; no module of its own.
}

}  // namespace screens
