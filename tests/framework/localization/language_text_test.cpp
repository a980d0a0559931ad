/*
 * Checks a component that shows the text of an alias from the AliasNames enum, play_btn unless set
 * otherwise, on activation and again after a language switch. An alias with no text shows "####"
 * in place of the authored text.
 */
#include "localization/language_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/localization/localized_ui_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::AliasNames;
using Kelto::Localization::LanguageText;
using testing_support::LocalizedUiWorld;

TEST(LanguageText, ShowsTheAliasTextOrTheMissingMark) {
  struct Case {
    std::string english_play;
    std::string shown;
  };
  const std::vector<Case> cases = {{"Play", "Play"}, {"", "####"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // A new world for each case, since the English text is given when the world is built; the
    // empty string makes play_btn an alias without text.
    LocalizedUiWorld ui({.english_play = c.english_play});
    platform::Text& text = ui.DormantText("authored");
    auto& alias = text.gameObject().AddComponent<LanguageText>();
    EXPECT_EQ(alias.alias, AliasNames::play_btn);
    text.gameObject().SetActive(true);
    EXPECT_EQ(text.text(), c.shown);
  }
  EXPECT_EQ(Kelto::Localization::ToString(AliasNames::play_btn), "play_btn");
}

TEST(LanguageText, FollowsALanguageSwitch) {
  LocalizedUiWorld ui;
  platform::Text& text = ui.DormantText("");
  text.gameObject().AddComponent<LanguageText>();
  text.gameObject().SetActive(true);
  ui.SwitchTo(Language::Russian);
  EXPECT_EQ(text.text(), "Играть");
}

}  // namespace
