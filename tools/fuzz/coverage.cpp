#include "fuzz/coverage.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace lollimar::fuzz {
namespace {

constexpr std::uintptr_t kSlots = 1 << 24;
constexpr std::uintptr_t kShortestBlockBytes = 4;

struct Coverage {
  int count;
  bool reached[kSlots];  // not a std::array, whose members the linker may take from a traced file
};

Coverage* coverage = nullptr;

}  // namespace

void StartCountingBlocks() {
  void* shared =
      mmap(nullptr, sizeof(Coverage), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::perror("mmap");
    std::abort();
  }
  coverage = static_cast<Coverage*>(shared);
}

int BlocksReached() { return coverage->count; }

// The compiler puts a call to this at the head of every block.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_cov_trace_pc() {
  if (coverage == nullptr) return;
  const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  bool& reached = coverage->reached[address / kShortestBlockBytes % kSlots];
  if (reached) return;
  reached = true;
  ++coverage->count;
}

}  // namespace lollimar::fuzz
