/*
 * Sends link clicks to the device's URL opener and enters link views in the ordered views. Both
 * click handlers go through ExternalLinksManager::Open and ignore its result. Open checks the
 * address first, then leaves the opening to the parent gate's callback, which carries its own copy
 * of the address.
 */
#include "services/external_links.h"

#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "platform/device/device.h"
#include "platform/device/url_launcher.h"
#include "platform/object/game_object.h"
#include "ui/ordered_views_manager.h"
#include "ui/parent_gate.h"

namespace Kelto {

bool ExternalLinksManager::Open(std::string_view address) {
  if (!platform::IsExternallyOpenableUrl(address)) {
    KeltoDebugExtensions::Warning(KeltoDebug::Game,
                                  "Refused to open the address \"" + std::string(address) + "\"");
    return false;
  }
  // Leaving the game is for grown-ups: the address opens once the gate is passed.
  ParentGate::Ask([url = std::string(address)] { platform::Device::OpenURL(url); });
  return true;
}

// A static view uses the fixed order -100; any other asks for an order again each time it is
// enabled.
void ExternalLinkComponent::OnEnable() {
  OrderedViewsManager::AddView(this,
                               is_static ? kStaticOrder : OrderedViewsManager::GetNextOrder());
}

void ExternalLinkComponent::OnDisable() {
  OrderedViewsManager::RemoveView(this);
}

void ExternalLinkComponent::Show(bool visible) {
  if (visible)
    OnExternalLinkShow.Invoke();
  else
    OnExternalLinkHide.Invoke();
}

void OpenURL::Click(const platform::PointerEventData&) {
  ExternalLinksManager::Open(URL);
}

// Read from the settings on each call, so a click uses their current address, not the one Start
// tested.
std::string OpenPolicyURL::Address() const {
  const KeltoSettingsData& s = KeltoSettings::settings();
  return openTermsOfUse ? s.android_terms_url : s.android_policy_url;
}

void OpenPolicyURL::Start() {
  if (Address().empty()) gameObject().SetActive(false);
}

void OpenPolicyURL::Click(const platform::PointerEventData&) {
  ExternalLinksManager::Open(Address());
}

void UpdateAppButton::Awake() {
  gameObject().SetActive(false);
}

}  // namespace Kelto
