// References that know when their target is gone.
//
// A plain pointer to an object or component is good until the end of the step. Anything kept
// longer, in a field or across a routine's wait, is a Handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace lollimar {

namespace detail {
// One counter per slot; a slot's counter moves on when its occupant ends. Slot 0 is never used.
extern const std::uint32_t* generations;
[[noreturn]] void ThrowEmptyHandle();
}  // namespace detail

// The base of whatever a Handle can refer to or an event can call.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  // Expires with this object. Unlike a handle it may be tested on any thread.
  std::weak_ptr<void> lifetime() const;

  // Wraps a callback handed to a service, so that it does nothing once this object is gone.
  template <class F>
  auto Guarded(F callback) const {
    return [alive = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  // Empties every handle now, ahead of the destructor.
  void Expire();

 private:
  template <class>
  friend class Handle;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  mutable std::shared_ptr<void> lifetime_;
};

// Converts to and from a pointer. Going through an empty handle throws, which ends the step or
// routine that did it and nothing else. T may be incomplete wherever no handle is assigned.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target == nullptr) return;
    const Tracked& tracked = *target;
    slot_ = tracked.slot_;
    generation_ = tracked.generation_;
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires(!std::is_same_v<U, T>) Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    return slot_ != 0 && detail::generations[slot_] == generation_ ? target_ : nullptr;
  }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (target == nullptr) detail::ThrowEmptyHandle();
    return target;
  }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace lollimar
