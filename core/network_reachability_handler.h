// Waiting for a network connection before work that needs one.
//
//   co_yield NetworkReachabilityHandler::WaitAllowLoading();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/wait_allow_internet.h"

namespace Kelto {

class NetworkReachabilityHandler {
 public:
  static std::unique_ptr<WaitAllowInternet> WaitAllowLoading();
  static std::unique_ptr<WaitAllowInternet> WaitAllowLoading(
      std::function<bool()> IsStillWaitReachable, std::function<bool()> isDisplayDialog);

  static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
  static void isUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly = value; }

  // The waiting text in the current language (Russian or English).
  static std::string LangTextWaitNetworcConnection();
};

}  // namespace Kelto
