// The storage filled from built-in resources.
//
// Construction loads every clip under "Sounds/NonLanguage/" (sub-folders
// included) into the neutral table, once for the run. Loading a language
// replaces the language table with every clip under
// "Sounds/MultiLanguage/<member name>/". A file that cannot be decoded is
// reported once by Resources (with its path) and is simply not among the
// clips; the language still loads.
//
// Recorded voices of the player's own: after the built-in clips, every .wav
// or .ogg in "<data folder>/voices/<member name>/" replaces the clip of its
// name (or adds it). One that does not decode logs one error line on the
// Localization channel and the built-in clip stays.
#pragma once

#include <string>
#include <string_view>

#include "localization/localization_storage.h"

namespace Kelto::Localization {

class LocalizationResources : public LocalizationStorage {
 public:
  static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  // Nothing when `required_lang` is loaded; a language not offered is
  // refused with an error and the loaded one re-announced.
  void InitLanguage(Language required_lang) override;
  void InitLanguageSounds(Language lang);

  static constexpr std::string_view recorded_override_folder = "voices";
  // The recordings of `folder` into `table` (nothing when it is missing).
  static void AddRecordedOverrides(const std::string& folder, SoundTable& table);
};

}  // namespace Kelto::Localization
