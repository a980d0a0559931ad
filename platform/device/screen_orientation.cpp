/*
 * Gives both orientation enums their enumerators' names, as views of string literals that stay
 * valid for the whole run.
 */
#include "platform/device/screen_orientation.h"

namespace platform {

std::string_view ToString(ScreenOrientation orientation) {
  // With no default case, compilers that check enum switches can point out an enumerator added
  // without a name.
  switch (orientation) {
    case ScreenOrientation::Portrait:
      return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
      return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
      return "AutoRotation";
  }
  // Only a number outside the enum gets here.
  return "Unknown";
}

std::string_view ToString(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::Unknown:
      return "Unknown";
    case DeviceOrientation::Portrait:
      return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::FaceUp:
      return "FaceUp";
    case DeviceOrientation::FaceDown:
      return "FaceDown";
  }
  // Out-of-range numbers read the same as the real `Unknown` value here.
  return "Unknown";
}

}  // namespace platform
