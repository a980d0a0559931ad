/*
 * Implements the checked reads and the text forms of a bridged value. Each read asks the variant
 * for the wanted alternative, tries a narrower one where widening is allowed, and otherwise ends
 * in Mismatch, which throws. TypeName supplies the kind for that error, while ToString renders the
 * contents.
 */
#include "platform/device/java_value.h"

#include "platform/device/java_class.h"
#include "platform/device/java_proxy.h"

namespace platform {

// Declared noreturn, which is why the reads can end with this call and no return value. AsInt on
// 5L gives "expected a int value, got long".
void JavaValue::Mismatch(std::string_view wanted) const {
  throw JavaException("expected a " + std::string(wanted) + " value, got " +
                      std::string(TypeName()));
}

bool JavaValue::AsBool() const {
  if (auto* v = std::get_if<bool>(&value_)) return *v;
  Mismatch("boolean");
}

int32_t JavaValue::AsInt() const {
  if (auto* v = std::get_if<int32_t>(&value_)) return *v;
  Mismatch("int");
}

// Accepts an int as well, so 5 reads as 5L; the reverse does not hold, and AsInt refuses a long.
int64_t JavaValue::AsLong() const {
  if (auto* v = std::get_if<int64_t>(&value_)) return *v;
  if (auto* v = std::get_if<int32_t>(&value_)) return *v;
  Mismatch("long");
}

float JavaValue::AsFloat() const {
  if (auto* v = std::get_if<float>(&value_)) return *v;
  Mismatch("float");
}

// Only a float widens here; an int or a long throws.
double JavaValue::AsDouble() const {
  if (auto* v = std::get_if<double>(&value_)) return *v;
  if (auto* v = std::get_if<float>(&value_)) return *v;
  Mismatch("double");
}

// The reference points into this value, so it must not outlive it.
const std::string& JavaValue::AsString() const {
  if (auto* v = std::get_if<std::string>(&value_)) return *v;
  Mismatch("String");
}

const JavaValue::LongArray& JavaValue::AsLongArray() const {
  if (auto* v = std::get_if<LongArray>(&value_)) return *v;
  Mismatch("long[]");
}

// Both a none value and a stored null handle come back as null, so callers have to check before
// use.
std::shared_ptr<JavaObject> JavaValue::AsObject() const {
  if (IsNone()) return nullptr;
  if (auto* v = std::get_if<std::shared_ptr<JavaObject>>(&value_)) return *v;
  Mismatch("Object");
}

std::shared_ptr<JavaProxy> JavaValue::AsProxy() const {
  if (IsNone()) return nullptr;
  if (auto* v = std::get_if<std::shared_ptr<JavaProxy>>(&value_)) return *v;
  Mismatch("proxy");
}

std::string_view JavaValue::TypeName() const {
  // Indexed by the variant's position, so the order must match `Storage`. The assert below catches
  // a differing count, not swapped entries.
  static constexpr std::string_view kNames[] = {"void",   "boolean", "int",    "long",   "float",
                                                "double", "String",  "long[]", "Object", "proxy"};
  static_assert(std::size(kNames) == std::variant_size_v<Storage>);
  return kNames[value_.index()];
}

// A null handle prints as "null" although TypeName still calls it "Object" or "proxy".
// Floating-point values get six decimals, so 1.5f prints as 1.500000f, and quotes inside strings
// are not escaped.
std::string JavaValue::ToString() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v) + "L"; }
    std::string operator()(float v) const { return std::to_string(v) + "f"; }
    std::string operator()(double v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(const LongArray& v) const {
      std::string out = "[";
      for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + std::to_string(v[i]);
      return out + "]";
    }
    std::string operator()(const std::shared_ptr<JavaObject>& v) const {
      return v ? "<Object " + v->className() + ">" : "null";
    }
    std::string operator()(const std::shared_ptr<JavaProxy>& v) const {
      return v ? "<proxy " + v->interfaceName() + ">" : "null";
    }
  };
  return std::visit(Visitor{}, value_);
}

}  // namespace platform
