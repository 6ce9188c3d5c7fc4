// The operations that the combination table can name, and the kind of power-up that offers each.
#pragma once

#include <span>
#include <string_view>

namespace lollimar {

class Chip;

struct MixOperation {
  std::string_view name;
  std::span<const std::string_view> performers;  // type names
  // Does nothing when the performer is of another kind.
  void (*run)(Chip& performer, const Chip& partner);

  // Null for an unknown name.
  static const MixOperation* Find(std::string_view name);
};

}  // namespace lollimar
