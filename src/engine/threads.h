// Plain threads, for the developers' tools. Unlike a worker, such a thread runs beside the frame, so it must touch
// nothing of the game: only sockets of its own and the log.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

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
  friend void stopAll(std::vector<ToolThread>& threads, std::chrono::milliseconds grace);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// Asks each to stop, and waits a moment at most for all of them together. Those still busy then, in a call that may
// take seconds, finish on their own, and the program's end waits for them. The list is left empty.
void stopAll(std::vector<ToolThread>& threads, std::chrono::milliseconds grace);

// Sleeps for that long unless the thread is asked to stop first. False once it has been.
bool pause(const std::atomic<bool>& stopping, std::chrono::milliseconds duration);

// At the program's end.
void stopToolThreads();

}  // namespace engine
