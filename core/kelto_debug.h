// Log channels of the framework.
//
// A line is the tag "Kelto <Channel> ► " followed directly by the message.
// Errors, warnings and exceptions are always written; information lines only
// while the channel is enabled: an explicit switch (`SetEnabled`) wins, else
// the channel's default rule (Audio: settings `audio_controller_debug`;
// SceneLoader: settings `scene_loader_debug`; Analytics: off at run time;
// the others: whether this is a development build).
//
// Main thread for the switches; writing lines is safe from any thread (the
// engine log is), though the default rule reads the settings on first use.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/log/log.h"

namespace platform {
class RectTransform;
}

namespace Kelto {

enum class KeltoDebug : int32_t {
  Game = 0,
  ADS = 1,
  Audio = 2,
  Analytics = 3,
  AssetBundles = 4,
  // 5 is not assigned.
  SceneLoader = 6,
  Localization = 7,
};

// Member name ("SceneLoader"); empty for an unassigned value.
std::string_view ToString(KeltoDebug channel);
std::optional<KeltoDebug> ParseKeltoDebug(std::string_view name);

class KeltoDebugExtensions {
 public:
  // Per channel value 0..7: 0 = not set (default rule), 1 = on, 2 = off.
  static inline uint8_t debugMode[8] = {};

  static bool IsEnabled(KeltoDebug channel);
  static void SetEnabled(KeltoDebug channel, bool on);

  static void Log(KeltoDebug channel, std::string_view message);
  // Tag, the demangled dynamic type name of `target`, then the message.
  template <class T>
  static void Log(KeltoDebug channel, const T& target, std::string_view message) {
    if (!IsEnabled(channel)) return;
    platform::Log::Info(GetTag(channel) + platform::DemangledTypeName(typeid(target)) +
                        std::string(message));
  }
  static void Warning(KeltoDebug channel, std::string_view message);
  static void Error(KeltoDebug channel, std::string_view message);
  // Logs a CatchedException with prefix tag + message wrapping `e`.
  static void Exception(KeltoDebug channel, std::string_view message, const std::exception& e);

  static std::string GetTag(KeltoDebug channel);

  // The development-build flag of the default rule: on in builds without
  // NDEBUG unless set. Tests and the developer menu may set it.
  static bool developmentBuild();
  static void developmentBuild(bool value);

  // Developer menu: the toggle "Debug log", the development-build flag of the
  // default rule (channels switched explicitly keep their switch).
  static void AddDebugToggleToHiddenMenu(platform::RectTransform& parent);

  // Clears every switch and the development-build override (fresh runs in tests).
  static void Reset();

 private:
  static inline std::optional<bool> development_build_;
};

}  // namespace Kelto
