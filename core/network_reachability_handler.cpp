/*
 * Hands out a new WaitAllowInternet per call, with default or caller-supplied conditions, and
 * picks the waiting text; the waiting itself happens in that object, so nothing is kept here
 * between calls.
 */
#include "core/network_reachability_handler.h"

#include "scenes/scene_links.h"

namespace Kelto {

std::unique_ptr<WaitAllowInternet> NetworkReachabilityHandler::WaitAllowLoading() {
  return std::make_unique<WaitAllowInternet>();
}

std::unique_ptr<WaitAllowInternet> NetworkReachabilityHandler::WaitAllowLoading(
    std::function<bool()> IsStillWaitReachable, std::function<bool()> isDisplayDialog) {
  return std::make_unique<WaitAllowInternet>(std::move(IsStillWaitReachable),
                                             std::move(isDisplayDialog));
}

// Any language but Russian, None included, gets the English text.
std::string NetworkReachabilityHandler::LangTextWaitNetworcConnection() {
  return SceneManagement::SceneLinks::Get().CurrentLanguage() == Language::Russian
             ? "Ожидание сетевого подключения"
             : "Waiting for network connection";
}

}  // namespace Kelto
