/*
 * Holds an event's subscriptions in an immutable list behind an atomic pointer. Writers copy the
 * list, edit the copy and swap it in, while a send walks the list it loaded at its start.
 * Subscribers are watched through weak lifetimes, and expired entries are cleared out at the next
 * edit.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace lollimar::detail {

struct SubscriberList::State {
  struct Subscription {
    const Tracked* target;
    std::weak_ptr<void> lifetime;
    std::string operation;
    std::shared_ptr<const void> callback;
  };
  using List = std::vector<Subscription>;

  // Swaps in an edited copy, starting over when another thread got there first.
  template <class Edit>
  void Replace(const Edit& edit) {
    std::shared_ptr<const List> seen = list.load();
    std::shared_ptr<List> next;
    do {
      next = std::make_shared<List>(*seen);
      // Done before the edit, so that a new object at a dead subscriber's address cannot match the
      // old entry.
      std::erase_if(*next, [](const Subscription& each) { return each.lifetime.expired(); });
      edit(*next);
    } while (!list.compare_exchange_weak(seen, next));
  }

  std::atomic<std::shared_ptr<const List>> list{std::make_shared<const List>()};
};

SubscriberList::SubscriberList() : state_(std::make_unique<State>()) {}

SubscriberList::~SubscriberList() = default;

void SubscriberList::Add(const Tracked* target, std::string operation,
                         std::shared_ptr<const void> callback) {
  const State::Subscription added{target, target->lifetime(), std::move(operation),
                                  std::move(callback)};
  state_->Replace([&added](State::List& list) { list.push_back(added); });
}

void SubscriberList::RemoveLast(const Tracked* target, const std::string& operation) {
  state_->Replace([&](State::List& list) {
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& each) {
      return each.target == target && each.operation == operation;
    });
    // Turns the reverse iterator into the forward one for the same element: removing A from A, B,
    // A leaves A, B.
    if (last != list.rend()) list.erase(std::next(last).base());
  });
}

void SubscriberList::Clear() { state_->list = std::make_shared<const State::List>(); }

void SubscriberList::ForEach(const std::function<void(const void*)>& call) const {
  const std::shared_ptr<const State::List> list = state_->list.load();
  for (const State::Subscription& each : *list) {
    // Checked just before each call, so a subscriber that ended earlier in this send is skipped.
    // One that merely unsubscribed is still called, as this list is unchanged.
    if (!each.lifetime.expired()) call(each.callback.get());
  }
}

}  // namespace lollimar::detail
