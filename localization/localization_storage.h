// The localization storage: the clips sounds are looked up in, one table for
// the loaded language and one for language-neutral clips.
//
// Both tables are keyed by the clip name in lower case (ASCII letters fold;
// other bytes are compared as they are). Lookups fold the asked name the same
// way without allocating. A clip whose key is already present is refused with
// the error line "Can't add sound [<name>]": the first clip of a name stays.
//
// `loaded_lang` is `None` until a language is ready; `SetReadyLanguage`
// moves it, starts the language's text table, stores the choice (when asked)
// and raises `OnLanguageLoaded`. The event is static: it outlives storages,
// so listeners subscribed before start-up are told of the first language.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/language.h"
#include "core/safe_event.h"
#include "platform/audio/audio_clip.h"

namespace Kelto::Localization {

using ClipPtr = std::shared_ptr<const platform::AudioClip>;

// Hash and equality over ASCII-folded text, transparent so that a
// string_view finds a lower-case key without building a string.
struct FoldedHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept;
};
struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};
using SoundTable = std::unordered_map<std::string, ClipPtr, FoldedHash, FoldedEqual>;

class LocalizationStorage {
 public:
  // Raised with the language that has become ready (also when a refused
  // request re-announces the loaded one).
  static inline SafeEvent<void(Language)> OnLanguageLoaded;

  SoundTable language_sounds;
  SoundTable nonlanguage_sounds;
  Language loaded_lang = Language::None;

  LocalizationStorage() = default;
  LocalizationStorage(const LocalizationStorage&) = delete;
  LocalizationStorage& operator=(const LocalizationStorage&) = delete;
  virtual ~LocalizationStorage() = default;

  // Loads the detected language.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;
  // `loaded_lang`; while that is `None`, detection without availability check.
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const;
  // False (clip null) when the name is not in the language table.
  virtual bool TryGetSoundLang(std::string_view name, ClipPtr& clip) const;
  // An empty neutral table gives no clip yet succeeds, so that a build
  // without neutral clips does not report every missing voice.
  virtual bool TryGetSoundNonLang(std::string_view name, ClipPtr& clip) const;

  // Adds under the lower-cased clip name; a null clip is ignored.
  void AddSound(ClipPtr clip, SoundTable& map);

 protected:
  void SetReadyLanguage(Language lang, bool save);
};

}  // namespace Kelto::Localization
