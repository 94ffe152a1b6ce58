/*
 * Drives coroutines as tasks, one step at a time. A `co_await` passes through an
 * `await_transform`, which leaves a condition in the promise and suspends; `advance` tests that
 * condition and resumes the coroutine once it holds. For a tween or an inner routine the promise
 * also keeps an action for `abandon`.
 */
#include "engine/routine.h"

#include "engine/log.h"
#include "engine/private/task.h"

namespace engine {
namespace {

using Promise = Routine::promise_type;
using Handle = std::coroutine_handle<Promise>;

class RoutineTask : public Task {
 public:
  explicit RoutineTask(Routine routine) : routine_(std::move(routine)) {}

  void cancel() override {
    done = true;
    guarded("abandoned routine", [this] { routine_.abandon(); });
  }

 private:
  void step() override {
    if (routine_.advance()) done = true;
  }

  Routine routine_;
};

}  // namespace

// At frame 100, a count of 3 is due at 103; a count of 0 still waits one frame.
Until frames(int count) {
  return {[due = time::frameCount() + std::max(1, count)] { return time::frameCount() >= due; }};
}

Routine Promise::get_return_object() {
  Routine routine;
  // The promise lives inside the coroutine frame, so the last Routine copy destroys the frame
  // instead of deleting the promise.
  routine.promise_.reset(this, [](Promise* promise) { Handle::from_promise(*promise).destroy(); });
  return routine;
}

Promise::Pause Promise::await_transform(Until until) {
  ready_ = std::move(until.condition);
  abandon_ = nullptr;
  return {};
}

Promise::Pause Promise::await_transform(Seconds delay) { return await_transform(Until{deadline(delay)}); }

Promise::Pause Promise::await_transform(const Job& job) {
  return await_transform(Until{[job] { return !job.running(); }});
}

Promise::Pause Promise::await_transform(const Tween& tween) {
  const auto pause = await_transform(static_cast<const Job&>(tween));
  // Set after the inner call, which clears `abandon_`.
  abandon_ = [tween] { tween.complete(); };
  return pause;
}

Promise::Pause Promise::await_transform(const Routine& inner) {
  // Runs the inner routine at once; if it ends without waiting, the outer one goes on without
  // losing a frame.
  if (inner.advance()) return {.skipped = true};
  const auto pause = await_transform(Until{[inner] { return inner.advance(); }});
  abandon_ = [inner] { inner.abandon(); };
  return pause;
}

bool Routine::advance() const {
  if (promise_->ready_ && !promise_->ready_()) return false;
  // Cleared before resuming, because the resumed code may store its next wait here.
  promise_->ready_ = nullptr;
  promise_->abandon_ = nullptr;
  const auto handle = Handle::from_promise(*promise_);
  if (!handle.done()) handle.resume();
  if (promise_->error_) std::rethrow_exception(promise_->error_);
  return handle.done();
}

void Routine::abandon() const {
  if (auto abandon = std::exchange(promise_->abandon_, nullptr)) abandon();
}

Job launch(Routine routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine));
  schedule(task);
  task->run();
  return Job(task);
}

}  // namespace engine
