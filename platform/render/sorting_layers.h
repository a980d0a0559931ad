// The sorting layers of sprites, back to front.
//
// The list is fixed for the build (the scenes name these layers); names are
// case-sensitive, so "Foreground" and "foreground" are two layers. An unknown
// name resolves to "Default" and is reported with one warning per name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayers {
 public:
  static const std::vector<std::string>& names();
  static bool Exists(std::string_view name);
  // Position of the layer from the back (0 = "Bg"); "Default"'s for unknown names.
  static int Order(std::string_view name);
  // The layer's own name, or "Default" (with the warning) when it is unknown.
  static const std::string& Resolve(std::string_view name);
  static int defaultOrder();
};

}  // namespace platform
