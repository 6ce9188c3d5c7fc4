// Owning pointers to SDL's objects.
#pragma once

#include <memory>

namespace lollimar::desktop {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace lollimar::desktop
