/*
 * Converts profiles and runtime platforms to their text names and back, matching names exactly.
 */
#include "platform/device/device_profile.h"

namespace platform {

std::string_view ToString(Profile profile) {
  return profile == Profile::Phone ? "phone" : "desktop";
}

// Accepts just what ToString writes, so a name survives the round trip; "Phone" or an empty string
// gives nullopt.
std::optional<Profile> ParseProfile(std::string_view text) {
  if (text == "desktop") return Profile::Desktop;
  if (text == "phone") return Profile::Phone;
  return std::nullopt;
}

std::string_view ToString(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android ? "Android" : "LinuxPlayer";
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view text) {
  if (text == "LinuxPlayer") return RuntimePlatform::LinuxPlayer;
  if (text == "Android") return RuntimePlatform::Android;
  return std::nullopt;
}

}  // namespace platform
