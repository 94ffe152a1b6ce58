// Something that goes on over frames: a delayed call, a routine or a tween. Dropping the handle does not stop it.
#pragma once

#include <functional>
#include <memory>

#include "engine/time.h"

namespace engine {

class Task;

class Job {
 public:
  Job() = default;
  explicit Job(std::shared_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  void cancel() const;  // No end callback follows.

 protected:
  std::shared_ptr<Task> task_;
};

// In game time, and in the next frame at the earliest. A component's own `after` also ends with the component.
Job after(Seconds delay, std::function<void()> callback);
Job every(Seconds first, Seconds period, std::function<void()> callback);

}  // namespace engine
