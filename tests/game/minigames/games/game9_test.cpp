// Game 9, the roof hatch: the real scene played through screen input.
#include <gtest/gtest.h>

#include "game/minigames/framework/a_game_manager.h"
#include "game/progress/game_progress.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;

constexpr const char* kRollingLadder = "Props/RollingLadder";
constexpr const char* kRollingLadderPlace = "Props/RollingLadderPlace";
constexpr const char* kCord = "Props/RoofHatch/Lid/Cord";

constexpr float kUntilLadder =
    AGameManager::delay_long + GameSceneWorld::kLineSeconds + AGameManager::delay_short + 1;

}  // namespace

void PlayGame9ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
  w.DragObject(kRollingLadder, kRollingLadderPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kCord, 20));
  w.TapObject(kCord);
}

namespace {

TEST(Game9Test, Smoke) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9));
  PlayGame9ByInput(w);
  EXPECT_TRUE(w.WaitForMap(30));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game9));
}

}  // namespace
}  // namespace testing_support
