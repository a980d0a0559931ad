// The content's language flags serve the language button: named after the
// languages, one picture per language, told apart.
#include "content/kit/flags.h"

#include <gtest/gtest.h>

#include <vector>

#include "localization/lang_button.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"
#include "tests/common/world.h"

namespace {

using Kelto::Language;

TEST(LanguageFlags, NamedAfterTheLanguagesAndReadByTheLanguageButton) {
  testing_support::World world;
  const std::vector<Language> langs = {Language::English, Language::Russian, Language::German};
  const auto flags = content::kit::Flags(langs);
  // Fatal on a mismatch, because the loop indexes flags by the positions in langs.
  ASSERT_EQ(flags.size(), langs.size());
  for (size_t i = 0; i < langs.size(); ++i) {
    ASSERT_TRUE(flags[i]);
    EXPECT_EQ(flags[i]->name(), Kelto::ToString(langs[i]));
    EXPECT_EQ(flags[i]->rect().width, content::kit::kFlagWidth);
    // A second request must give back the same sprite, not an equal copy.
    EXPECT_EQ(content::kit::Flag(langs[i]), flags[i]) << "drawn once";
  }
  // Dereferenced to compare the pictures themselves; two separate buffers could still hold the
  // same image.
  EXPECT_NE(*flags[0]->pixels(), *flags[1]->pixels());

  platform::GameObject& go = platform::GameObject::Create("LangButton");
  // Kept inactive until lang_array is filled, so the button has its flags when it is activated and
  // lang_icons can be checked right after.
  go.SetActive(false);
  go.AddComponent<platform::Image>();
  auto& button = go.AddComponent<Kelto::Localization::LangButton>();
  button.lang_array = flags;
  go.SetActive(true);
  EXPECT_EQ(button.lang_icons.size(), langs.size());
  EXPECT_EQ(button.GetLangSprite(Language::Russian), flags[1]);
}

}  // namespace
