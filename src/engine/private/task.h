// The list of everything that is stepped once a frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/job.h"

namespace engine {

class Task {
 public:
  virtual ~Task() = default;

  // An error ends the task.
  void run();
  // Ends it before its time. No end callback follows, unless the task says otherwise.
  virtual void cancel() { done = true; }
  bool done = false;

 private:
  virtual void step() = 0;
};

void schedule(std::shared_ptr<Task> task);
void stepTasks();
void dropTasks();

// True once that much game time, and at least one frame, has passed.
std::function<bool()> deadline(Seconds delay);

}  // namespace engine
