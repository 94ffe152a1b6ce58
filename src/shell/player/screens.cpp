#include "core/ui/registry.h"
#include "shell/home/home_screen.h"
#include "shell/player/resources.h"

namespace screens {
namespace {

// Idle until the main page exists: before that the loader's worker owns the stores.
class 资源恢复 : public engine::Component {
  void frame() override {
    if (!主页面C::instance) return;
    if (!资源管理器::开场剧情中) 资源管理器::恢复到期的资源();
  }
};

}  // namespace

void shell_player() { resident<资源恢复>(); }

}  // namespace screens
