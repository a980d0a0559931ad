// How the device reaches the internet. The numbers are fixed: the framework
// compares and stores them.
#pragma once

#include <string_view>

namespace platform {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

std::string_view ToString(NetworkReachability reachability);

}  // namespace platform
