#include "engine/core/scheduler.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace lollimar {
namespace {

// So that a wait of 0.1F seconds, a hair above six steps, takes six.
constexpr double kWaitSlackSeconds = 1e-5;

}  // namespace

namespace detail {

void Task::Advance() {
  advancing = true;
  waiting = false;
  while (innermost && !waiting) {
    const Routine::Frame frame = innermost;
    frame.resume();
    if (frame.done()) innermost = frame.promise().caller;
  }
  advancing = false;
  if (cancelled || !innermost) Cancel();
}

void Task::Cancel() {
  cancelled = true;
  if (advancing) return;
  innermost = {};
  // Moved out first: destroying the routine's locals may reach this task again.
  const Routine ending = std::move(root);
}

bool Task::Due() const {
  if (!innermost || waitingSinceStep == Time::Step()) return false;
  switch (waitKind) {
    case Wait::Kind::Scaled: return Time::Now() >= wakeAt;
    case Wait::Kind::Unscaled: return Time::Unscaled() >= wakeAt;
    case Wait::Kind::Step: break;
  }
  return true;
}

}  // namespace detail

void Routine::promise_type::unhandled_exception() {
  LogCurrentException(*task->owner);
  // The caller goes on in the next step: one that awaits this in a loop would never give way.
  NextStep().await_suspend(Frame::from_promise(*this));
}

void Routine::await_suspend(Frame caller) const {
  promise_type& promise = frame_.promise();
  promise.caller = caller;
  promise.task = caller.promise().task;
  promise.task->innermost = frame_;
}

void Wait::await_suspend(Routine::Frame frame) const {
  detail::Task& task = *frame.promise().task;
  task.waiting = true;
  task.waitKind = kind;
  task.waitingSinceStep = Time::Step();
  if (kind == Kind::Step) return;
  task.wakeAt =
      (kind == Kind::Scaled ? Time::Now() : Time::Unscaled()) + seconds - kWaitSlackSeconds;
}

bool RunningRoutine::running() const {
  const auto task = task_.lock();
  return task && !task->cancelled;
}

void RunningRoutine::Stop() {
  if (const auto task = task_.lock()) task->Cancel();
}

Routine Join(RunningRoutine routine) {
  while (routine.running()) co_await NextStep();
}

RunningRoutine Scheduler::Start(Routine routine, const std::type_info& owner,
                                std::vector<RunningRoutine>& started) {
  if (!routine.frame_) return {};
  const auto task = std::make_shared<detail::Task>();
  task->innermost = routine.frame_;
  task->innermost.promise().task = task.get();
  task->root = std::move(routine);
  task->owner = &owner;
  tasks_.push_back(task);
  started.emplace_back(task);
  task->Advance();
  return RunningRoutine(task);
}

void Scheduler::ResumeDue() {
  // By index: routines start others as they run.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    detail::Task& task = *tasks_[i];
    if (task.Due()) task.Advance();
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->innermost; });
}

}  // namespace lollimar
