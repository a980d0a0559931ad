/*
 * Builds the text for caught exceptions and writes it to the log at Exception level. Both public
 * constructors reduce their argument to a type name and a message, then delegate to the private
 * one, which composes the line.
 */
#include "core/catched_exception.h"

#include <typeinfo>

#include "platform/log/log.h"

namespace Kelto {
namespace {

constexpr std::string_view kEmptyLocation = " (at <00000000000000000000000000000000>:0)";

struct Described {
  std::string type;
  std::string message;
};

Described Describe(const std::exception_ptr& e) {
  if (!e) return {"null", ""};
  try {
    // Rethrowing gives access to the exception behind the pointer; catching by reference keeps its
    // dynamic type for typeid.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return {platform::DemangledTypeName(typeid(ex)), ex.what()};
  } catch (...) {
    return {"unknown exception", ""};
  }
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, std::string type, std::string message,
                                   std::exception_ptr wrapped)
    : std::runtime_error(std::string(prefix) + " " + type + " - " + message),
      wrapped_(std::move(wrapped)),
      type_name_(std::move(type)),
      inner_message_(std::move(message)) {}

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : CatchedException(prefix, platform::DemangledTypeName(typeid(e)), e.what(), nullptr) {}

CatchedException::CatchedException(std::string_view prefix, std::exception_ptr e)
    : CatchedException(prefix, Describe(e).type, Describe(e).message, e) {}

std::string CatchedException::CleanStackTrace(std::string_view trace) {
  std::string out(trace);
  // The search resumes at the cut, not past it, because the text after it has moved left; adjacent
  // repeats are thus removed too.
  for (size_t at = out.find(kEmptyLocation); at != std::string::npos;
       at = out.find(kEmptyLocation, at)) {
    out.erase(at, kEmptyLocation.size());
  }
  out += "\n^^^";
  return out;
}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
  platform::Log::Write(platform::LogLevel::Exception, CatchedException(prefix, e).what());
}

void CatchedException::Log(std::string_view prefix, std::exception_ptr e) {
  platform::Log::Write(platform::LogLevel::Exception, CatchedException(prefix, e).what());
}

}  // namespace Kelto
