/*
 * Checks toggles that each stand for one language. A toggle whose language is not on offer
 * deactivates its object, the one for the current language is on, and switching one on selects its
 * language in LocalizationManager. The toggles share a ToggleGroup, so turning one on turns the
 * former one off. Their language is set while the object is still inactive, because the offer is
 * checked on awaking.
 */
#include "localization/lang_toggle.h"

#include <gtest/gtest.h>

#include "localization/localization_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/framework/localization/localized_ui_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::LangToggle;
using Kelto::Localization::LocalizationManager;
using testing_support::LocalizedUiWorld;

// A toggle object for `lang` in `group`, awoken once its fields are set.
LangToggle& MakeToggle(LocalizedUiWorld& ui, platform::ToggleGroup& group, Language lang) {
  platform::GameObject& go =
      ui.Rect(std::string(Kelto::ToString(lang)), group.gameObject(), {100, 60}).gameObject();
  go.SetActive(false);
  go.AddComponent<platform::Image>();
  go.AddComponent<platform::Toggle>().group(&group);
  LangToggle& t = go.AddComponent<LangToggle>();
  t.lang = lang;
  go.SetActive(true);
  return t;
}

TEST(LangToggle, OnlyOfferedLanguagesStayAndTheCurrentOneIsOn) {
  LocalizedUiWorld ui;
  auto& group = ui.Canvas().AddComponent<platform::ToggleGroup>();
  LangToggle& english = MakeToggle(ui, group, Language::English);
  LangToggle& russian = MakeToggle(ui, group, Language::Russian);
  LangToggle& german = MakeToggle(ui, group, Language::German);
  // The on state is read after a first frame; German is not in the offer of the default world.
  ui.world().Step();
  EXPECT_TRUE(english.toggle()->isOn());
  EXPECT_FALSE(russian.toggle()->isOn());
  EXPECT_FALSE(german.gameObject().activeSelf());
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
}

TEST(LangToggle, SwitchingOnSelectsTheLanguageAndTheCurrentOneReloadsNothing) {
  LocalizedUiWorld ui;
  auto& group = ui.Canvas().AddComponent<platform::ToggleGroup>();
  LangToggle& english = MakeToggle(ui, group, Language::English);
  LangToggle& russian = MakeToggle(ui, group, Language::Russian);
  ui.world().Step();
  // The handler is added after start-up, so the count holds only the loads that the toggles below
  // cause.
  int loaded = 0;
  LocalizationManager::OnLanguageLoaded().Add([&loaded](Language) { ++loaded; });

  russian.toggle()->isOn(true);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(english.toggle()->isOn());

  // The player presses the current language's toggle again.
  russian.toggle()->isOn(false);
  russian.toggle()->isOn(true);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
}

TEST(LangToggle, ABuildOfOneLanguageDeactivatesTheOthers) {
  LocalizedUiWorld ui({.available = {Language::English}});
  auto& group = ui.Canvas().AddComponent<platform::ToggleGroup>();
  // No Step is needed here, since an object leaves or stays as it is activated, before the first
  // frame.
  EXPECT_TRUE(MakeToggle(ui, group, Language::English).gameObject().activeSelf());
  EXPECT_FALSE(MakeToggle(ui, group, Language::Russian).gameObject().activeSelf());
}

}  // namespace
