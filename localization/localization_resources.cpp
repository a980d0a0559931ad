/*
 * Fills the two clip tables from built-in resources and from recordings on disk. The constructor
 * loads the neutral clips; a language request is checked for availability, then the language table
 * is cleared, filled with built-in clips and overlaid with recordings. `SetReadyLanguage` comes
 * last, so listeners find a complete table.
 */
#include "localization/localization_resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/kelto_debug.h"
#include "localization/languages.h"
#include "platform/device/device.h"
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
  // Asking for the loaded language again neither reloads nor raises the event.
  if (required_lang == loaded_lang) return;
  if (!Languages::IsAvailable(required_lang)) {
    KeltoDebugExtensions::Error(
        KeltoDebug::Localization,
        "Language are not available for project " + std::string(ToString(required_lang)));
    // Passing false keeps the refused request from touching the stored choice. If no language is
    // loaded yet, this raises no event.
    SetReadyLanguage(loaded_lang, false);
    return;
  }
  InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
  const std::string name(ToString(lang));
  // `AddSound` refuses a name already present, so without clearing, the previous language's clips
  // would win over the new ones.
  language_sounds.clear();
  auto clips = platform::Resources::LoadAll<platform::AudioClip>(std::string(multilanguage_path) +
                                                                 name + "/");
  KeltoDebugExtensions::Log(KeltoDebug::Localization, "Initialization resources for " + name);
  for (auto& clip : clips) AddSound(std::move(clip), language_sounds);
  // Must run after the built-in clips: in the other order, `AddSound` would refuse the built-in
  // clips as duplicates and log an error for each.
  AddRecordedOverrides(platform::Device::persistentDataPath() + "/" +
                           std::string(recorded_override_folder) + "/" + name,
                       language_sounds);
  SetReadyLanguage(lang, true);
}

void LocalizationResources::AddRecordedOverrides(const std::string& folder, SoundTable& table) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The `error_code` overload turns a failed check into "not a folder" instead of an exception.
  if (folder.empty() || !fs::is_directory(folder, ec)) return;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting makes the result repeatable: when two files yield the
  // same clip name, the later path wins.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::string ext = file.extension().string();
    // Lets ".WAV" pass as ".wav". The cast is needed because `tolower` is undefined for negative
    // char values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".wav" && ext != ".ogg") continue;
    try {
      ClipPtr clip = platform::AudioClip::Open(file.string());
      // Throwing sends a missing or empty clip down the same path as a decoding error, before the
      // table is changed.
      if (!clip || clip->samples() == 0) throw std::runtime_error("no sound in it");
      std::string key = clip->name();
      for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // Overwrites on purpose, unlike `AddSound`, which keeps the first clip of a name.
      table.insert_or_assign(std::move(key), std::move(clip));
    } catch (const std::exception& error) {
      KeltoDebugExtensions::Error(KeltoDebug::Localization, "Recorded voice " + file.string() +
                                                                " is not usable (" + error.what() +
                                                                "); the built-in clip stays");
    }
  }
}

}  // namespace Kelto::Localization
