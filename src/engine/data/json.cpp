/*
 * Wraps the nlohmann library so that a wrong value is reported as a DataError that names its place
 * in the document. Each Json holds a Node: a root owns a whole tree of values, and a child points
 * at one value inside it. Children hold on to their parents, which keeps the tree alive and gives
 * the path for messages. Reading goes from operator[], Items or Members to one of the As methods,
 * which convert the value or end in Expected. Set and Push build a tree by copying values in.
 */
#include "engine/data/json.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lollimar {
namespace {

using Value = nlohmann::ordered_json;

// Copying and writing a value recurse, so unbounded nesting could overflow the stack.
constexpr int kMaxDepth = 64;

}  // namespace

// A value inside a document. Adding to a value may move those inside it, so a document is either
// read or built, not both at once.
struct Json::Node {
  static std::shared_ptr<Node> Root(Value value, std::string source = "JSON") {
    auto node = std::make_shared<Node>();
    node->own = std::move(value);
    node->name = std::move(source);
    return node;
  }

  // `value` is null for an absent member.
  static Json Child(const std::shared_ptr<Node>& parent, std::string name, Value* value) {
    // For an absent member `value` keeps pointing at the node's own null. It then reads as null
    // but still knows its path, so a later complaint can name it.
    auto node = std::make_shared<Node>();
    node->parent = parent;
    node->name = std::move(name);
    if (value != nullptr) node->value = value;
    return Json(std::move(node));
  }

  // For the name of the third item in a.json this gives "a.json: items[2].name". The root's name
  // is set off by a colon, and an index follows without a dot.
  std::string Where() const {
    if (!parent) return name;
    if (!parent->parent) return parent->name + ": " + name;
    return parent->Where() + (name.starts_with('[') ? "" : ".") + name;
  }

  std::shared_ptr<Node> parent;
  std::string name;
  Value own;
  // A root points at its own member, so a Node has to stay where it was made: a copy would still
  // point into the first one.
  Value* value = &own;
};

Json::Json() : node_(Node::Root(nullptr)) {}
Json::Json(bool value) : node_(Node::Root(value)) {}
Json::Json(int value) : node_(Node::Root(value)) {}
Json::Json(std::int64_t value) : node_(Node::Root(value)) {}
// By way of its shortest text, so that 0.1F is written 0.1.
Json::Json(float value) : Json(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Json::Json(double value) : node_(Node::Root(value)) {}
Json::Json(const char* value) : node_(Node::Root(value)) {}
Json::Json(const std::string& value) : node_(Node::Root(value)) {}
Json Json::NewObject() { return Json(Node::Root(Value::object())); }
Json Json::NewArray() { return Json(Node::Root(Value::array())); }

Json Json::Parse(std::string_view text, std::string source) {
  // The parser calls this as it reads, so text that is nested too deeply is refused before the
  // whole tree is built.
  const auto limitDepth = [&source](int depth, Value::parse_event_t, Value&) {
    if (depth > kMaxDepth) throw DataError(source + ": nested too deeply");
    return true;
  };
  try {
    Value value = Value::parse(text, limitDepth);
    return Json(Node::Root(std::move(value), std::move(source)));
  } catch (const Value::parse_error& error) {
    // The library's own message quotes the text, which may hold a secret.
    const std::string_view read = text.substr(0, error.byte > 0 ? error.byte - 1 : 0);
    throw DataError(fmt::format("{}: line {}: expected valid JSON", source,
                                std::count(read.begin(), read.end(), '\n') + 1));
  } catch (const Value::exception&) {
    // A number too large for a double, such as 1e999, comes here, as the library does not count it
    // as a parse error.
    throw DataError(source + ": expected valid JSON");
  }
}

Json Json::Load(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string());
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are written as the replacement character; the library's default
  // is to throw.
  return node_->value->dump(indent, ' ', false, Value::error_handler_t::replace);
}

bool Json::IsNull() const { return node_->value->is_null(); }
bool Json::IsBool() const { return node_->value->is_boolean(); }
bool Json::IsNumber() const { return node_->value->is_number(); }
bool Json::IsString() const { return node_->value->is_string(); }
bool Json::IsArray() const { return node_->value->is_array(); }
bool Json::IsObject() const { return node_->value->is_object(); }

Json Json::operator[](std::string_view member) const {
  // Null passes as an object without members, so lookups can be chained through absent ones. The
  // complaint comes when an As method reads the result.
  if (!IsObject() && !IsNull()) Expected("an object");
  std::string name(member);
  const auto found = node_->value->find(name);
  return Node::Child(node_, std::move(name), found != node_->value->end() ? &*found : nullptr);
}

std::vector<Json> Json::Items() const {
  if (!IsArray() && !IsNull()) Expected("a list");
  std::vector<Json> items;
  for (Value& item : *node_->value) {
    // The count so far is the index of this item. The node points into the tree, so adding to the
    // list later may leave it dangling.
    items.push_back(Node::Child(node_, fmt::format("[{}]", items.size()), &item));
  }
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject() && !IsNull()) Expected("an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& member : node_->value->items()) {
    members.emplace_back(member.key(), Node::Child(node_, member.key(), &member.value()));
  }
  return members;
}

bool Json::AsBool() const {
  if (!IsBool()) Expected("true or false");
  return node_->value->get<bool>();
}

int Json::AsInt() const {
  const std::int64_t number = AsInt64();
  if (!std::in_range<int>(number)) Expected("a number that fits 32 bits");
  return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
  // Above 2^53 a double can no longer hold every whole number, so a larger one may already have
  // been rounded. 3.0 and 1e3 are accepted, 2.5 is not.
  constexpr double kLargestExactDouble = 1LL << 53;
  const Value& value = *node_->value;
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (number == std::trunc(number) && std::abs(number) <= kLargestExactDouble) {
      return static_cast<std::int64_t>(number);
    }
  } else if (value.is_number_unsigned()) {
    // Tested before is_number_integer, which is true of unsigned numbers as well. One too large
    // for 64 signed bits falls through to the error.
    if (std::in_range<std::int64_t>(value.get<std::uint64_t>())) return value.get<std::int64_t>();
  } else if (value.is_number_integer()) {
    return value.get<std::int64_t>();
  }
  Expected("a whole number");
}

float Json::AsFloat() const {
  const double number = AsDouble();
  // Converting a double beyond the range of float is undefined, so the check has to come first.
  if (std::abs(number) > std::numeric_limits<float>::max()) Expected("a smaller number");
  return static_cast<float>(number);
}

double Json::AsDouble() const {
  if (!IsNumber()) Expected("a number");
  return node_->value->get<double>();
}

std::string Json::AsString() const {
  if (!IsString()) Expected("a text");
  return node_->value->get<std::string>();
}

int Json::AsIndexIn(std::span<const std::string_view> names) const {
  // A value that is not a text counts as not found, so it gets the same message with the list of
  // names.
  const auto found = IsString() ? std::find(names.begin(), names.end(), AsString()) : names.end();
  if (found == names.end()) Expected(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void Json::AllowOnly(std::initializer_list<std::string_view> members) const {
  for (const auto& [name, value] : Members()) {
    if (std::find(members.begin(), members.end(), name) != members.end()) continue;
    // Raised on the member's own value, so the message gives the path of the unknown member and
    // not just that of the object.
    value.Expected(fmt::format("one of the members {}", fmt::join(members, ", ")));
  }
}

// Always throws, which is why AsInt64 can end with it and return nothing.
void Json::Expected(std::string_view what) const {
  throw DataError(fmt::format("{}: expected {}", node_->Where(), what));
}

Json& Json::Set(std::string_view member, const Json& value) {
  // Copied first, because `value` may lie inside this same object, and adding a member may move
  // the others.
  Value copy = *value.node_->value;
  (*node_->value)[std::string(member)] = std::move(copy);
  return *this;
}

Json& Json::Push(const Json& value) {
  // The copy is complete before the list grows, so an item of this list can be pushed onto it
  // again. A null becomes a list on the first push.
  node_->value->push_back(Value(*value.node_->value));
  return *this;
}

}  // namespace lollimar
