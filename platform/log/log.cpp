/*
 * Builds each log line once and delivers it to stderr, the log file and the registered listeners.
 * The Log methods share one process-wide LogState, guarded by its mutex. The level shorthands and
 * Exception all end in Write, which prints under the lock, so that lines from different threads do
 * not mix, and calls the listeners after releasing it.
 */
#include "platform/log/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  // Shared pointers let Write copy the list cheaply and keep a listener alive while it runs, even
  // if another thread removes it meanwhile.
  std::vector<std::pair<Log::ListenerId, std::shared_ptr<Log::Listener>>> listeners;
  Log::ListenerId next_id = 1;
  bool to_stderr = true;
  LogLevel stderr_min = LogLevel::Info;
  FILE* file = nullptr;
};

LogState& State() {
  // Built on first use, so logging also works from static initialisers of other files.
  static LogState state;
  return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void Log::Exception(const std::exception& e, std::string_view context) {
  std::string text;
  if (!context.empty()) {
    text.append(context);
    text.push_back(' ');
  }
  text += DemangledTypeName(typeid(e));
  text += ": ";
  text += e.what();
  Write(LogLevel::Exception, text);
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // The copy also gives the C calls below a terminated string, which a string_view does not
  // promise.
  LogLine line{level, std::string(text)};
  // Listeners run outside the lock so that one may log in turn.
  std::vector<std::shared_ptr<Listener>> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (s.to_stderr && level >= s.stderr_min) {
      // Passing data() to %s relies on ToString returning string literals, which end in a null
      // character.
      std::fprintf(stderr, "[%s] %s\n", ToString(level).data(), line.text.c_str());
    }
    if (s.file) {
      std::fprintf(s.file, "[%s] %s\n", ToString(level).data(), line.text.c_str());
      std::fflush(s.file);
    }
    listeners.reserve(s.listeners.size());
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) (*l)(line);
}

Log::ListenerId Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  ListenerId id = s.next_id++;
  s.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

void Log::RemoveListener(ListenerId id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderr(bool enabled, LogLevel min_level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.to_stderr = enabled;
  s.stderr_min = min_level;
}

bool Log::OpenFile(const std::string& path) {
  // Opened before taking the lock because Warning reaches Write, which locks the same
  // non-recursive mutex. On failure the previous file stays in use.
  FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    Warning("Log: cannot open log file " + path);
    return false;
  }
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = f;
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

}  // namespace platform
