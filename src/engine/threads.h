// Plain threads, for the developers' tools. Unlike a worker, such a thread runs beside the frame, so it must touch
// nothing of the game: only sockets of its own and the log.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

// Asks its thread to stop and waits for it when it is dropped; every thread still running is stopped and joined when
// the program ends.
class ToolThread {
 public:
  using Body = std::function<void(const std::atomic<bool>& stopping)>;
  ToolThread() = default;
  explicit ToolThread(Body body);
  ToolThread(ToolThread&&) noexcept;
  ToolThread& operator=(ToolThread&&) noexcept;
  ~ToolThread();

  bool running() const;
  void stop();  // Asks, then waits.

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// Sleeps for that long unless the thread is asked to stop first. False once it has been.
bool pause(const std::atomic<bool>& stopping, std::chrono::milliseconds duration);

// At the program's end.
void stopToolThreads();

}  // namespace engine
