#include "tools/tools_start.h"

#include "app/game.h"
#include "core/ui/registry.h"
#include "core/ui/ui_manager.h"
#include "shell/startup/table_loader.h"
#include "tools/tool_screens.h"

namespace tools {

Deployment deploymentFor(Deployment game, const ToolSettings& settings) {
  game.server = settings.server;
  return game;
}

void start(const Deployment& game, const ToolSettings& settings) {
  deployment = deploymentFor(game, settings);
  toolSettings = settings;
  配置管理器::初始化全部配置();
  registerScreens();
  game::buildFirstScene();
  UIManager::instance->OpenUI(工具页名);
}

}  // namespace tools
