// Every framework module's developer-menu extensions, in one list.
//
// A module that contributes to the menu defines a public static method of the
// kind's signature (hidden_menu_extensions.h) and adds one line here.
#include "ads/kelto_ads.h"
#include "audio/audio_controller_base.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "devmenu/hidden_menu_extensions.h"
#include "platform/ui/rect_transform.h"
#include "services/native_notifications.h"
#include "services/rata_me_base_offer.h"
#include "services/rate_me_module.h"
#include "ui/canvas_constructor.h"

namespace Kelto::DevMenu {

void RegisterHiddenMenuExtensions() {
  KELTO_HIDDEN_MENU_EXTENSION(Utility, Kelto::KeltoSettings, AddUnlockProgressToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(Utility, Kelto::KeltoDebugExtensions, AddDebugToggleToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(Utility, Kelto::Audio::AudioControllerBase, AddMuteMusicToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(Utility, Kelto::KeltoAds, AddTestInterstitialToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(BuildInfo, Kelto::KeltoAds, AddAdsInfoToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(GUIBlock, Kelto::KeltoAds, AddBannerBlockToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(OnClosed, Kelto::KeltoAds, OnHiddenMenuClosed);
  KELTO_HIDDEN_MENU_EXTENSION(BuildInfo, Kelto::NativeNotifications,
                              AddActiveNotificationInfoToHiddenMenu);
  KELTO_HIDDEN_MENU_EXTENSION(BuildInfo, Kelto::RataMeBaseOffer, AddRateMeInfoToHiddenMenu);
  // The notifications module hands over a label and an action; the row's
  // button is the menu's own.
  HiddenMenuExtensions::Add<HiddenMenuExtension::Utility>(
      "Kelto::NativeNotifications.AddTestButtonToHiddenMenu", [](platform::RectTransform& row) {
        NativeNotifications::AddTestButtonToHiddenMenu(
            [&row](std::string_view label, std::function<void()> action) {
              CanvasConstructor::AddButton(row.transform(), std::string(label), std::move(action));
            });
      });
  HiddenMenuExtensions::SetRateApp([] { RateMeModule::RateApplication(); });
}

}  // namespace Kelto::DevMenu
