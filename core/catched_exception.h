// The wrapper every framework dispatch loop logs a caught exception as.
//
// Message: prefix, a blank, the wrapped exception's demangled type name,
// " - " and its message. The line is written at the engine's Exception level
// with the message as its text.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kelto {

class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);
  // A wrapped exception of any type; non-standard ones read as
  // "unknown exception" with an empty message.
  CatchedException(std::string_view prefix, std::exception_ptr e);

  // The wrapped exception (null when built from a reference outside a catch).
  const std::exception_ptr& e() const { return wrapped_; }
  const std::string& typeName() const { return type_name_; }
  const std::string& innerMessage() const { return inner_message_; }
  // The wrapped trace with " (at <00000000000000000000000000000000>:0)" removed
  // and "\n^^^" appended. C++ exceptions carry no trace, so this is "\n^^^"
  // unless one is given.
  std::string StackTrace() const { return CleanStackTrace(inner_trace_); }
  static std::string CleanStackTrace(std::string_view trace);

  // Writes a CatchedException(prefix, e) as an exception line.
  static void Log(std::string_view prefix, const std::exception& e);
  static void Log(std::string_view prefix, std::exception_ptr e);

 private:
  CatchedException(std::string_view prefix, std::string type, std::string message,
                   std::exception_ptr wrapped);

  std::exception_ptr wrapped_;
  std::string type_name_;
  std::string inner_message_;
  std::string inner_trace_;
};

}  // namespace Kelto
