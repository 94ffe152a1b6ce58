/*
 * Opens the game's window under its configured name and starts the game inside it.
 */
#include "app/game.h"
#include "core/net/gateway.h"
#include "engine/application.h"

int main() {
  const std::string title(服务器请求C::游戏名.at(static_cast<int>(服务器请求C::当前游戏)));
  return engine::runWindow(title, [] { game::start(Deployment::fromBuild()); });
}
