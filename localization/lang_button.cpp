/*
 * Shows the flag and label of the current language and lays out the toggles for choosing one.
 * Sprite names are parsed into a map from language to sprite index, which both the button and the
 * toggles draw on. Between OnEnable and OnDisable the button listens for loaded languages, and
 * each one ends in SetSprite. SpawnToggles can run without Awake, since it builds the map itself
 * when there is none.
 */
#include "localization/lang_button.h"

#include <array>
#include <string_view>

#include "core/kelto_debug.h"
#include "localization/lang_toggle.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "platform/resources/resources.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace Kelto::Localization {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Localization;

constexpr std::array<std::pair<Language, std::string_view>, 24> kLabels = {{
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
}};

// Add and Remove both take their callback from here, so the two calls name the same object and
// method.
SafeEvent<void(Language)>::Callback SetSpriteOf(LangButton* self) {
  return SafeEvent<void(Language)>::Callback::Bind(self, &LangButton::SetSprite);
}

}  // namespace

void LangButton::Awake() {
  if (Languages::available_languages().size() <= 1 && parentSettings) {
    parentSettings->SetActive(false);
  }
  img = gameObject().GetComponent<platform::Image>();
  BuildIcons();
}

void LangButton::OnEnable() {
  // The language may have changed while the button was disabled and not listening, so it catches
  // up before it subscribes.
  SetSprite(LocalizationManager::GetLanguage());
  LocalizationManager::OnLanguageLoaded().Add(SetSpriteOf(this));
}

void LangButton::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove(SetSpriteOf(this));
}

void LangButton::BuildIcons() {
  lang_icons.clear();
  for (size_t i = 0; i < lang_array.size(); ++i) {
    const platform::SpritePtr& sprite = lang_array[i];
    if (!sprite) continue;
    const std::optional<Language> lang = ParseLanguage(sprite->name());
    if (!lang || *lang == Language::None) {
      KeltoDebugExtensions::Error(kChannel,
                                  "Icon Key should be language name, but is: " + sprite->name());
      continue;
    }
    // The index is the position in lang_array with skipped entries still counted: German, null,
    // French gives German 0 and French 2.
    const int index = static_cast<int>(i);
    bool replaced = false;
    for (auto& [known, at] : lang_icons) {
      if (known == *lang) {
        // The last sprite of a language wins: German, French, German gives German 2 and French 1,
        // with German still first.
        at = index;  // keeps its place in the order
        replaced = true;
      }
    }
    if (!replaced) lang_icons.emplace_back(*lang, index);
  }
}

const int* LangButton::IconIndex(Language lang) const {
  for (const auto& [known, at] : lang_icons) {
    if (known == lang) return &at;
  }
  return nullptr;
}

platform::SpritePtr LangButton::GetLangSprite(Language lang) const {
  const int* index = IconIndex(lang);
  // Both lang_icons and lang_array are public and can change after the map was built, so the index
  // is checked against the array's present size.
  if (index && *index >= 0 && static_cast<size_t>(*index) < lang_array.size()) {
    return lang_array[static_cast<size_t>(*index)];
  }
  KeltoDebugExtensions::Error(kChannel,
                              "Language icon not found for name: " + std::string(ToString(lang)));
  return nullptr;
}

void LangButton::SetSprite(Language lang) {
  // Without a flag for the language the image keeps its previous sprite, while the label below
  // still changes.
  if (platform::SpritePtr flag = GetLangSprite(lang); flag && img) img->sprite(flag);
  if (language_text) language_text->text(GetLangText(lang));
}

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [known, label] : kLabels) {
    if (known == lang) return std::string(label);
  }
  return "Language: " + std::string(ToString(lang));
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || toggle_template.empty()) {
    KeltoDebugExtensions::Warning(
        kChannel, "LangButton: SpawnToggles needs toggles_parrent and toggle_template");
    return;
  }
  // An existing map is reused as it stands, so a changed lang_array shows up here only after
  // BuildIcons has run again.
  if (lang_icons.empty()) BuildIcons();
  platform::Transform& parent = *toggles_parrent;
  // Counts down because DestroyImmediate removes the child at once; going upwards, the later
  // children would shift and be missed.
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    platform::DestroyImmediate(&parent.GetChild(i).gameObject());
  }
  // Careful: a toggle's LangToggle checks its language when it awakes, so
  // the new toggles stay dormant (their parent switched off) until their
  // language is set.
  platform::GameObject& holder = parent.gameObject();
  // Remembered so that a list that was switched off before the call is still off after it.
  const bool was_active = holder.activeSelf();
  holder.SetActive(false);
  auto* group = holder.GetComponent<platform::ToggleGroup>();
  for (const auto& [lang, index] : lang_icons) {
    platform::GameObject* made = platform::Resources::Instantiate(toggle_template, &parent);
    if (!made) {
      KeltoDebugExtensions::Error(kChannel, "LangButton: no toggle template " + toggle_template);
      // Leaves the loop but not the method, because the parent's active state still has to be
      // restored below.
      break;
    }
    made->name(std::string(ToString(lang)));
    made->transform().localScale(platform::Vec3::One());
    auto* toggle = made->GetComponent<platform::Toggle>();
    if (!toggle) continue;
    if (auto* image = dynamic_cast<platform::Image*>(toggle->targetGraphic().get())) {
      image->sprite(lang_array[static_cast<size_t>(index)]);
    }
    if (auto* lang_toggle = made->GetComponent<LangToggle>()) lang_toggle->lang = lang;
    if (group) toggle->group(group);
  }
  // If the parent was active, the new toggles can awake from here on, by which time their
  // languages are set.
  holder.SetActive(was_active);
}

}  // namespace Kelto::Localization
