/*
 * Keeps the tasks that go on over frames, runs them at each stepTasks() and then drops those that
 * are done. A delayed call is such a task, and its deadline says when it is due. The list and the
 * Job handles share ownership of a task.
 */
#include "engine/job.h"

#include "engine/log.h"
#include "engine/private/clock.h"
#include "engine/private/task.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<Task>> tasks;

class Call : public Task {
 public:
  Call(Seconds first, std::optional<Seconds> period, std::function<void()> callback)
      : due_(deadline(first)), period_(period), callback_(std::move(callback)) {}

 private:
  void step() override {
    if (!due_()) return;
    // The next period counts from now, so lateness is not made up. A single call is done before
    // its callback runs.
    if (period_) due_ = deadline(*period_);
    else done = true;
    guarded("delayed call", callback_);
  }

  std::function<bool()> due_;
  std::optional<Seconds> period_;
  std::function<void()> callback_;
};

Job scheduled(std::shared_ptr<Task> task) {
  schedule(task);
  return Job(std::move(task));
}

}  // namespace

void Task::run() {
  if (!done && !guarded("routine or tween", [this] { step(); })) done = true;
}

void schedule(std::shared_ptr<Task> task) { tasks.push_back(std::move(task)); }

void stepTasks() {
  // Goes over a copy, because a task may schedule another, which would upset a loop over the list
  // itself. The new one first runs at the next call.
  for (const auto& task : std::vector(tasks)) task->run();
  std::erase_if(tasks, [](const auto& task) { return task->done; });
}

void dropTasks() { tasks.clear(); }

std::function<bool()> deadline(Seconds delay) {
  // The frame count holds even a delay of zero back until a later frame.
  return [frame = time::frameCount(), due = time::game() + delay - time::tolerance] {
    return time::frameCount() > frame && time::game() >= due;
  };
}

bool Job::running() const { return task_ && !task_->done; }

void Job::cancel() const {
  if (task_ && !task_->done) task_->cancel();
}

Job after(Seconds delay, std::function<void()> callback) {
  return scheduled(std::make_shared<Call>(delay, std::nullopt, std::move(callback)));
}

Job every(Seconds first, Seconds period, std::function<void()> callback) {
  return scheduled(std::make_shared<Call>(first, period, std::move(callback)));
}

}  // namespace engine
