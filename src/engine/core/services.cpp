#include "engine/core/services.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/guard.h"

namespace lollimar {

Services::~Services() {
  while (!owned_.empty()) owned_.pop_back();
}

void Services::Poll() {
  for (const auto& service : owned_) RunGuarded(*service, [&] { service->Poll(); });
}

void Services::Offer(std::type_index interface, void* service,
                     std::shared_ptr<platform::Service> owner) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.interface == interface; });
  entries_.push_back({interface, service});
  if (std::find(owned_.begin(), owned_.end(), owner) == owned_.end()) {
    owned_.push_back(std::move(owner));
  }
}

void* Services::Lookup(std::type_index interface) const {
  // The game asks many times a step. Names are nearly always the very same string, and comparing
  // addresses first spares comparing their text.
  for (const Entry& entry : entries_) {
    if (entry.interface.name() == interface.name()) return entry.service;
  }
  for (const Entry& entry : entries_) {
    if (entry.interface == interface) return entry.service;
  }
  return nullptr;
}

void Services::ThrowMissing(std::type_index interface) {
  throw std::logic_error(std::string("No service was provided for ") + interface.name());
}

}  // namespace lollimar
