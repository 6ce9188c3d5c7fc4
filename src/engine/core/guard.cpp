/*
 * Logs the exception being handled together with the readable name of the type whose code threw
 * it.
 */
#include "engine/core/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/log.h"

namespace lollimar {

void LogCurrentException(const std::type_info& culprit) {
  // The demangled name is allocated with malloc, hence free. On failure it is null and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(culprit.name(), nullptr, nullptr, nullptr), std::free);
  const char* name = readable ? readable.get() : culprit.name();
  try {
    // Rethrows the current exception to sort it by type, which is only valid while a catch block
    // is handling one.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{} (in {})", error.what(), name);
  } catch (...) {
    Log::Error("Unknown exception (in {})", name);
  }
}

}  // namespace lollimar
