// The fields of an analytics event: named values in the order they were
// added. A value is nothing, a 32- or 64-bit integer, a 32- or 64-bit float,
// or text. Names are unique: adding a name twice is an argument error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Kelto {

using AnalyticsValue = std::variant<std::monostate, int32_t, int64_t, float, double, std::string>;

// The value as text: integers in decimal, floats in their shortest form
// ("3.5"), nothing as empty text.
std::string ToText(const AnalyticsValue& value);

class AnalyticsFields {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsFields() = default;
  AnalyticsFields(std::initializer_list<Entry> entries);

  // Throws ArgumentError when `name` is already there.
  void Add(std::string name, AnalyticsValue value);
  const AnalyticsValue* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const AnalyticsFields&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace Kelto
