// The framework settings asset and its accessor.
//
// `KeltoSettings::settings()` loads the text resource "ProjectSettings" (a
// JSON object whose keys are the field names below) once per run, on first
// use. A missing resource gives the defaults silently; unreadable JSON, or a
// field of the wrong type, gives the defaults for what could not be read and
// one error line. Loading copies `static_awake_initialization` into the
// start-up gate (AwakeStatic).
//
// Enum fields accept the member name or the number; `Language` arrays likewise.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/path_info.h"

namespace platform {
class RectTransform;
}

namespace Kelto {

enum class TransitionMethod : int32_t {
  Default = 0,  // use the settings' method
  Tween = 1,
  None = 2,  // no fade
};
std::string_view ToString(TransitionMethod value);
std::optional<TransitionMethod> ParseTransitionMethod(std::string_view name);

enum class TextFormat : int32_t {
  none = 0,
  JsonSingleRoot = 1,
  XmlSingleRoot = 2,
  Obsolete = 3,
  JsonSeveralRoot = 4,
  XmlSeveralRoot = 5,
};
std::string_view ToString(TextFormat value);
std::optional<TextFormat> ParseTextFormat(std::string_view name);

struct AudioGroupSettings {
  // Indices of the stream groups.
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0f;

  bool operator==(const AudioGroupSettings&) const = default;
};

struct KeltoSettingsData {
  static constexpr uint32_t kAllBits = 0xFFFFFFFFu;

  std::string android_policy_url = "https://vizirezavode.com/privacy-policy";
  std::string ios_policy_url = "https://vizirezavode.com/privacy-policy";
  std::string android_terms_url = "https://vizirezavode.com/terms-of-use";
  std::string ios_terms_url = "https://vizirezavode.com/terms-of-use";
  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Language audio_standard_lang = Language::Russian;
  std::vector<AudioGroupSettings> audio_groups = {
      {false, false, 0.8f},  // FX
      {false, false, 1.0f},  // VOICE
      {true, true, 0.3f},    // MUSIC
  };
  bool scene_loader_debug = false;
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  std::string splash_video_path;
  TransitionMethod transition_method = TransitionMethod::Tween;
  std::vector<Language> available_languages = {Language::English, Language::Russian};
  std::vector<Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path = {"LanguageText/Text", ""};
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  uint32_t custom_global_assets_version = kAllBits;
  int32_t asset_bundle_request_timeout = 30;
  std::vector<PathInfo> asssetbundle_pathes;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  int32_t resized_capture_hotkey = 293;  // F12 in the editor's key numbering
  bool locking_capture_aspects = false;
  // The developer menu's access code, a PIN of decimal digits. A build sets
  // its own here; it is never written to the log.
  std::string hidden_menu_pass_value = "5827";

  virtual ~KeltoSettingsData() = default;

  // 1 when the custom version is all bits set; the application's version
  // number when it is 0; else the custom value.
  uint32_t global_assets_version() const;
  // Empty when the custom version is all bits set; else the decimal text of
  // global_assets_version().
  std::string global_assets_version_folder() const;

  // Reads a JSON object over the defaults. Keys that are absent keep the
  // default; the names of keys that could not be read are appended to
  // `errors` (when given) and keep the default too.
  static KeltoSettingsData FromJson(std::string_view json, std::vector<std::string>* errors);
};

// The class of the shipped asset; adds nothing.
struct ProjectSettingsContainer : KeltoSettingsData {};

class KeltoSettings {
 public:
  static constexpr std::string_view kResourceName = "ProjectSettings";

  // Loads on first use.
  static const KeltoSettingsData& settings();
  static inline bool isUnlockedProgress = false;
  // Developer menu: the toggle "Unlock progress", which sets isUnlockedProgress.
  static void AddUnlockProgressToHiddenMenu(platform::RectTransform& parent);
  // Run time: asset_bundle_storage_enabled.
  static bool AllowedAssetBundles();

  // Drops the loaded settings: the next use loads again (tests, fresh runs).
  static void Reset();
  static bool loaded() { return static_cast<bool>(container_); }

 private:
  static void Load();
  static inline std::unique_ptr<KeltoSettingsData> container_;
};

}  // namespace Kelto
