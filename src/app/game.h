// Starting the game, on an engine that is already running.
#pragma once

#include "core/deployment.h"

namespace game {

// The layers, the toast and the resident components, with no screen open. The tables must have been built.
void buildFirstScene();

// The tables, the first scene and the login screen.
void start(const Deployment& settings);

}  // namespace game
