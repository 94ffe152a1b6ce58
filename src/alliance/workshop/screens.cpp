#include "alliance/workshop/workshop_screens.h"
#include "core/ui/registry.h"

namespace screens {

void alliance_workshop() {
  module<联盟令牌打造>("联盟令牌打造");
  module<令牌加固C>("令牌加固");
  module<令符强化C>("令符强化");
  module<劲力强化C>("劲力强化");
}

}  // namespace screens
