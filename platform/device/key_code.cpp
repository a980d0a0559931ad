/*
 * Turns key codes into readable names. Letters, digits and function keys are computed from their
 * numbers, other named keys come from a table, and a code found in neither is written as its
 * number, so the result is never empty.
 */
#include "platform/device/key_code.h"

#include <string_view>
#include <utility>

namespace platform {

std::string ToString(KeyCode code) {
  int v = static_cast<int>(code);
  // Letter codes are lower-case ASCII, so 97 gives "A".
  if (v >= 'a' && v <= 'z') return std::string(1, static_cast<char>(v - 'a' + 'A'));
  if (v >= '0' && v <= '9') return "Digit" + std::string(1, static_cast<char>(v));
  if (v >= static_cast<int>(KeyCode::F1) && v <= static_cast<int>(KeyCode::F12)) {
    // F12 is 293, and 293 - 282 + 1 = 12; this relies on F1 to F12 being consecutive.
    return "F" + std::to_string(v - static_cast<int>(KeyCode::F1) + 1);
  }
  static constexpr std::pair<KeyCode, std::string_view> kNames[] = {
      {KeyCode::None, "None"},
      {KeyCode::Backspace, "Backspace"},
      {KeyCode::Tab, "Tab"},
      {KeyCode::Return, "Return"},
      {KeyCode::Escape, "Escape"},
      {KeyCode::Space, "Space"},
      {KeyCode::Delete, "Delete"},
      {KeyCode::UpArrow, "UpArrow"},
      {KeyCode::DownArrow, "DownArrow"},
      {KeyCode::RightArrow, "RightArrow"},
      {KeyCode::LeftArrow, "LeftArrow"},
      {KeyCode::Insert, "Insert"},
      {KeyCode::Home, "Home"},
      {KeyCode::End, "End"},
      {KeyCode::PageUp, "PageUp"},
      {KeyCode::PageDown, "PageDown"},
      {KeyCode::RightShift, "RightShift"},
      {KeyCode::LeftShift, "LeftShift"},
      {KeyCode::RightControl, "RightControl"},
      {KeyCode::LeftControl, "LeftControl"},
      {KeyCode::RightAlt, "RightAlt"},
      {KeyCode::LeftAlt, "LeftAlt"},
  };
  for (const auto& [key, name] : kNames) {
    if (key == code) return std::string(name);
  }
  // A code such as 300 has no entry and gives "300".
  return std::to_string(v);
}

}  // namespace platform
