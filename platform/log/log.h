// The engine's log stream.
//
// Every line has a level and a text. Lines go to the listeners (tests capture
// them, the framework mirrors them) and to the sinks: stderr (on by default)
// and an optional file. Safe to call from any thread; listeners run on the
// thread that logs and must not block.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Listener = std::function<void(const LogLine&)>;
  using ListenerId = uint64_t;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  // An exception line: "<demangled type>: <what>", prefixed with `context` and a blank when given.
  static void Exception(const std::exception& e, std::string_view context = {});
  static void Write(LogLevel level, std::string_view text);

  static ListenerId AddListener(Listener listener);
  static void RemoveListener(ListenerId id);

  // Sinks. stderr shows lines at or above `min_level`; the file gets every line.
  static void SetStderr(bool enabled, LogLevel min_level = LogLevel::Info);
  // Opens (appending) a log file; false and a warning line when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
};

// The readable name of a type (`platform::Foo`), for exception lines.
std::string DemangledTypeName(const std::type_info& type);

// Runs `f`; an exception it throws is logged with `context` and swallowed.
// Dispatch loops (hooks, handlers, callbacks) use it so that one failing
// callee never stops the others. Returns whether `f` completed.
template <class F>
bool Guarded(std::string_view context, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Exception(e, context);
  } catch (...) {
    Log::Error(std::string(context) + " threw a non-standard exception");
  }
  return false;
}

}  // namespace platform
