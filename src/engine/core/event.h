// A list of callbacks that a send runs at once, in order, on the sender's thread.
//
// A subscription ends with its subscriber. The list is replaced, never edited, so subscribing is
// safe from any thread and does not affect a send that is under way. Nothing is caught: an error
// in a callback skips the rest and reaches the sender.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/core/scene_static.h"

namespace lollimar {

namespace detail {

// Everything about an event that does not depend on its argument types.
class SubscriberList {
 public:
  SubscriberList();
  ~SubscriberList();

  void Add(const Tracked* target, std::string operation, std::shared_ptr<const void> callback);
  void RemoveLast(const Tracked* target, const std::string& operation);
  void Clear();
  void ForEach(const std::function<void(const void* callback)>& call) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Tells a subscriber's operations apart: member functions by address, lambdas by type.
template <class F>
std::string OperationKey(const F& operation) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    return {reinterpret_cast<const char*>(&operation), sizeof operation};
  } else {
    return typeid(F).name();
  }
}

}  // namespace detail

template <class... Args>
class Event {
 public:
  // `operation` is a member function of the subscriber, or a lambda that may capture it.
  template <class T, class F>
  void Subscribe(T* subscriber, F operation) {
    if (subscriber == nullptr) return;
    std::string key = detail::OperationKey(operation);
    Callback callback;
    if constexpr (std::is_member_function_pointer_v<F>) {
      callback = [subscriber, operation](Args... args) { (subscriber->*operation)(args...); };
    } else {
      callback = std::move(operation);
    }
    subscribers_.Add(subscriber, std::move(key), std::make_shared<Callback>(std::move(callback)));
  }

  // Removes the last equal subscription, if there is one.
  template <class T, class F>
  void Unsubscribe(T* subscriber, const F& operation) {
    subscribers_.RemoveLast(subscriber, detail::OperationKey(operation));
  }

  // For set-up steps that may run again: leaves the subscription in the list once, at the end.
  template <class T, class F>
  void Resubscribe(T* subscriber, F operation) {
    Unsubscribe(subscriber, operation);
    Subscribe(subscriber, std::move(operation));
  }

  void Send(Args... args) const {
    subscribers_.ForEach(
        [&](const void* callback) { (*static_cast<const Callback*>(callback))(args...); });
  }

  void Clear() { subscribers_.Clear(); }

 private:
  using Callback = std::function<void(Args...)>;
  detail::SubscriberList subscribers_;
};

// An event that is a static member: emptied when the scene ends.
template <class... Args>
class StaticEvent final : public Event<Args...>, private SceneState {
  void Reset() override { this->Clear(); }
};

}  // namespace lollimar
