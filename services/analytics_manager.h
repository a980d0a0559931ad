// The analytics event log of the game and the framework.
//
// Code logs named events with optional fields; the manager checks the name
// (1 to 40 characters; in development builds also the characters of the name
// and of every field name), and hands each event to the sinks subscribed to
// `OnLogEvent` (only on phone platforms; elsewhere events stop here). From its
// first use on it also logs a "LogScreen" event for every change of the
// engine's active scene, with the game mode appended when it is above 0.
//
// Analytics never throws into game code, with one exception: a message text
// that yields two fields of the same name (`ConvertStringToFieldss`, and so
// `LogEvent`) raises ArgumentError to the caller, so the mistake shows where
// it is made.
//
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/object/event.h"
#include "services/analytics_events.h"
#include "services/analytics_fields.h"

namespace platform {
class Scene;
}

namespace Kelto {

class AnalyticsManager {
 public:
  static constexpr char field_separator = ';';
  static constexpr char value_separator = ':';
  static constexpr int event_name_limit = 40;
  static constexpr std::string_view default_field_name = "message";
  static constexpr std::string_view debug_mode_editor_prefs = "analyticsdebugmodeeditro";

  // The game mode: 0 at start, set by the main menu, reset by scene buttons;
  // when above 0 it is appended to screen names.
  static inline int game_mode = 0;

  // The sinks: (event name, fields or null for none).
  static platform::Event<const std::string&, const AnalyticsFields*>& OnLogEvent();
  // May rename a screen before it is logged; an empty name drops the event.
  static platform::Event<std::string&, platform::Scene*>& OnScreenViewLog();

  static void Log(const std::string& event_name, const std::optional<AnalyticsFields>& fields = {});
  static void Log(AnalyticsEvents event_name, const std::string& value);
  static void Log(const std::string& event_name, const std::string& value);
  static void Log(const char* event_name, const char* value) {
    Log(std::string(event_name), std::string(value));
  }
  static void Log(AnalyticsEvents event_name, const std::string& field_name, AnalyticsValue value);
  static void Log(const std::string& event_name, const std::string& field_name,
                  AnalyticsValue value);

  // Deprecated: the message text converted by ConvertStringToFieldss.
  static void LogEvent(AnalyticsEvents event, const std::string& message = "");
  static void LogEvent(const std::string& event, const std::string& message = "");

  // "score: 12; time: 3.5" → score = 12, " time" = 3.5f. See the .cpp.
  static AnalyticsFields ConvertStringToFieldss(const std::string& message);
  // name:value pairs joined with ';'; empty for none.
  static std::string ConvertFieldsToString(const AnalyticsFields* fields);
  static std::string ConvertFieldsToString(const std::optional<AnalyticsFields>& fields) {
    return ConvertFieldsToString(fields ? &*fields : nullptr);
  }

  // Starts following the active scene (every operation above does it too).
  static void EnsureScreenTracking();
  // The screen event for a scene now active (what the scene change runs).
  static void LogScreen(platform::Scene* scene);

  // Back to the start-up state (fresh runs in tests): listeners, game mode.
  static void Reset();

 private:
  static bool ValidName(std::string_view name);
};

}  // namespace Kelto
