// The names of an enumeration's members, for data files, the log and analytics.
//
// An enumeration joins in by declaring `EnumNames<E> NamesOf(E)` beside itself.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace lollimar {

template <class Enum>
using EnumName = std::pair<Enum, std::string_view>;
template <class Enum>
using EnumNames = std::span<const EnumName<Enum>>;

template <class Enum>
concept NamedEnum = requires(Enum value) {
  NamesOf(value);
};

// A value that is no member gives its number.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
  for (const auto& [member, name] : NamesOf(value)) {
    if (member == value) return std::string(name);
  }
  return std::to_string(static_cast<int>(value));
}

// As Json::Read, for a member given by name.
template <NamedEnum Enum>
void ReadNamed(const Json& object, std::string_view member, Enum& field) {
  if (!object.Has(member)) return;
  std::vector<std::string_view> names;
  for (const auto& each : NamesOf(field)) names.push_back(each.second);
  field = NamesOf(field)[object[member].AsIndexIn(names)].first;
}

}  // namespace lollimar
