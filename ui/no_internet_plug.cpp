/*
 * Polls the device's reachability and mirrors it onto `plug`, with the repeating check held by the
 * handle in `action` from enable to disable.
 */
#include "ui/no_internet_plug.h"

#include "core/coroutine_handler.h"
#include "core/kelto_settings.h"
#include "platform/device/device.h"
#include "platform/routine/wait.h"
#include "platform/ui/event_system.h"

namespace Kelto {

bool NoInternetPlug::IsOffline() {
  return platform::Device::internetReachability() == platform::NetworkReachability::NotReachable;
}

void NoInternetPlug::OnEnable() {
  if (forAssetBundlesOnly && !KeltoSettings::AllowedAssetBundles()) return;
  Check();
  // Ends a check left from an earlier enable; otherwise its handle would be overwritten and two
  // would run.
  CoroutineHandler::Stop(action);
  action =
      CoroutineHandler::Start(platform::WaitForSeconds(kCheckInterval),
                              platform::Bind<void()>(this, &NoInternetPlug::Check), true, true);
}

void NoInternetPlug::OnDisable() {
  CoroutineHandler::Stop(action);
  action = {};
}

void NoInternetPlug::OnPointerDown(const platform::PointerEventData&) {
  if (!IsOffline()) return;
  if (platform::EventSystem* events = platform::EventSystem::Current())
    events->SetSelectedGameObject(&gameObject());
}

void NoInternetPlug::Check() {
  // The reference may be unset or its object destroyed, and then there is nothing to switch.
  if (platform::GameObject* shown = plug.get()) shown->SetActive(IsOffline());
}

}  // namespace Kelto
