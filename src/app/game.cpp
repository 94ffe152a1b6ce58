#include "app/game.h"

#include "core/ui/registry.h"
#include "core/ui/sound.h"
#include "core/ui/ui_manager.h"
#include "engine/picture.h"
#include "engine/scene.h"
#include "shell/startup/table_loader.h"

void game::buildFirstScene() {
  screens::all();
  const auto scene = engine::scene::instantiate("scene/First", engine::scene::root());
  scene.show();
  音乐音效管理器::初始化();

  for (const auto& resident : screens::residents) {
    if (resident.templatePath.empty()) scene.attach(resident.make());
    else {
      const auto& layer = UIManager::instance->获取层级父物体(resident.layer);
      engine::scene::instantiate(resident.templatePath, layer, resident.make()).show();
    }
  }
}

void game::start(const Deployment& settings) {
  deployment = settings;
  // The first frame shows the login's landscape over the first scene's; each takes longer to draw than the rest of
  // that frame, so another core draws them while the tables and templates are read.
  engine::drawAhead("scene/day", engine::kCanvas);
  engine::drawAhead("scene/night", engine::kCanvas);
  配置管理器::初始化全部配置();
  buildFirstScene();
  UIManager::instance->OpenUI("登录注册");
}
