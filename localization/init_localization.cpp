/*
 * Starts localization and connects the code that depends on it. Init checks whether a usable
 * language was given for this run, holds back the saving of settings while that language loads,
 * and hands LocalizationManager its resource storage. Afterwards it gives the quit menu and the
 * scene links callbacks that ask LocalizationManager at the moment they are called, so they follow
 * later language switches.
 */
#include "localization/init_localization.h"

#include <memory>
#include <string>

#include "core/awake_static.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "scenes/scene_links.h"
#include "ui/quit_menu.h"

namespace Kelto::Localization {

void InitLocalization::Init() {
  AwakeStatic::Done("InitLocalization");
  if (KeltoSettings::settings().asset_bundle_storage_enabled) return;

  const Language run = Languages::run_language;
  const bool overriding = run != Language::None && Languages::IsAvailable(run);
  if (run != Language::None && !overriding) {
    KeltoDebugExtensions::Warning(
        KeltoDebug::Localization,
        "Language " + std::string(ToString(run)) + " is not offered; detecting the language");
  }
  // Loading is synchronous, so the suspension covers exactly the start-up load.
  Languages::save_suspended = overriding;
  try {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
  } catch (...) {
    // Left set, the flag would make SaveSetting drop the player's choices for the rest of the run,
    // so it is cleared before the exception goes on.
    Languages::save_suspended = false;
    throw;
  }
  Languages::save_suspended = false;

  // The quit question's text comes from the active table, when it has one.
  QuitMenu::text_lookup = [](const std::string& key) {
    std::string text;
    if (auto table = LocalizationManager::localization_text()) table->TryGet(key, text);
    return text;
  };
  SceneManagement::SceneLinks::Get().current_language = [] {
    return LocalizationManager::GetLanguage();
  };
}

}  // namespace Kelto::Localization
