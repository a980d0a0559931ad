// Argument errors: raised to the caller, never swallowed by the framework's
// dispatch loops (they are programming errors at the call site).
#pragma once

#include <stdexcept>
#include <string>

namespace Kelto {

class ArgumentError : public std::invalid_argument {
 public:
  // what(): `message`, then " (Parameter '<name>')" when a parameter is named.
  explicit ArgumentError(const std::string& message, std::string param_name = {})
      : std::invalid_argument(param_name.empty() ? message
                                                 : message + " (Parameter '" + param_name + "')"),
        param_name_(std::move(param_name)) {}

  // A required argument was missing: "Value cannot be null. (Parameter '<name>')".
  static ArgumentError Null(std::string param_name) {
    return ArgumentError("Value cannot be null.", std::move(param_name));
  }

  const std::string& paramName() const { return param_name_; }

 private:
  std::string param_name_;
};

}  // namespace Kelto
