// Runs the scene's routines. The game uses it through Component.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/routine.h"

namespace lollimar {

namespace detail {

// A started routine and the chain of routines it is awaiting.
struct Task {
  // Runs up to the next wait or the end.
  void Advance();
  void Cancel();
  bool Due() const;

  Routine root;
  Routine::Frame innermost;  // empty once the task is over
  const std::type_info* owner = nullptr;
  Wait::Kind waitKind = Wait::Kind::Step;
  double wakeAt = 0;
  std::int64_t waitingSinceStep = 0;
  bool waiting = false;
  bool advancing = false;
  bool cancelled = false;
};

}  // namespace detail

class Scheduler {
 public:
  // `started` hears of the routine before it runs, so that it can be stopped from inside itself.
  RunningRoutine Start(Routine routine, const std::type_info& owner,
                       std::vector<RunningRoutine>& started);
  // Resumes the routines whose wait is over, oldest first.
  void ResumeDue();

 private:
  std::vector<std::shared_ptr<detail::Task>> tasks_;
};

}  // namespace lollimar
