// Work that waits for the network while the screen stays alive.
//
// Game code never runs on two threads at once: the worker and the frame take turns, and the worker gives up its
// turn only while it waits on a socket. So stores need no locks. Nodes belong to the main thread alone.
#pragma once

#include <functional>

namespace engine {

// Workers run one after another, in the order given.
void runWorker(std::function<void()> task);

// Runs the callback in the next frame.
void post(std::function<void()> callback);

// Runs the callback at once on the main thread; from a worker, posts it.
void onMainThread(std::function<void()> callback);

bool onWorker();

}  // namespace engine
