/*
 * Gives each tracked object a slot and the slot's current generation, which handles compare to
 * learn whether their target is still there. Ending an object raises the generation and frees the
 * slot for reuse. A separate shared lifetime, made on demand, serves weak references.
 */
#include "engine/core/handle.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace lollimar {

namespace detail {

const std::uint32_t* generations = nullptr;

void ThrowEmptyHandle() { throw std::logic_error("Used an object that is not there"); }

}  // namespace detail

namespace {

struct SlotTable {
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  SlotTable& table = Slots();
  if (table.free.empty()) {
    slot_ = static_cast<std::uint32_t>(table.generations.size());
    table.generations.push_back(0);
    // Growing the vector may move its storage, so the pointer that handles read through is
    // renewed.
    detail::generations = table.generations.data();
  } else {
    slot_ = table.free.back();
    table.free.pop_back();
  }
  generation_ = table.generations[slot_];
}

Tracked::~Tracked() { Expire(); }

std::weak_ptr<void> Tracked::lifetime() const {
  // Made on first use, which two threads subscribing the same object may reach together.
  static std::mutex making;
  const std::lock_guard lock(making);
  if (!lifetime_ && slot_ != 0) lifetime_ = std::make_shared<char>();
  return lifetime_;
}

void Tracked::Expire() {
  // An object may expire early and then be destroyed, and must free its slot only once.
  if (slot_ == 0) return;
  SlotTable& table = Slots();
  // If the slot stood at 4, old handles hold 4 and now fail, while the next occupant takes 5.
  ++table.generations[slot_];
  table.free.push_back(slot_);
  slot_ = 0;
  lifetime_.reset();
}

}  // namespace lollimar
