// A sequence that waits between its steps, written top to bottom and started with Component::start.
//
//   co_await 0.3s;               // game time, and at least one frame
//   co_await engine::frames(3);
//   co_await node.moveTo(…);     // any job
//   co_await 另一段();           // another routine
//
// A routine outlives the call that made it: take parameters by value, and never make one from a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/tween.h"

namespace engine {

// Waits until the condition, tested once a frame, holds.
struct Until {
  std::function<bool()> condition;
};
Until frames(int count);
inline Until nextFrame() { return frames(1); }

class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    Routine get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    struct Pause : std::suspend_always {
      bool skipped = false;
      bool await_ready() const { return skipped; }
    };
    Pause await_transform(Until until);
    Pause await_transform(Seconds delay);
    Pause await_transform(const Job& job);
    Pause await_transform(const Tween& tween);
    Pause await_transform(const Routine& inner);

   private:
    friend Routine;
    std::function<bool()> ready_;
    std::function<void()> abandon_;  // What becomes of what it waits for, if it never goes on.
    std::exception_ptr error_;
  };

  // Runs on to the next wait, if the last one is over. True when the routine has ended.
  bool advance() const;
  // It will not go on. A tween that it waits for ends at once where it would have ended, so that nothing moves on
  // for nobody: a screen hidden in the middle of its animation shows its last picture when it comes back.
  void abandon() const;

 private:
  std::shared_ptr<promise_type> promise_;
};

// Runs the routine up to its first wait, and from there on each frame, whatever becomes of any component.
Job launch(Routine routine);

}  // namespace engine
