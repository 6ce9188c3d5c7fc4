// Routines: coroutines that a component runs across steps.
//
//   Routine Door::Opening() {
//     co_await Seconds(0.5F);
//     co_await Until([this] { return unlocked_; });
//     co_await Swinging();              // another routine, run as part of this one
//   }
//   StartRoutine(Opening());            // runs at once, up to its first wait
//
// A routine is cancelled when its owner is destroyed or the owner's object deactivated; its locals
// are then destroyed as usual. An exception is logged and ends the routine it leaves, and the
// routine that awaited it goes on.
//
// Hazards:
// - Take parameters by value, and keep objects across a wait as handles.
// - Never make a routine of a capturing lambda: the captures die at its first wait.
// - g++ 12 destroys lambdas and braced aggregates twice when they are temporaries of a co_await
//   expression. Until refuses a condition for which that matters; for any other argument, name it
//   on a line of its own first.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace lollimar {

namespace detail {
struct Task;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    detail::Task* task = nullptr;
    std::coroutine_handle<promise_type> caller;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return !frame_; }
  void await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A pause of at least one step. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Step, Scaled, Unscaled };
  Kind kind = Kind::Step;
  double seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

inline Wait NextStep() { return {}; }
// Game time, which stands still while the time scale is 0.
inline Wait Seconds(double seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::Unscaled, seconds}; }

// A condition that may be written inside a co_await expression: it captures only pointers, handles,
// numbers and references.
template <class F>
concept WaitCondition = std::is_invocable_r_v<bool, F> && std::is_trivially_destructible_v<F>;

// Tests once a step, and does not wait at all when the condition already holds.
template <WaitCondition F>
Routine Until(F condition) {
  while (!condition()) co_await NextStep();
}

// A routine that has been started. Dropping this leaves it running.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

  bool running() const;
  // When called from inside the routine itself, it takes effect at its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::Task> task_;
};

// Waits until a routine that runs on its own (as a rule on another component) ends or is cancelled.
Routine Join(RunningRoutine routine);

}  // namespace lollimar
