/*
 * Turns the JSON settings resource into the one settings object the framework reads. The first
 * call to settings() runs Load, which reads the text, hands it to FromJson and keeps the result
 * until Reset. FromJson starts from the defaults and passes each known key to the Read overload
 * for its type, so one unreadable field costs only itself. The name tables serve both the public
 * enum conversions and the readers.
 */
#include "core/kelto_settings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/awake_static.h"
#include "core/const_settings.h"
#include "core/utils.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "ui/canvas_constructor.h"

namespace Kelto {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<TransitionMethod, std::string_view>, 3> kTransitionNames = {{
    {TransitionMethod::Default, "Default"},
    {TransitionMethod::Tween, "Tween"},
    {TransitionMethod::None, "None"},
}};
constexpr std::array<std::pair<TextFormat, std::string_view>, 6> kTextFormatNames = {{
    {TextFormat::none, "none"},
    {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
    {TextFormat::XmlSingleRoot, "XmlSingleRoot"},
    {TextFormat::Obsolete, "Obsolete"},
    {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"},
    {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"},
}};

// Linear search by value; a value without a row gives an empty view. The views point at string
// literals, so they stay valid for the whole run.
template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
  for (const auto& [v, n] : names)
    if (v == value) return n;
  return {};
}
template <class E, size_t N>
std::optional<E> Parse(const std::array<std::pair<E, std::string_view>, N>& names,
                       std::string_view text) {
  for (const auto& [v, n] : names)
    if (Utils::EqualsIgnoreCase(n, text)) return v;
  return std::nullopt;
}

// Readers: false when the value has the wrong shape (the field keeps its default).
bool Read(const json& j, std::string& out) {
  // The kind is tested before get because get throws on a mismatched kind; every reader follows
  // this pattern, so a bad asset does not raise an exception here.
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool Read(const json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool Read(const json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}
bool Read(const json& j, int32_t& out) {
  // Accepts whole numbers only: 30 is read, while 30.0 is a floating-point value in JSON and is
  // refused.
  if (!j.is_number_integer()) return false;
  const int64_t v = j.get<int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}
bool Read(const json& j, uint32_t& out) {
  // The parser stores non-negative integers as unsigned and negative ones as signed, hence two
  // branches. 5000000000 fails the first for exceeding 32 bits; -1 becomes kAllBits in the second,
  // and -2 is refused.
  if (!j.is_number_integer()) return false;
  // -1 reads as all bits set, as the asset shows it.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > UINT32_MAX) return false;
    out = static_cast<uint32_t>(u);
    return true;
  }
  const int64_t v = j.get<int64_t>();
  if (v == -1) {
    out = KeltoSettingsData::kAllBits;
    return true;
  }
  if (v < 0 || v > static_cast<int64_t>(UINT32_MAX)) return false;
  out = static_cast<uint32_t>(v);
  return true;
}
bool Read(const json& j, Language& out) {
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    // The range is tested before the cast to 32 bits, since narrowing could otherwise turn a large
    // number into a valid language.
    if (v < INT32_MIN || v > INT32_MAX || !IsLanguage(static_cast<int32_t>(v))) return false;
    out = static_cast<Language>(v);
    return true;
  }
  if (j.is_string()) {
    if (auto l = ParseLanguage(j.get<std::string>())) {
      out = *l;
      return true;
    }
  }
  return false;
}
bool Read(const json& j, TransitionMethod& out) {
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    // The bound must match the last enumerator. A new method needs this limit and kTransitionNames
    // extended together, or its number or its name will be refused.
    if (v < 0 || v > 2) return false;
    out = static_cast<TransitionMethod>(v);
    return true;
  }
  if (j.is_string()) {
    if (auto m = Parse(kTransitionNames, j.get<std::string>())) {
      out = *m;
      return true;
    }
  }
  return false;
}
bool Read(const json& j, TextFormat& out) {
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    // Same coupling as for TransitionMethod: the limit 5 and kTextFormatNames have to grow
    // together.
    if (v < 0 || v > 5) return false;
    out = static_cast<TextFormat>(v);
    return true;
  }
  if (j.is_string()) {
    if (auto f = Parse(kTextFormatNames, j.get<std::string>())) {
      out = *f;
      return true;
    }
  }
  return false;
}
bool Read(const json& j, PathInfo& out) {
  if (!j.is_object()) return false;
  // Filled apart and moved out at the end, so a bad member leaves `out` untouched. An omitted key
  // takes PathInfo's own default, not the value `out` held before.
  PathInfo p;
  if (j.contains("prefix") && !Read(j["prefix"], p.prefix)) return false;
  if (j.contains("postfix") && !Read(j["postfix"], p.postfix)) return false;
  out = std::move(p);
  return true;
}
bool Read(const json& j, AudioGroupSettings& out) {
  if (!j.is_object()) return false;
  // Omitted keys take the struct's defaults, not those of the group at the same index:
  // {"volume_multiplier": 0.5} in the MUSIC position gives a group with both flags false.
  AudioGroupSettings g;
  if (j.contains("isMusicLike") && !Read(j["isMusicLike"], g.isMusicLike)) return false;
  if (j.contains("isSoloGroup") && !Read(j["isSoloGroup"], g.isSoloGroup)) return false;
  if (j.contains("volume_multiplier") && !Read(j["volume_multiplier"], g.volume_multiplier))
    return false;
  out = g;
  return true;
}
template <class T>
bool Read(const json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  // All or nothing: one bad element rejects the array and the field keeps its default. A good
  // array replaces the default whole, so a single entry in audio_groups leaves one group, not
  // three.
  std::vector<T> items;
  for (const auto& e : j) {
    T item{};
    if (!Read(e, item)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

}  // namespace

std::string_view ToString(TransitionMethod value) {
  return NameOf(kTransitionNames, value);
}
std::optional<TransitionMethod> ParseTransitionMethod(std::string_view name) {
  return Parse(kTransitionNames, name);
}
std::string_view ToString(TextFormat value) {
  return NameOf(kTextFormatNames, value);
}
std::optional<TextFormat> ParseTextFormat(std::string_view name) {
  return Parse(kTextFormatNames, name);
}

uint32_t KeltoSettingsData::global_assets_version() const {
  // Tested before the other cases because kAllBits is a marker, not a version to hand out.
  if (custom_global_assets_version == kAllBits) return 1;
  if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
  return custom_global_assets_version;
}

std::string KeltoSettingsData::global_assets_version_folder() const {
  // The marker has to be tested here again: global_assets_version() answers 1 for it, which would
  // give the folder "1" instead of none.
  if (custom_global_assets_version == kAllBits) return {};
  return std::to_string(global_assets_version());
}

KeltoSettingsData KeltoSettingsData::FromJson(std::string_view text,
                                              std::vector<std::string>* errors) {
  KeltoSettingsData d;
  // The last argument turns parser exceptions off; malformed text comes back as a discarded value,
  // handled below like a non-object.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (errors) errors->push_back("(not a JSON object)");
    return d;
  }
  // Reads one key into its member. An absent key is silent, while a present null counts as the
  // wrong shape. Only the key's name is recorded, so the error line in Load does not show the
  // value, which matters for hidden_menu_pass_value.
  auto field = [&](const char* name, auto& value) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!Read(*it, value) && errors) errors->push_back(name);
  };
  // Each member needs its line in this list: a key without one is ignored with no error, and its
  // member keeps the default.
  field("android_policy_url", d.android_policy_url);
  field("ios_policy_url", d.ios_policy_url);
  field("android_terms_url", d.android_terms_url);
  field("ios_terms_url", d.ios_terms_url);
  field("click_btn_sound", d.click_btn_sound);
  field("audio_controller_debug", d.audio_controller_debug);
  field("audio_standard_lang", d.audio_standard_lang);
  field("audio_groups", d.audio_groups);
  field("scene_loader_debug", d.scene_loader_debug);
  field("transition_duration", d.transition_duration);
  field("first_scene_name", d.first_scene_name);
  field("video_player_scene_name", d.video_player_scene_name);
  field("splash_video_path", d.splash_video_path);
  field("transition_method", d.transition_method);
  field("available_languages", d.available_languages);
  field("localized_local_storage", d.localized_local_storage);
  field("locale_text_format", d.locale_text_format);
  field("localized_text_path", d.localized_text_path);
  field("asset_bundle_storage_enabled", d.asset_bundle_storage_enabled);
  field("global_bundle_storage_path", d.global_bundle_storage_path);
  field("custom_global_assets_version", d.custom_global_assets_version);
  field("asset_bundle_request_timeout", d.asset_bundle_request_timeout);
  field("asssetbundle_pathes", d.asssetbundle_pathes);
  field("experimental_logic", d.experimental_logic);
  field("portrait_orientation_only", d.portrait_orientation_only);
  field("static_awake_initialization", d.static_awake_initialization);
  field("resized_capture_hotkey", d.resized_capture_hotkey);
  field("locking_capture_aspects", d.locking_capture_aspects);
  field("hidden_menu_pass_value", d.hidden_menu_pass_value);
  return d;
}

const KeltoSettingsData& KeltoSettings::settings() {
  // The returned reference points into container_, so it must not be kept across Reset(), which
  // destroys the object.
  if (!container_) Load();
  return *container_;
}

void KeltoSettings::AddUnlockProgressToHiddenMenu(platform::RectTransform& parent) {
  CanvasConstructor::AddToggle(parent.transform(), "Unlock progress", isUnlockedProgress,
                               [](bool on) { isUnlockedProgress = on; });
}

bool KeltoSettings::AllowedAssetBundles() {
  return settings().asset_bundle_storage_enabled;
}

void KeltoSettings::Reset() {
  // Drops the asset's values only; isUnlockedProgress and AwakeStatic::enabled keep what they
  // hold.
  container_.reset();
}

void KeltoSettings::Load() {
  auto data = std::make_unique<ProjectSettingsContainer>();
  if (auto text = platform::Resources::ReadText(kResourceName)) {
    std::vector<std::string> errors;
    // FromJson returns the base type, so the result is assigned to the base part of the container.
    static_cast<KeltoSettingsData&>(*data) = KeltoSettingsData::FromJson(*text, &errors);
    if (!errors.empty()) {
      // One line for all failures, such as "... defaults kept for: audio_groups
      // transition_method".
      std::string line =
          "Kelto Settings: \"ProjectSettings\" could not be read, defaults kept for:";
      for (const auto& e : errors) line += " " + e;
      platform::Log::Error(line);
    }
  }
  // Runs without a resource too, in which case the gate gets the default, true.
  AwakeStatic::enabled = data->static_awake_initialization;
  // Published last, so loaded() stays false until the object is complete. Deleting it through the
  // base pointer relies on the virtual destructor.
  container_ = std::move(data);
}

}  // namespace Kelto
