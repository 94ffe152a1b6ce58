// build/tools: the operator console and the developers' test tools, in a window of their own, on the game's save.
#include "core/net/gateway.h"
#include "engine/application.h"
#include "tools/tools_start.h"

int main() {
  const std::string game(服务器请求C::游戏名.at(static_cast<int>(服务器请求C::当前游戏)));
  return engine::runWindow(
      game + " 工具", [] { tools::start(Deployment::fromBuild(), ToolSettings::fromBuild()); }, game);
}
