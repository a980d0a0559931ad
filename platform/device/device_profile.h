// Which device the engine pretends to run on.
//
// `Desktop` is the Linux standalone player; `Phone` is a simulated Android
// device (the Java bridge knows the phone's classes, reachability is settable).
// Both run headless or in a window: the profile decides what the device
// reports, never how it is displayed.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Profile { Desktop, Phone };

enum class RuntimePlatform { LinuxPlayer, Android };

// "desktop" / "phone".
std::string_view ToString(Profile profile);
// Exact, lower-case names as the command line spells them; none otherwise.
std::optional<Profile> ParseProfile(std::string_view text);

// "LinuxPlayer" / "Android", the member names.
std::string_view ToString(RuntimePlatform platform);
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view text);

constexpr RuntimePlatform PlatformOf(Profile profile) {
  return profile == Profile::Phone ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}

}  // namespace platform
