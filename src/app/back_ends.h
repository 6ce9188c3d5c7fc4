// The choice of back ends: the one place where a run's Services are put together.
//
// Every stand-in is offered under its own class too, so a test can reach it with Use<T>().
#pragma once

#include <memory>

#include "app/options.h"
#include "app/storage.h"

namespace lollimar {

class Services;
class VirtualClock;

// Both throw, with one line for the player, when a back end cannot be had.

// Opens the window, which lasts as long as the services do.
void ProvideWindowedServices(Services& services, const Options& options, const Storage& storage);

// Touches no display, sound card or other program.
void ProvideHeadlessServices(Services& services, const Options& options, const Storage& storage,
                             platform::DeviceFacts machine, std::shared_ptr<VirtualClock> clock);

}  // namespace lollimar
