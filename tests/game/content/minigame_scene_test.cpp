// The frame every level scene is built in, tried in a level of its own: the
// family and the game's parts wired, the intro on time, and the interface's
// ways out: the back button, the pause button and its panel, the back key.
#include <gtest/gtest.h>

#include "content/kit/minigame_scene.h"
#include "core/pause_manager.h"
#include "game/progress/game_progress.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/minigames/games/game_scene_world.h"
#include "ui/pause_panel.h"

namespace {

using Game::Scenes;
using testing_support::GameSceneWorld;

class KitManager : public Game::AGameManager {
 public:
  // Static because the scene makes the manager itself and the tests hold no instance before it
  // starts. The count therefore outlives a level, and the fixture sets it back to zero.
  static inline int intros = 0;
  void Tutorial_Intro() override { ++intros; }
};

void BuildKitLevel(platform::Scene& scene) {
  content::kit::MinigameScene s = content::kit::BuildMinigameScene(scene, {});
  content::kit::AddGame<KitManager, Game::AGameHelper>(s);
}

class MinigameSceneKit : public testing::Test {
 protected:
  // Puts the little level under the name Game13, so that StartLevel(Scenes::Game13) builds it.
  MinigameSceneKit() : w([] { platform::SceneManager::Get().Register("Game13", BuildKitLevel); }) {
    KitManager::intros = 0;
  }
  // The pause state is reached through static calls and belongs to no fixture, so a test that ends
  // while paused must not hand it to the next one.
  ~MinigameSceneKit() override { Kelto::PauseManager::Reset(); }

  // Looks the panel up afresh at each call and gives null when the object or its component is
  // absent.
  static Kelto::PausePanel* Panel() {
    platform::GameObject* o = GameSceneWorld::Find("Interface/PausePanel");
    return o ? o->GetComponent<Kelto::PausePanel>() : nullptr;
  }

  GameSceneWorld w;
};

TEST_F(MinigameSceneKit, WiresTheGameAndStartsItsScriptAfterTheSceneSettles) {
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  platform::GameObject* manager = GameSceneWorld::Find("Manager");
  ASSERT_NE(manager, nullptr);
  auto* game = manager->GetComponent<KitManager>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->Characters());
  EXPECT_TRUE(game->Characters()->BrumoModel);
  EXPECT_TRUE(game->Characters()->DadeduModel);
  EXPECT_TRUE(game->AGameHelper());
  EXPECT_FLOAT_EQ(GameSceneWorld::PositionOf("Family/Brumo").y, content::kit::kMinigameFloorY);
  // The extra 0.2 s carries the clock past the delay. A count of exactly one also shows that the
  // intro is not started twice.
  w.StepSeconds(Game::AGameManager::delay_long + 0.2f);
  EXPECT_EQ(KitManager::intros, 1);
}

TEST_F(MinigameSceneKit, TheBackButtonLeavesForTheMapWithoutSavingTheLevel) {
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  w.Tap("Interface/SafeArea/BackButton");
  ASSERT_TRUE(w.WaitForMap(5));
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game13));
}

TEST_F(MinigameSceneKit, PauseButtonAndBackKeyPauseAndTheirPanelResumesOrLeaves) {
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->isVisible());

  w.Tap("Interface/SafeArea/PauseButton");
  w.Step(20);
  EXPECT_TRUE(Kelto::PauseManager::IsPaused());
  EXPECT_TRUE(Panel()->isVisible());
  // Script time stands still while paused.
  w.StepSeconds(3);
  // Three seconds of steps have passed since the pause, and the intro's delay has still not run
  // out.
  EXPECT_EQ(KitManager::intros, 0);
  w.Tap("Interface/PausePanel/Body/Resume");
  w.Step(20);
  EXPECT_FALSE(Kelto::PauseManager::IsPaused());

  w.PressBack();
  w.Step(20);
  EXPECT_TRUE(Kelto::PauseManager::IsPaused());
  // The back key is a toggle: the press above paused the game, and this one resumes it without
  // touching the panel's buttons.
  w.PressBack();
  w.Step(20);
  EXPECT_FALSE(Kelto::PauseManager::IsPaused());

  // Pauses a third time to leave from the panel. Leaving must also lift the pause, or the map
  // would start with time standing still.
  w.PressBack();
  w.Step(20);
  w.Tap("Interface/PausePanel/Body/Map");
  ASSERT_TRUE(w.WaitForMap(5));
  EXPECT_FALSE(Kelto::PauseManager::IsPaused());
}

TEST_F(MinigameSceneKit, ButtonsAreLargeEnoughAndStayInsideANotchedSafeArea) {
  // Spans x from 120 to 1800 and y from 0 to 1020, with y growing upwards.
  constexpr platform::Rect kSafe{120, 0, 1920 - 240,
                                 1080 - 60};  // notch left and right, bar on top
  w.SetSafeArea(kSafe);
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  w.Step(2);
  for (const char* button : {"Interface/SafeArea/BackButton", "Interface/SafeArea/PauseButton"}) {
    SCOPED_TRACE(button);
    platform::GameObject* o = GameSceneWorld::Find(button);
    ASSERT_NE(o, nullptr);
    const auto corners = platform::RectTransform::Of(*o).GetWorldCorners();
    // Corners 0 and 2 are the lower left and upper right, so their difference is the size in
    // pixels. The least allowed is 1.2 * 108 = 129.6.
    const float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
    // 1.2 world units: 10 units span the 1080 pixels.
    EXPECT_GE(width, 1.2f * 108);
    EXPECT_GE(height, 1.2f * 108);
    EXPECT_GE(corners[0].x, kSafe.x);
    EXPECT_LE(corners[2].x, kSafe.xMax());
    EXPECT_LE(corners[2].y, kSafe.yMax());
  }
}

}  // namespace
