/*
 * Shares one mutex, turn, between the frame and a single worker thread. runWorker only queues;
 * takeTurn runs its body under the mutex and then starts the queued tasks, each of which waits for
 * the mutex itself. runPosted empties the queues that post and postInput fill.
 */
#include "engine/worker.h"

#include <atomic>
#include <mutex>

#include <QThreadPool>

#include "engine/checked.h"
#include "engine/log.h"
#include "engine/private/turns.h"

namespace engine {
namespace {

std::mutex turn;
thread_local bool isWorker = false;
std::atomic<bool> abandoned = false;

// Both are guarded by the turn.
std::vector<std::function<void()>> posted;
std::vector<std::function<void()>> tasksToStart;

std::vector<std::function<void()>> input;  // The main thread's own.

QThreadPool& pool() {
  static QThreadPool threads;
  // A single thread is what keeps the tasks in the order given.
  threads.setMaxThreadCount(1);
  return threads;
}

void startTasks(std::vector<std::function<void()>> tasks) {
  for (auto& task : tasks) {
    pool().start([task = std::move(task)] {
      isWorker = true;
      const std::lock_guard lock(turn);
      guarded("worker", task);
    });
  }
}

}  // namespace

void runWorker(std::function<void()> task) { tasksToStart.push_back(std::move(task)); }

void post(std::function<void()> callback) { posted.push_back(std::move(callback)); }

void onMainThread(std::function<void()> callback) { isWorker ? post(std::move(callback)) : callback(); }

bool onWorker() { return isWorker; }

void takeTurn(const std::function<void()>& body) {
  const std::lock_guard lock(turn);
  body();
  startTasks(std::exchange(tasksToStart, {}));
}

void whileWaiting(const std::function<void()>& body) {
  if (!isWorker) return body();
  if (abandoned) fail("the game is ending");
  turn.unlock();
  // Takes the turn back even if body throws, so that the lock_guard in startTasks has a locked
  // mutex to release. Shared state may have changed during the wait.
  const auto relock = qScopeGuard([] { turn.lock(); });
  body();
}

void postInput(std::function<void()> callback) { input.push_back(std::move(callback)); }

bool nothingQueued() { return posted.empty() && input.empty(); }

void runPosted() {
  // The list is swapped out first, so whatever a callback posts is left for the next call.
  for (const auto& callback : std::exchange(posted, {})) guarded("posted call", callback);
  for (const auto& callback : std::exchange(input, {})) guarded("input", callback);
}

void finishWorkers() { pool().waitForDone(); }

void abandonWorkers() {
  // From here on a worker's next whileWaiting fails instead of waiting; a wait already under way
  // runs to its end first.
  abandoned = true;
  finishWorkers();
}

}  // namespace engine
