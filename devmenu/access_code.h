// The check of the developer menu's access code.
//
// The code is a secret of the build: nothing here logs, shows or returns it.
// Both texts go through one fixed-size digest before comparing, so the work
// done does not depend on where the first wrong digit is nor on either
// length (entries are at most kMaxLength characters, one digest block), and
// a wrong entry gives no message at all.
#pragma once

#include <string_view>

namespace Kelto::DevMenu {

class AccessCode {
 public:
  // What the entry field takes; longer configured codes can never match.
  static constexpr int kMaxLength = 8;

  // Whether `entered` is the configured code. An empty configured code
  // opens nothing.
  static bool Matches(std::string_view entered, std::string_view expected);
};

}  // namespace Kelto::DevMenu
