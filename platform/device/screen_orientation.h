// Screen and device orientations.
//
// `ScreenOrientation` is what the screen shows (or, as `AutoRotation`, the
// request to follow the device within the allowed orientations);
// `DeviceOrientation` is how the device is physically held. Landscape left
// means the device turned a quarter counter-clockwise from portrait, so the
// top edge of the portrait screen is on the left.
#pragma once

#include <string_view>

namespace platform {

enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation
};

enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

std::string_view ToString(ScreenOrientation orientation);
std::string_view ToString(DeviceOrientation orientation);

constexpr bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

}  // namespace platform
