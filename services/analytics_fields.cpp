/*
 * Keeps event fields in a vector and turns their values into text. The list constructor inserts
 * through Add as well, which searches with Find first, so names stay unique and keep their order.
 */
#include "services/analytics_fields.h"

#include <charconv>

#include "core/argument_error.h"

namespace Kelto {

namespace {

template <class F>
std::string FloatText(F v) {
  // The shortest form of a float or double fits well within 64 characters, so the result code
  // needs no check.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string ToText(const AnalyticsValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FloatText(v); }
    std::string operator()(double v) const { return FloatText(v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

AnalyticsFields::AnalyticsFields(std::initializer_list<Entry> entries) {
  for (const auto& e : entries) Add(e.first, e.second);
}

void AnalyticsFields::Add(std::string name, AnalyticsValue value) {
  if (Contains(name)) {
    throw ArgumentError("An item with the same key has already been added. Key: " + name);
  }
  entries_.emplace_back(std::move(name), std::move(value));
}

// The pointer aims into the vector, so a later Add may leave it dangling.
const AnalyticsValue* AnalyticsFields::Find(std::string_view name) const {
  for (const auto& e : entries_) {
    if (e.first == name) return &e.second;
  }
  return nullptr;
}

}  // namespace Kelto
