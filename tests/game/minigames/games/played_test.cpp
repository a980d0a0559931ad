// Each level played by a child's input only, from the real map to the
// real map (the last level to the end scene): taps and drags at the props' on-screen positions, and
// the level recorded as completed.
#include <gtest/gtest.h>

#include <string>

#include "game/progress/game_progress.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace {

using Game::Scenes;
using testing_support::GameSceneWorld;

struct PlayedCase {
  Scenes level;
  void (*play)(GameSceneWorld&);
  // Game time from the last input to the level's end (the map; the end scene
  // after the last level): the closing script and the fade.
  float endSeconds;
};
// Failures and test lists name the level, not the case's bytes (a pointer).
void PrintTo(const PlayedCase& c, std::ostream* os) {
  *os << Game::ToString(c.level);
}

constexpr PlayedCase kGames[] = {
    {Scenes::Game1, testing_support::PlayGame1ByInput, 40},
    {Scenes::Game2, testing_support::PlayGame2ByInput, 40},
    {Scenes::Game3, testing_support::PlayGame3ByInput, 20},
    {Scenes::Game4, testing_support::PlayGame4ByInput, 30},
    {Scenes::Game5, testing_support::PlayGame5ByInput, 40},
    {Scenes::Game6, testing_support::PlayGame6ByInput, 40},
    {Scenes::Game7, testing_support::PlayGame7ByInput, 30},
    {Scenes::Game8, testing_support::PlayGame8ByInput, 30},
    {Scenes::Game9, testing_support::PlayGame9ByInput, 40},
    {Scenes::Game10, testing_support::PlayGame10ByInput, 40},
    {Scenes::Game11, testing_support::PlayGame11ByInput, 40},
    {Scenes::Game12, testing_support::PlayGame12ByInput, 40},
    {Scenes::Game13, testing_support::PlayGame13ByInput, 40},
};

class PlayedByAChild : public testing::TestWithParam<PlayedCase> {};

TEST_P(PlayedByAChild, FromTheMapToItsEndWithTheLevelSaved) {
  const PlayedCase& c = GetParam();
  GameSceneWorld w;
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  ASSERT_TRUE(w.StartLevel(c.level));
  EXPECT_FALSE(Game::GameProgress::IsCompleted(c.level));
  c.play(w);
  const Scenes end = c.level == Scenes::Game13 ? Scenes::LivingRoomEnd : Scenes::Map;
  ASSERT_TRUE(w.WaitForScene(end, c.endSeconds));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(c.level));
}

INSTANTIATE_TEST_SUITE_P(Games, PlayedByAChild, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<PlayedCase>& info) {
                           return std::string(Game::ToString(info.param.level));
                         });

}  // namespace
