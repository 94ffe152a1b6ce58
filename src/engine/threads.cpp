/*
 * Runs the tools' threads and joins them even when their owners have let go of them. Each
 * ToolThread shares a State with the registry, live, and finish is the way out: it raises the
 * stopping flag, joins, then takes the State off the registry. stopAll may leave a slow thread
 * marked unowned; a ToolThread built after that one has finished, or stopToolThreads, then joins
 * it.
 */
#include "engine/threads.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/log.h"

namespace engine {

struct ToolThread::State {
  std::atomic<bool> stopping = false, finished = false;
  bool unowned = false;  // Under the registry's lock.
  std::thread thread;
  std::mutex joining;  // A thread is joined once, though the program's end and its owner may both ask at once.
};

namespace {

std::mutex registryLock;
std::set<std::shared_ptr<ToolThread::State>> live;

void finish(const std::shared_ptr<ToolThread::State>& state) {
  state->stopping = true;
  {
    const std::lock_guard guard(state->joining);
    // A thread that gets here for its own State skips the join, since it cannot wait for itself. A
    // second caller waits on the mutex until the first join is done, and then finds the thread no
    // longer joinable.
    if (state->thread.joinable() && state->thread.get_id() != std::this_thread::get_id()) state->thread.join();
  }
  const std::lock_guard guard(registryLock);
  live.erase(state);
}

// Joins the threads let go that have finished since.
void joinFinishedUnowned() {
  // Collected first and finished after the lock is released, because finish takes registryLock
  // itself and erases from live.
  std::vector<std::shared_ptr<ToolThread::State>> finished;
  {
    const std::lock_guard guard(registryLock);
    for (const auto& state : live) {
      if (state->unowned && state->finished) finished.push_back(state);
    }
  }
  for (const auto& state : finished) finish(state);
}

}  // namespace

ToolThread::ToolThread(Body body) : state_(std::make_shared<State>()) {
  joinFinishedUnowned();
  // The thread holds a bare pointer to its State, which stays valid because live keeps a reference
  // until after the join.
  state_->thread = std::thread([state = state_.get(), body = std::move(body)] {
    try {
      body(state->stopping);
    } catch (const std::exception& error) {
      warn("a tool's thread ended: {}", error.what());
    }
    state->finished = true;
  });
  const std::lock_guard guard(registryLock);
  live.insert(state_);
}

ToolThread::ToolThread(ToolThread&& other) noexcept = default;

ToolThread& ToolThread::operator=(ToolThread&& other) noexcept {
  if (this != &other) {
    stop();
    state_ = std::move(other.state_);
  }
  return *this;
}

ToolThread::~ToolThread() { stop(); }

bool ToolThread::running() const { return state_ && !state_->finished; }

void ToolThread::stop() {
  if (state_) finish(std::exchange(state_, nullptr));
}

void stopAll(std::vector<ToolThread>& threads, std::chrono::milliseconds grace) {
  for (const auto& thread : threads) {
    if (thread.state_) thread.state_->stopping = true;
  }
  const auto deadline = std::chrono::steady_clock::now() + grace;
  for (auto& thread : threads) {
    if (!thread.state_) continue;
    const auto state = std::exchange(thread.state_, nullptr);
    // The deadline is shared: with a grace of 50 ms, if the first thread uses it all up, the
    // others are checked but not waited for.
    while (!state->finished && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (state->finished) {
      finish(state);
    } else {
      const std::lock_guard guard(registryLock);
      state->unowned = true;
    }
  }
  threads.clear();
}

bool pause(const std::atomic<bool>& stopping, std::chrono::milliseconds duration) {
  constexpr std::chrono::milliseconds kSlice{10};
  // Slept in slices of 10 ms, so that a stop is noticed after about one slice; 25 ms goes as 10,
  // 10 and 5.
  for (auto left = duration; left > std::chrono::milliseconds(0) && !stopping; left -= kSlice) {
    std::this_thread::sleep_for(std::min(left, kSlice));
  }
  return !stopping;
}

void stopToolThreads() {
  std::set<std::shared_ptr<ToolThread::State>> all;
  {
    const std::lock_guard guard(registryLock);
    all = live;
  }
  for (const auto& state : all) finish(state);
}

}  // namespace engine
