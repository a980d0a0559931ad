// The dialogue panel templates: a pause panel from the build's templates on a
// canvas, opened by the pause and closed by a real tap on its blocker.
#include "content/kit/dialogue_panel.h"

#include <gtest/gtest.h>

#include "content/build_templates.h"
#include "core/key_listener.h"
#include "core/pause_manager.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/common/world.h"
#include "ui/ordered_views_manager.h"
#include "ui/pause_panel.h"
#include "ui/settings_panel.h"

namespace {

// Builds dialogue panels from the registered templates under a canvas and checks that their parts
// are connected and react to pausing. The fixture resets the static managers, registers the
// templates and creates the canvas, so that a test only has to instantiate a template by name.
// Pausing through the pause manager opens the panel, and a simulated tap travels back the other
// way to end the pause.
class DialoguePanelTemplateTest : public ::testing::Test {
 protected:
  DialoguePanelTemplateTest() {
    Reset();
    content::RegisterTemplates();
    canvas = &platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::RectTransform::Of(*canvas);
  }
  ~DialoguePanelTemplateTest() override {
    // The world is shut down before the managers are reset, so its objects are not left running
    // against freshly cleared managers.
    w.Shutdown();
    Reset();
  }
  static void Reset() {
    Kelto::PauseManager::Reset();
    Kelto::KeyListener::Reset();
    Kelto::OrderedViewsManager::Reset();
  }
  testing_support::World w;
  // Set in the constructor body once the world exists. The fixture never deletes it.
  platform::GameObject* canvas;
};

TEST_F(DialoguePanelTemplateTest, EveryPanelTemplateIsWired) {
  for (const char* name : {content::kit::kDialoguePanelTemplate, content::kit::kPausePanelTemplate,
                           content::kit::kSettingsPanelTemplate}) {
    SCOPED_TRACE(name);
    platform::GameObject* o = platform::Resources::Instantiate(name, &canvas->transform());
    ASSERT_NE(o, nullptr);
    // Looked up by the dialogue panel type for all three templates, so the pause and settings
    // panels must be found through it as well.
    auto* panel = o->GetComponent<Kelto::DialoguePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->pannel);
    EXPECT_TRUE(panel->blocker_handler);
  }
  auto* settings = platform::Resources::Instantiate(content::kit::kSettingsPanelTemplate);
  EXPECT_NE(settings->GetComponent<Kelto::SettingsPanel>(), nullptr);
}

TEST_F(DialoguePanelTemplateTest, APauseOpensThePanelAndATapBesideTheBodyResumes) {
  platform::GameObject* o =
      platform::Resources::Instantiate(content::kit::kPausePanelTemplate, &canvas->transform());
  ASSERT_NE(o, nullptr);
  auto& panel = *o->GetComponent<Kelto::PausePanel>();
  // Gives the new panel a frame to start up; it has to be hidden as long as the game is not
  // paused.
  w.Step();
  EXPECT_FALSE(panel.blocker->activeSelf());

  Kelto::PauseManager::SetPause(true);
  // Half a second of simulated time for the panel to open before its blocker is checked and
  // tapped.
  w.StepSeconds(0.5f);
  EXPECT_TRUE(panel.blocker->activeSelf());
  w.TapScreen({60, 60});  // the dimmed corner, outside the body
  // The pause ends with the tap itself, while the hiding of blocker and body is checked only after
  // another half second.
  EXPECT_FALSE(Kelto::PauseManager::IsPaused());
  w.StepSeconds(0.5f);
  EXPECT_FALSE(panel.blocker->activeSelf());
  EXPECT_FALSE(panel.pannel->gameObject().activeSelf());
}

}  // namespace
