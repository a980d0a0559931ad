/*
 * Spells a reachability value as its enumerator's name; a number outside the enum, such as a bad
 * stored value cast back, reads as "NotReachable".
 */
#include "platform/device/network_reachability.h"

namespace platform {

std::string_view ToString(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

}  // namespace platform
