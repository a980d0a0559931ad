#include "localization/localization_resources.h"

#include <string>

#include "core/kelto_debug.h"
#include "localization/languages.h"
#include "platform/resources/resources.h"

namespace Kelto::Localization {

LocalizationResources::LocalizationResources() {
  for (auto& clip : platform::Resources::LoadAll<platform::AudioClip>(nonlanguage_path))
    AddSound(std::move(clip), nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() {
  InitLanguage(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (!Languages::IsAvailable(required_lang)) {
    KeltoDebugExtensions::Error(
        KeltoDebug::Localization,
        "Language are not available for project " + std::string(ToString(required_lang)));
    SetReadyLanguage(loaded_lang, false);
    return;
  }
  InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
  const std::string name(ToString(lang));
  language_sounds.clear();
  auto clips = platform::Resources::LoadAll<platform::AudioClip>(std::string(multilanguage_path) +
                                                                 name + "/");
  KeltoDebugExtensions::Log(KeltoDebug::Localization, "Initialization resources for " + name);
  for (auto& clip : clips) AddSound(std::move(clip), language_sounds);
  SetReadyLanguage(lang, true);
}

}  // namespace Kelto::Localization
