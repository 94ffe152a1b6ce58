// The main thread's side of engine/worker.h.
#pragma once

#include <functional>

namespace engine {

// Runs game code on the main thread, with no worker running meanwhile.
void takeTurn(const std::function<void()>& body);

// Runs something that blocks. On a worker, frames go on meanwhile.
void whileWaiting(const std::function<void()>& body);

// Queues input for the next frame. Unlike `post`, it may be called between turns.
void postInput(std::function<void()> callback);

// Whether neither input nor a posted call waits for the next frame. Within a turn.
bool nothingQueued();

// Runs what was posted, then the input.
void runPosted();

// Lets every worker run to its end.
void finishWorkers();

// Makes the workers' further waits fail at once, and lets them end.
void abandonWorkers();

}  // namespace engine
