/*
 * Checks a component that writes the localized text for its text_key into the text component
 * beside it, when it is enabled and when the language switches while it is enabled. The authored
 * text is kept in defaultValue and stays on show when the key has no entry. The key is set on a
 * dormant object, because activation brings the first refresh.
 */
#include "localization/language_text_key.h"

#include <gtest/gtest.h>

#include "tests/framework/localization/localized_ui_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::LanguageTextKey;
using platform::LogLevel;
using testing_support::LocalizedUiWorld;

TEST(LanguageTextKey, FollowsTheLanguageWhileEnabled) {
  LocalizedUiWorld ui;
  platform::Text& text = ui.DormantText("authored");
  // Added here by its Kelto::Linker name, while the other tests use the Localization one; both
  // names have to work.
  auto& key = text.gameObject().AddComponent<Kelto::Linker::LanguageTextKey>();
  key.text_key = "play_btn";
  text.gameObject().SetActive(true);
  EXPECT_EQ(text.text(), "Play");
  EXPECT_EQ(key.defaultValue, "authored");

  ui.SwitchTo(Language::Russian);
  EXPECT_EQ(text.text(), "Играть");

  text.gameObject().SetActive(false);
  ui.SwitchTo(Language::English);
  EXPECT_EQ(text.text(), "Играть") << "disabled: not told";
  text.gameObject().SetActive(true);
  EXPECT_EQ(text.text(), "Play") << "enabled again: refreshed";
}

TEST(LanguageTextKey, AMissingKeyKeepsTheAuthoredText) {
  LocalizedUiWorld ui;
  platform::Text& text = ui.DormantText("Start!");
  text.gameObject().AddComponent<LanguageTextKey>().text_key = "absent";
  text.gameObject().SetActive(true);
  EXPECT_EQ(text.text(), "Start!");
  ui.SwitchTo(Language::Russian);
  EXPECT_EQ(text.text(), "Start!");
  // A key without an entry counts as a normal case and logs no error in either language.
  EXPECT_EQ(ui.world().log().Count(LogLevel::Error), 0);
}

TEST(LanguageTextKey, WithoutATextComponentNothingHappens) {
  LocalizedUiWorld ui;
  platform::GameObject& bare = ui.Rect("bare", ui.Canvas(), {10, 10}).gameObject();
  auto& key = bare.AddComponent<LanguageTextKey>();
  key.text_key = "play_btn";
  // Called by hand, Refresh must cope with an object that has no text to read or write, and leave
  // defaultValue empty.
  key.Refresh();
  EXPECT_TRUE(key.defaultValue.empty());
}

}  // namespace
