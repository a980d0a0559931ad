#include "core/startup_calls.h"

#include "ads/kelto_ads.h"
#include "core/kelto_settings.h"
#include "core/next_frame_call.h"
#include "core/pause_manager.h"
#include "core/tween_library_init.h"
#include "devmenu/hidden_menu_extensions.h"
#include "localization/init_localization.h"
#include "platform/boot/startup_hooks.h"
#include "scenes/scene_loader_base.h"
#include "scenes/splash_movie.h"
#include "services/analytics_engine_log.h"
#include "services/analytics_service_log.h"
#include "services/in_app_update.h"
#include "ui/service_windows.h"

namespace Kelto {

void RegisterStartupCalls() {
  // Before "InitScene" loads. The settings load first of all: the gate they
  // set decides the gated calls of the next phase.
  platform::StartupHooks::AddBeforeFirstScene("KeltoSettings", [] { KeltoSettings::settings(); });
  platform::StartupHooks::AddBeforeFirstScene("AnalyticsEngineLog.StaticAwake",
                                              [] { AnalyticsEngineLog::StaticAwake(); });
  // Not gated: a build without the other start-ups still has its menu.
  platform::StartupHooks::AddBeforeFirstScene("HiddenMenuExtensions",
                                              [] { DevMenu::RegisterHiddenMenuExtensions(); });
  // Not gated: the scene loader's window calls must reach the windows.
  platform::StartupHooks::AddBeforeFirstScene("ServiceWindows.Connect",
                                              [] { ServiceWindows::Connect(); });
  // Not gated: the splash video plays before the first scene.
  platform::StartupHooks::AddBeforeFirstScene("SplashMovie.Play",
                                              [] { SceneManagement::SplashMovie::Play(); });
  // Not gated: the first scene waits for a pending update.
  platform::StartupHooks::AddBeforeFirstScene("InAppUpdate.Init", [] { InAppUpdate::Init(); });

  // After "InitScene" is loaded.
  platform::StartupHooks::AddAfterFirstScene("TweenLibraryInit.InitDefault",
                                             [] { TweenLibraryInit::InitDefault(); });
  platform::StartupHooks::AddAfterFirstScene(
      "SceneLoaderBase.StaticAwake", [] { SceneManagement::SceneLoaderBase::StaticAwake(); });
  platform::StartupHooks::AddAfterFirstScene("PauseManager.StaticAwake",
                                             [] { PauseManager::StaticAwake(); });
  platform::StartupHooks::AddAfterFirstScene("KeltoAds.StaticAwake",
                                             [] { KeltoAds::StaticAwake(); });
  platform::StartupHooks::AddAfterFirstScene("AnalyticsServiceLog.StaticAwake",
                                             [] { AnalyticsServiceLog::StaticAwake(); });
  platform::StartupHooks::AddAfterFirstScene("InitLocalization.Init",
                                             [] { Localization::InitLocalization::Init(); });
  // Not gated: the queue must be drained from the first frame, because other
  // threads cannot create its agent themselves.
  platform::StartupHooks::AddAfterFirstScene("NextFrameCall", [] { NextFrameCall::CheckAgent(); });
}

}  // namespace Kelto
