/*
 * Checks named events, passes them to the subscribed sinks, and turns scene changes into events
 * too. The Log and LogEvent overloads narrow down to the one taking optional fields, which does
 * the checks and invokes log_event. A scene change runs LogScreen, which lets screen_view_log
 * listeners edit the name and then uses the same Log. Sinks must subscribe through OnLogEvent
 * before an event is logged, since nothing here keeps events for later.
 */
#include "services/analytics_manager.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "core/catched_exception.h"
#include "core/kelto_debug.h"
#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Kelto {

namespace {

platform::Event<const std::string&, const AnalyticsFields*> log_event;
platform::Event<std::string&, platform::Scene*> screen_view_log;

// One identity for the scene-change subscription: a scene manager that holds
// it is followed already (a new engine's manager does not).
const platform::Delegate<void(platform::Scene*, platform::Scene*)>& SceneChangeHandler() {
  // Static so that Contains, += and -= work with the same delegate each time.
  static const platform::Delegate<void(platform::Scene*, platform::Scene*)> handler =
      [](platform::Scene*, platform::Scene* next) { AnalyticsManager::LogScreen(next); };
  return handler;
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// The views point into the text passed in, so they must not outlive it.
std::vector<std::string_view> SplitNonEmpty(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The end of the text counts as a last separator: pos becomes the size, start passes it and the
  // loop ends. For "a;;b" the empty middle part fails pos > start, leaving "a" and "b".
  while (start <= s.size()) {
    size_t pos = s.find(sep, start);
    if (pos == std::string_view::npos) pos = s.size();
    if (pos > start) out.push_back(s.substr(start, pos - start));
    start = pos + 1;
  }
  return out;
}

// Digits with at most one '.': a float when it has the '.', else an int;
// text when it does not parse (empty, overflow, a lone '.').
AnalyticsValue TypedValue(std::string value) {
  if (value.empty()) return value;
  int dots = 0;
  for (char c : value) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      // A sign or an exponent is no digit, so "-5" and "1e3" stay text.
      return value;
    }
  }
  if (dots > 1) return value;
  const char* first = value.data();
  const char* last = value.data() + value.size();
  if (dots == 1) {
    float f = 0;
    auto r = std::from_chars(first, last, f);
    if (r.ec == std::errc() && r.ptr == last) return f;
    return value;
  }
  int32_t i = 0;
  // "12" gives the integer 12, while "2147483648" is one above the 32-bit limit and stays text.
  auto r = std::from_chars(first, last, i);
  if (r.ec == std::errc() && r.ptr == last) return i;
  return value;
}

bool HasForbiddenCharacter(std::string_view name) {
  return name.find_first_of(" :.") != std::string_view::npos;
}

}  // namespace

platform::Event<const std::string&, const AnalyticsFields*>& AnalyticsManager::OnLogEvent() {
  EnsureScreenTracking();
  return log_event;
}

platform::Event<std::string&, platform::Scene*>& AnalyticsManager::OnScreenViewLog() {
  EnsureScreenTracking();
  return screen_view_log;
}

// Without an engine nothing is subscribed, so Log and the event accessors call this again each
// time. Contains keeps repeated calls from logging a scene change twice.
void AnalyticsManager::EnsureScreenTracking() {
  platform::Engine* engine = platform::Engine::Current();
  if (!engine) return;
  auto& changed = engine->scenes().activeSceneChanged;
  if (!changed.Contains(SceneChangeHandler())) changed += SceneChangeHandler();
}

bool AnalyticsManager::ValidName(std::string_view name) {
  return !name.empty() && name.size() <= static_cast<size_t>(event_name_limit);
}

void AnalyticsManager::Log(const std::string& event_name,
                           const std::optional<AnalyticsFields>& fields) {
  EnsureScreenTracking();
  if (!ValidName(event_name)) {
    KeltoDebugExtensions::Error(KeltoDebug::Analytics,
                                "Invalid parameter name: Param names can be 1.." +
                                    std::to_string(event_name_limit) + " characters long!");
    return;
  }
  const AnalyticsFields* f = fields ? &*fields : nullptr;
  if (KeltoDebugExtensions::developmentBuild()) {
    KeltoDebugExtensions::Log(KeltoDebug::Analytics, event_name + " " + ConvertFieldsToString(f));
    auto refuse = [](std::string_view name) {
      KeltoDebugExtensions::Error(
          KeltoDebug::Analytics,
          "Invalid parameter name: Param names may only contain alphanumeric characters and "
          "underscores '_', and must start with an alphabetic character.\nName: " +
              std::string(name));
    };
    if (HasForbiddenCharacter(event_name)) {
      refuse(event_name);
      return;
    }
    // One bad field name refuses the whole event; no sink gets part of it.
    if (f) {
      for (const auto& [name, value] : *f) {
        if (HasForbiddenCharacter(name)) {
          refuse(name);
          return;
        }
      }
    }
  }
  // This comes after the checks, so a development build on another platform still prints the event
  // and reports bad names.
  if (!platform::Device::isMobilePlatform()) return;
  try {
    log_event.Invoke(event_name, f);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(KeltoDebug::Analytics, "Log Event", e);
  } catch (...) {
    CatchedException::Log(KeltoDebugExtensions::GetTag(KeltoDebug::Analytics) + "Log Event",
                          std::current_exception());
  }
}

// An enum value without a name turns into empty text, which the fields overload refuses.
void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& value) {
  Log(std::string(ToString(event_name)), value);
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
  if (value.empty()) {
    Log(event_name, std::optional<AnalyticsFields>{});
  } else {
    // The text is stored whole under "message"; unlike in LogEvent, it is not split at ';' or ':'.
    Log(event_name, AnalyticsFields{{std::string(default_field_name), value}});
  }
}

void AnalyticsManager::Log(AnalyticsEvents event_name, const std::string& field_name,
                           AnalyticsValue value) {
  Log(std::string(ToString(event_name)), field_name, std::move(value));
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& field_name,
                           AnalyticsValue value) {
  AnalyticsFields fields;
  fields.Add(field_name, std::move(value));
  Log(event_name, fields);
}

void AnalyticsManager::LogEvent(AnalyticsEvents event, const std::string& message) {
  LogEvent(std::string(ToString(event)), message);
}

void AnalyticsManager::LogEvent(const std::string& event, const std::string& message) {
  if (message.empty()) {
    Log(event, std::optional<AnalyticsFields>{});
  } else {
    Log(event, ConvertStringToFieldss(message));
  }
}

// "level:7;won" splits into "level:7" and "won", giving level = 7 as an integer and message =
// "won" as text. A second part without a value would add "message" again, and Add throws.
AnalyticsFields AnalyticsManager::ConvertStringToFieldss(const std::string& message) {
  AnalyticsFields fields;
  for (std::string_view part : SplitNonEmpty(message, field_separator)) {
    // Pieces beyond the second are not used: "a:b:c" stores "b" under "a".
    const auto pieces = SplitNonEmpty(part, value_separator);
    if (pieces.empty()) continue;
    if (pieces.size() == 1) {
      fields.Add(std::string(default_field_name), std::string(pieces[0]));
    } else {
      fields.Add(std::string(pieces[0]), TypedValue(Trim(pieces[1])));
    }
  }
  return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields* fields) {
  if (!fields) return {};
  std::string out;
  bool first = true;
  for (const auto& [name, value] : *fields) {
    if (!first) out += field_separator;
    first = false;
    out += name;
    out += value_separator;
    out += ToText(value);
  }
  return out;
}

// The name is built in a fixed order: scene "Menu" with game_mode 2 becomes "Menu_2", listeners
// may then change it, and the result is logged.
void AnalyticsManager::LogScreen(platform::Scene* scene) {
  if (!scene) return;
  std::string n = scene->name();
  if (n == "None") return;
  if (game_mode > 0) n += "_" + std::to_string(game_mode);
  try {
    screen_view_log.Invoke(n, scene);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(KeltoDebug::Analytics, "OnScreenViewLog", e);
  } catch (...) {
    CatchedException::Log(KeltoDebugExtensions::GetTag(KeltoDebug::Analytics) + "OnScreenViewLog",
                          std::current_exception());
  }
  // Runs even after a listener threw, with the name as it stands by then. The name is a field
  // value, so the length limit in Log does not apply to it.
  if (!n.empty()) Log("LogScreen", AnalyticsFields{{std::string(default_field_name), n}});
}

void AnalyticsManager::Reset() {
  game_mode = 0;
  // Clearing drops the sinks as well, so they have to subscribe again; scene tracking comes back
  // with the next call to Log or an event accessor.
  log_event.Clear();
  screen_view_log.Clear();
  if (platform::Engine* engine = platform::Engine::Current()) {
    engine->scenes().activeSceneChanged -= SceneChangeHandler();
  }
}

}  // namespace Kelto
