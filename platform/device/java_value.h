// Values that cross the Java bridge.
//
// A `JavaValue` is one argument or result of a bridged call: nothing (void or
// null), a primitive, a string, a long array, an object handle or a C++
// callback proxy. Reading it as the wrong kind throws `JavaException`, the
// same as a failing call, so callers need one catch for both.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;
class JavaProxy;

// Every failure on the Java side: unknown class member, wrong value kind, or a
// Java exception thrown by the callee.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaValue {
 public:
  using LongArray = std::vector<int64_t>;
  using Storage = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                               LongArray, std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;

  JavaValue() = default;
  JavaValue(bool v) : value_(v) {}     // NOLINT: implicit, arguments read as literals
  JavaValue(int32_t v) : value_(v) {}  // NOLINT
  JavaValue(int64_t v) : value_(v) {}  // NOLINT
  template <class T>
  requires(std::is_same_v<T, long long> && !std::is_same_v<long long, int64_t>) JavaValue(T v)
      : value_(static_cast<int64_t>(v)) {}                   // NOLINT: 1LL where int64_t is long
  JavaValue(float v) : value_(v) {}                          // NOLINT
  JavaValue(double v) : value_(v) {}                         // NOLINT
  JavaValue(const char* v) : value_(std::string(v)) {}       // NOLINT: never a bool
  JavaValue(std::string v) : value_(std::move(v)) {}         // NOLINT
  JavaValue(std::string_view v) : value_(std::string(v)) {}  // NOLINT
  JavaValue(LongArray v) : value_(std::move(v)) {}           // NOLINT
  template <class T>
  requires std::is_base_of_v<JavaObject, T> JavaValue(std::shared_ptr<T> v)
      : value_(std::shared_ptr<JavaObject>(std::move(v))) {}  // NOLINT
  template <class T>
  requires std::is_base_of_v<JavaProxy, T> JavaValue(std::shared_ptr<T> v)
      : value_(std::shared_ptr<JavaProxy>(std::move(v))) {}  // NOLINT

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }

  // Checked reads. Integers widen to long and float to double as in Java.
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const LongArray& AsLongArray() const;
  std::shared_ptr<JavaObject> AsObject() const;  // none reads as a null handle
  std::shared_ptr<JavaProxy> AsProxy() const;    // none reads as a null handle

  // The Java-side kind: "void", "boolean", "int", "long", "float", "double",
  // "String", "long[]", "Object", "proxy".
  std::string_view TypeName() const;
  // For logs and call records: 5, 5L, "text", [1, 2], <Object java.util.Locale>.
  std::string ToString() const;

  const Storage& storage() const { return value_; }
  bool operator==(const JavaValue& o) const { return value_ == o.value_; }

 private:
  [[noreturn]] void Mismatch(std::string_view wanted) const;
  Storage value_;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace platform
