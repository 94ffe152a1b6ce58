// Starting the developers' tools on an engine that is already running: the game's tables and first scene, then the
// tools' page in place of the login screen.
#pragma once

#include "core/deployment.h"
#include "tools/tool_settings.h"

namespace tools {

// The game's settings, with the tools' own server in place of the game's.
Deployment deploymentFor(Deployment game, const ToolSettings& settings);

void start(const Deployment& game, const ToolSettings& settings);

}  // namespace tools
