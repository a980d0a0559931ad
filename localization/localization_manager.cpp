/*
 * Routes static calls for language switching and sound lookup to the one storage held in
 * `storage_`. `Initialize` has to run first: until then a lookup logs an error and gives null, a
 * language switch is dropped, and the current language comes from detection. Reading a clip goes
 * through the storage's language table and then its neutral one, while `AddSound` picks the table
 * by its flag.
 */
#include "localization/localization_manager.h"

#include <string>

#include "core/kelto_debug.h"
#include "localization/languages.h"

namespace Kelto::Localization {

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler,
                                     Language target) {
  // Careful: the old storage dies here; nothing may hold clips' tables of it.
  storage_ = std::move(storage_handler);
  // A null handler leaves the manager as it was before start-up, with the previous storage already
  // destroyed.
  if (!storage_) return;
  if (target != Language::None) {
    storage_->InitLanguage(target);
  } else {
    storage_->InitLanguage();
  }
}

void LocalizationManager::SetLanguage(Language lang) {
  if (storage_) storage_->InitLanguage(lang);
}

Language LocalizationManager::GetLanguage() {
  return storage_ ? storage_->GetLoadedLang() : Languages::DetectLanguage(false);
}

ClipPtr LocalizationManager::GetSound(std::string_view name) {
  if (!storage_) {
    KeltoDebugExtensions::Error(KeltoDebug::Localization, "You try to get the AudioClip [" +
                                                              std::string(name) + "] early. " +
                                                              std::string(earlyTryMessage));
    return nullptr;
  }
  ClipPtr clip;
  // The language table is asked first, so a voice hides a neutral clip of the same name.
  if (storage_->TryGetSoundLang(name, clip)) return clip;
  if (storage_->TryGetSoundNonLang(name, clip)) return clip;
  KeltoDebugExtensions::Error(KeltoDebug::Localization,
                              "Sound [" + std::string(name) + "] not found!");
  return nullptr;
}

void LocalizationManager::AddSound(ClipPtr clip, bool multilanguage) {
  if (!clip) {
    KeltoDebugExtensions::Error(KeltoDebug::Localization, "You try to add the NULL AudioClip");
    return;
  }
  if (!storage_) {
    KeltoDebugExtensions::Error(KeltoDebug::Localization, "You try to add the AudioClip [" +
                                                              clip->name() + "] early. " +
                                                              std::string(earlyTryMessage));
    return;
  }
  storage_->AddSound(std::move(clip),
                     multilanguage ? storage_->language_sounds : storage_->nonlanguage_sounds);
}

void LocalizationManager::Reset() {
  storage_.reset();
  ResetText();
  // The event is static and outlives the storage, so destroying the storage above does not drop
  // its listeners.
  LocalizationStorage::OnLanguageLoaded.Clear();
  Languages::run_language = Language::None;
  Languages::save_suspended = false;
}

}  // namespace Kelto::Localization
