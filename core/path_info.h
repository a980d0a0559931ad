// A resource location as a prefix and a postfix around a name.
//
// The smallest form the settings need; the loadable-resources subsystem
// extends it.
#pragma once

#include <string>

namespace Kelto {

struct PathInfo {
  std::string prefix;
  std::string postfix;

  bool operator==(const PathInfo&) const = default;
};

}  // namespace Kelto
