// Keeps an exception from ending more than the step, routine or callback that it leaves.
#pragma once

#include <typeinfo>

namespace lollimar {

// For a catch block. `culprit` is the type whose code was running.
void LogCurrentException(const std::type_info& culprit);

template <class T, class F>
void RunGuarded(const T& culprit, const F& work) {
  try {
    work();
  } catch (...) {
    LogCurrentException(typeid(culprit));
  }
}

}  // namespace lollimar
