// JSON for data files, stored records and server replies. Members keep their order.
//
// Every value knows where it came from, so a read of the wrong kind throws a DataError such as
//   levels/007.json: legend.v.gravity: expected one of Top, Bottom, Right, Left
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lollimar {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Copies are cheap and refer to the same value.
class Json {
 public:
  Json();  // null
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(const std::string& value);
  template <class T>
  Json(const std::vector<T>& values) : Json(NewArray()) {
    for (const T& value : values) Push(value);
  }
  static Json NewObject();
  static Json NewArray();

  // `source` names the text in errors. Absurdly deep nesting is refused.
  static Json Parse(std::string_view text, std::string source = "JSON");
  static Json Load(const std::filesystem::path& file);
  // Compact unless an indent is given. Invalid UTF-8 is replaced.
  std::string Dump(int indent = -1) const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // A member of this object; null when it is absent, or when this is null.
  Json operator[](std::string_view member) const;
  bool Has(std::string_view member) const { return !(*this)[member].IsNull(); }
  // The contents of an array or object. Null counts as empty.
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  // The position of this text among the names.
  int AsIndexIn(std::span<const std::string_view> names) const;

  // Reads the member into the field, which keeps its value when the member is absent or null.
  template <class T>
  void Read(std::string_view member, T& field) const {
    if (const Json value = (*this)[member]; !value.IsNull()) value.Into(field);
  }

  // Catches misspelt members in files written by hand.
  void AllowOnly(std::initializer_list<std::string_view> members) const;
  // Throws "<source>: <path>: expected <what>".
  [[noreturn]] void Expected(std::string_view what) const;

  Json& Set(std::string_view member, const Json& value);
  Json& Push(const Json& value);

 private:
  struct Node;
  explicit Json(std::shared_ptr<Node> node) : node_(std::move(node)) {}

  void Into(bool& field) const { field = AsBool(); }
  void Into(int& field) const { field = AsInt(); }
  void Into(std::int64_t& field) const { field = AsInt64(); }
  void Into(float& field) const { field = AsFloat(); }
  void Into(double& field) const { field = AsDouble(); }
  void Into(std::string& field) const { field = AsString(); }
  template <class T>
  void Into(std::vector<T>& field) const {
    std::vector<T> values;
    for (const Json& item : Items()) item.Into(values.emplace_back());
    field = std::move(values);
  }

  std::shared_ptr<Node> node_;
};

}  // namespace lollimar
