/*
 * Keeps clips in two hash tables that ignore ASCII case, and announces language changes. Keys are
 * stored folded, and the hash and equality functors fold the asked name on the fly, so both sides
 * must use the same `Fold`. A derived class fills the tables and then calls `SetReadyLanguage`.
 */
#include "localization/localization_storage.h"

#include <stdexcept>
#include <string>

#include "core/kelto_debug.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"

namespace Kelto::Localization {
namespace {

// 'Q' becomes 'q'; bytes outside A to Z, including those of multi-byte UTF-8 characters, pass
// unchanged whatever the locale.
constexpr char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Fold(c);
  return out;
}

}  // namespace

// Names that `FoldedEqual` treats as equal must hash alike, hence the folding of each byte before
// mixing: "Door" and "door" give one value.
size_t FoldedHash::operator()(std::string_view text) const noexcept {
  // FNV-1a over the folded bytes.
  uint64_t h = 1469598103934665603ull;
  for (char c : text) {
    h ^= static_cast<unsigned char>(Fold(c));
    h *= 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  // Also guards the loop, which indexes `b` by the length of `a`.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::IsLanguageReady() const {
  return loaded_lang != Language::None;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, ClipPtr& clip) const {
  auto it = language_sounds.find(name);
  clip = it != language_sounds.end() ? it->second : nullptr;
  return it != language_sounds.end();
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, ClipPtr& clip) const {
  clip = nullptr;
  if (nonlanguage_sounds.empty()) return true;
  auto it = nonlanguage_sounds.find(name);
  if (it == nonlanguage_sounds.end()) return false;
  clip = it->second;
  return true;
}

void LocalizationStorage::AddSound(ClipPtr clip, SoundTable& map) {
  if (!clip) return;
  try {
    // The pointer is copied, not moved, because the error path below still reads the clip's name.
    // A duplicate is thrown so that it is logged like other failures.
    if (!map.try_emplace(Folded(clip->name()), clip).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  Folded(clip->name()));
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(KeltoDebug::Localization,
                                    "Can't add sound [" + clip->name() + "]", e);
  }
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  // Set before the event, so a listener calling `GetLoadedLang` sees the new language. The text
  // load is requested before the event too, but a download may still be running when listeners are
  // called.
  loaded_lang = lang;
  if (lang == Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded.Invoke(lang);
}

}  // namespace Kelto::Localization
