// Localization: languages, the per-language voice clips and the language
// choice.
//
// Folder face (localization/):
// - `LocalizationManager` (this header): the static entry point. It owns the
//   active storage, tells the loaded language, resolves sound names to clips
//   and forwards the language-loaded event.
// - `Languages` (languages.h): the offered languages, device-language
//   detection, switching and the stored choice ("CurrentLanguage").
// - `LocalizationStorage` (localization_storage.h) and its resource-backed
//   form `LocalizationResources` (localization_resources.h): the clip tables.
// - `InitLocalization` (init_localization.h): the start-up call.
// Depends on core/ (settings, log channels, next-frame queue, safe events),
// platform/audio (clips), platform/resources, platform/prefs, platform/device.
//
// Every failure is one line on the `Localization` channel; lookups then give
// a null clip. Main thread only; loading is synchronous, so a switch has
// raised its event before `SetLanguage` returns.
#pragma once

#include <memory>
#include <string_view>

#include "core/language.h"
#include "core/safe_event.h"
#include "localization/localization_storage.h"

namespace Kelto::Localization {

class LocalizationManager {
 public:
  static constexpr std::string_view earlyTryMessage =
      "Resources are still being analyzed. Everything should be ready during the transition "
      "from the initialization scene.";

  // The active storage, null before start-up; owned here.
  static LocalizationStorage* storage() { return storage_.get(); }

  // Takes the storage (replacing and destroying an earlier one), then loads
  // `target`, or the detected language when `target` is `None`.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler,
                         Language target = Language::None);
  static void SetLanguage(Language lang);
  // The loaded language; before start-up, detection without availability check.
  static Language GetLanguage();

  // The clip of the loaded language, else the neutral clip, by name in any
  // case; null (with an error line) when there is none or no storage yet.
  // An empty neutral table ends the search silently.
  static ClipPtr GetSound(std::string_view name);
  // Adds to the language table (`multilanguage`) or the neutral one.
  static void AddSound(ClipPtr clip, bool multilanguage);

  // Subscribe / unsubscribe here: the storage's static event.
  static SafeEvent<void(Language)>& OnLanguageLoaded() {
    return LocalizationStorage::OnLanguageLoaded;
  }

  // Starts loading the text table of `lang`; the storage calls it when a
  // language becomes ready. The text tables hook in here.
  static void InitLanguageText(Language lang);

  // Drops the storage, the event's listeners and the run's language switches
  // (fresh runs in tests).
  static void Reset();

 private:
  static inline std::unique_ptr<LocalizationStorage> storage_;
};

}  // namespace Kelto::Localization
