/*
 * Drives a language button in a small UI: it builds a map from languages to flags out of its
 * sprites' names, shows the current language's flag and label, and follows language switches.
 * MakeButton assembles the settings group, the label and the button, and activates the button
 * last, so that its start-up work finds the fields set. The tests then switch the language through
 * the world and read image, label and log, or call SpawnToggles, which fills a list with toggles
 * made from a registered template.
 */
#include "localization/lang_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/lang_toggle.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/framework/localization/localized_ui_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::LangButton;
using Kelto::Localization::LangToggle;
using platform::LogLevel;
using platform::Sprite;
using platform::SpritePtr;
using testing_support::LocalizedUiWorld;

// Plain pointers into the scene of the test's LocalizedUiWorld, which own nothing and are of use
// only while that world lives.
struct ButtonParts {
  LangButton* button;
  platform::Image* image;
  platform::Text* label;
  platform::GameObject* settings;
};

// A settings group holding the button, awoken with the given flags.
ButtonParts MakeButton(LocalizedUiWorld& ui, std::vector<SpritePtr> flags) {
  platform::GameObject& settings = ui.Rect("Settings", ui.Canvas(), {400, 400}).gameObject();
  platform::GameObject& go = ui.Rect("LangButton", settings, {100, 60}).gameObject();
  platform::Text& label =
      ui.Rect("Label", settings, {300, 40}).gameObject().AddComponent<platform::Text>();
  // Kept inactive while the components are added and the fields filled; an active object would
  // awake the button with no flags, no settings and no label.
  go.SetActive(false);
  auto& image = go.AddComponent<platform::Image>();
  auto& button = go.AddComponent<LangButton>();
  button.lang_array = std::move(flags);
  button.parentSettings = &settings;
  button.language_text = &label;
  go.SetActive(true);
  return {&button, &image, &label, &settings};
}

// The name is what ties a flag to a language; no test here depends on the 12 by 8 size.
SpritePtr Flag(const std::string& name) {
  return Sprite::Make(name, 12, 8);
}

TEST(LangButton, FlagMapComesFromTheSpriteNames) {
  LocalizedUiWorld ui;
  const SpritePtr english = Flag("english");
  const SpritePtr russian_old = Flag("Russian");
  const SpritePtr russian_new = Flag("RUSSIAN");
  // By index: Klingon at 0 and None at 4 give no usable language and log one error each, the null
  // at 2 is passed over without one, and letter case doesn't matter. Russian enters the map at 1
  // and is changed to 5 by the later sprite, yet keeps its place before English at 3.
  ButtonParts b =
      MakeButton(ui, {Flag("Klingon"), russian_old, nullptr, english, Flag("None"), russian_new});
  using Entry = std::pair<Language, int>;
  // An entry holds an index into lang_array and not the sprite, so reordering that array after the
  // map is built would make the entries point at other flags.
  EXPECT_EQ(b.button->lang_icons,
            (std::vector<Entry>{{Language::Russian, 5}, {Language::English, 3}}))
      << "first met order; a later sprite replaces the earlier";
  EXPECT_EQ(ui.world().log().Count(LogLevel::Error, "Icon Key should be language name, but is: "),
            2);
  EXPECT_TRUE(ui.world().log().Contains("Icon Key should be language name, but is: Klingon"));
  EXPECT_EQ(b.button->GetLangSprite(Language::Russian), russian_new);
  EXPECT_EQ(b.button->GetButtonImage().get(), b.image);
}

TEST(LangButton, ShowsTheCurrentFlagAndLabelAndFollowsSwitches) {
  LocalizedUiWorld ui;
  const SpritePtr english = Flag("English");
  const SpritePtr russian = Flag("Russian");
  ButtonParts b = MakeButton(ui, {english, russian});
  EXPECT_EQ(b.image->sprite(), english);
  EXPECT_EQ(b.label->text(), "Language: English");
  EXPECT_TRUE(b.settings->activeSelf());

  // Nothing is called on the button itself: the switch has to reach it and change both image and
  // label.
  ui.SwitchTo(Language::Russian);
  EXPECT_EQ(b.image->sprite(), russian);
  EXPECT_EQ(b.label->text(), "Язык: Русский");
}

TEST(LangButton, AMissingFlagIsLoggedAndTheImageKept) {
  LocalizedUiWorld ui;
  const SpritePtr english = Flag("English");
  ButtonParts b = MakeButton(ui, {english});
  // Russian is on offer but has no flag here, so the switch itself goes through: the label changes
  // while the English flag stays.
  ui.SwitchTo(Language::Russian);
  EXPECT_EQ(b.image->sprite(), english);
  EXPECT_TRUE(ui.world().log().Contains("Language icon not found for name: Russian"));
  EXPECT_EQ(b.label->text(), "Язык: Русский");
}

TEST(LangButton, ABuildOfOneLanguageHidesTheSettings) {
  // With one language there is nothing to choose. The button turns off its parentSettings, which
  // holds the label and the button as well.
  LocalizedUiWorld ui({.available = {Language::English}});
  ButtonParts b = MakeButton(ui, {Flag("English")});
  EXPECT_FALSE(b.settings->activeSelf());
}

TEST(LangButton, LabelsInTheLanguagesOwnWords) {
  struct Case {
    Language lang;
    const char* label;
  };
  // Kazakh shows the fallback for a language without wording of its own: "Language: " and the
  // member's name. Chinese, Hindi and Finnish have no colon form, so the whole string is compared.
  const Case cases[] = {
      {Language::Russian, "Язык: Русский"},  {Language::Ukrainian, "Мова: Українська"},
      {Language::Chinese, "语言中文"},       {Language::Hindi, "भाषा हिंदी"},
      {Language::Finnish, "Suomalainen"},    {Language::English, "Language: English"},
      {Language::Kazakh, "Language: Kazakh"}};
  for (const Case& c : cases) EXPECT_EQ(LangButton::GetLangText(c.lang), c.label);
}

TEST(LangButton, SpawnTogglesLaysOutOneToggleperFlag) {
  LocalizedUiWorld ui;
  // Must be registered before SpawnToggles runs, because the button knows the template only by
  // this name. The image on the template is the one that later carries the flag.
  platform::Resources::RegisterTemplate("UI/LangToggle", [](platform::GameObject& go) {
    platform::RectTransform::Of(go).sizeDelta({100, 60});
    auto& image = go.AddComponent<platform::Image>();
    auto& toggle = go.AddComponent<platform::Toggle>();
    toggle.targetGraphic(&image);
    go.AddComponent<LangToggle>();
  });
  const SpritePtr english = Flag("English");
  const SpritePtr russian = Flag("Russian");
  ButtonParts b = MakeButton(ui, {russian, english});
  platform::GameObject& list = ui.Rect("List", ui.Canvas(), {300, 300}).gameObject();
  auto& group = list.AddComponent<platform::ToggleGroup>();
  // Two leftovers in the list. The count of 2 after spawning, with both children carrying language
  // names, shows that the old ones were removed and not added to.
  ui.Rect("old toggle", list, {1, 1});
  ui.Rect("older toggle", list, {1, 1});
  b.button->toggles_parrent = &list.transform();
  b.button->toggle_template = "UI/LangToggle";
  b.button->lang_icons.clear();  // built again by the command
  b.button->SpawnToggles();
  // The list is read after a full frame, when work put off to a later point of the frame has been
  // done.
  ui.world().Step();

  ASSERT_EQ(list.transform().childCount(), 2);
  // The toggles follow the order of the flags given to MakeButton, Russian before English, and not
  // the order of the enum's numbers.
  const Language order[] = {Language::Russian, Language::English};
  const SpritePtr flags[] = {russian, english};
  for (int i = 0; i < 2; ++i) {
    platform::GameObject& made = list.transform().GetChild(i).gameObject();
    EXPECT_EQ(made.name(), Kelto::ToString(order[i]));
    EXPECT_TRUE(made.activeInHierarchy());
    auto* toggle = made.GetComponent<platform::Toggle>();
    EXPECT_EQ(made.GetComponent<platform::Image>()->sprite(), flags[i]);
    EXPECT_EQ(made.GetComponent<LangToggle>()->lang, order[i]);
    // The group sits on the toggles' parent and is never handed to the button, so the toggles must
    // be joined to it by way of that parent.
    EXPECT_EQ(toggle->group(), &group);
    EXPECT_EQ(toggle->isOn(), order[i] == Language::English) << "the current language";
  }
}

TEST(LangButton, SpawnTogglesNeedsItsParentAndTemplate) {
  LocalizedUiWorld ui;
  ButtonParts b = MakeButton(ui, {Flag("English")});
  // MakeButton fills neither of the two fields, so the call has nothing to spawn from and must say
  // so in the log.
  b.button->SpawnToggles();
  EXPECT_TRUE(ui.world().log().Contains("SpawnToggles needs toggles_parrent and toggle_template"));
}

}  // namespace
