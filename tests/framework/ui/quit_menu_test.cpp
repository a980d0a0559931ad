// The quit question on the back key: the window it opens and closes, its
// text, quitting through the device, cancelling.
#include "ui/quit_menu.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "tests/framework/common/framework_world.h"
#include "ui/ordered_views_manager.h"
#include "ui/warning_panel.h"

namespace {

using Kelto::QuitMenu;
using Kelto::WarningPanel;

// A window with a text and the two buttons.
void BuildWindow(platform::GameObject& root) {
  // The template supplies a rectangle, the panel component and the parts these tests touch. The
  // title, picture, toggle and progress fields stay unset.
  platform::RectTransform::Of(root);
  auto& panel = root.AddComponent<WarningPanel>();
  auto child = [&](const char* name) -> platform::GameObject& {
    return platform::GameObject::Create(name, &root.transform());
  };
  panel.warning_text = &child("Text").AddComponent<platform::Text>();
  panel.accept_button = &child("Accept").AddComponent<platform::Button>();
  panel.cancel_button = &child("Cancel").AddComponent<platform::Button>();
}

class QuitMenuTest : public ::testing::Test {
 protected:
  // The template is registered before the menu is created, so the first back key already finds a
  // window to build.
  QuitMenuTest() : w(testing_support::Settled()) {
    platform::Resources::RegisterTemplate(WarningPanel::kTemplate, BuildWindow);
    menu = &platform::GameObject::Create("Quit").AddComponent<QuitMenu>();
  }
  // The same key opens and closes, so this returns null when a window was already open. No frame
  // is stepped here: the result is read as soon as PressBack returns.
  WarningPanel* Open() {
    w.PressBack();
    return menu->panel.get();
  }
  testing_support::FrameworkWorld w;
  QuitMenu* menu;
};

TEST_F(QuitMenuTest, TheBackKeyOpensTheQuestionAndClosesItAgain) {
  WarningPanel* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->warning_text->text(), "Do you want to quit ?");
  EXPECT_TRUE(Kelto::OrderedViewsManager::Contains(window));
  EXPECT_EQ(window->transform().GetSiblingIndex(), 0);  // beneath the fade screen

  // The second press marks the window disposed and drops the menu's reference at once. The object
  // itself lives on for its hide delay, so window can still be read on the next line.
  w.PressBack();
  EXPECT_TRUE(window->disposed);
  EXPECT_FALSE(menu->panel);
  w.StepSeconds(1);
  EXPECT_EQ(WarningPanel::Current(), nullptr);

  ASSERT_NE(Open(), nullptr);  // and again
  // Closing from code must clear the menu's reference just as the key does.
  menu->HideDialogue();
  EXPECT_FALSE(menu->panel);
}

TEST_F(QuitMenuTest, TheQuestionIsTheKeysTextWhenThereIsOne) {
  // The lookup answers an unknown key with an empty string, and Message then falls back to the
  // English question instead of showing a blank window.
  QuitMenu::text_lookup = [](const std::string& key) {
    return key == "quit_dialogue" ? std::string("Выйти из игры?") : std::string();
  };
  // No key has been set yet, so this also pins the default key to "quit_dialogue".
  EXPECT_EQ(menu->Message(), "Выйти из игры?");
  menu->localizationKey = "no_such_key";
  EXPECT_EQ(menu->Message(), "Do you want to quit ?");
  menu->localizationKey = "quit_dialogue";
  EXPECT_EQ(Open()->warning_text->text(), "Выйти из игры?");
}

TEST_F(QuitMenuTest, AcceptQuitsThroughTheDeviceAndCancelCloses) {
  WarningPanel* window = Open();
  ASSERT_NE(window, nullptr);
  platform::EventSystem::Get().Click(window->cancel_button->gameObject());
  EXPECT_TRUE(window->disposed);
  EXPECT_FALSE(platform::Device::quitRequested());

  // Lets the cancelled window be destroyed, so that the one clicked next is the newly opened one.
  w.StepSeconds(1);
  window = Open();
  ASSERT_NE(window, nullptr);
  platform::EventSystem::Get().Click(window->accept_button->gameObject());
  EXPECT_TRUE(platform::Device::quitRequested());
  EXPECT_FALSE(window->disposed);  // the application is going; the window stays
}

// Checks both the menu's own reference and the global current window, so a window opened without
// being stored would show up too.
TEST_F(QuitMenuTest, ADisabledMenuDoesNotListen) {
  menu->gameObject().SetActive(false);
  w.PressBack();
  EXPECT_FALSE(menu->panel);
  EXPECT_EQ(WarningPanel::Current(), nullptr);
}

}  // namespace
