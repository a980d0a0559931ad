// A world for the real mini-game scenes: the build's own scenes and templates
// (content::RegisterBuildScenes) started from "InitScene" and settled on the
// menu, silent clips of known lengths for every line the games say and every
// effect they play, and a record of the voice lines as they start.
//
// A level is played the way a child plays it: taps and drags injected
// through the input system at the on-screen positions of the scene's props.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/characters/brumo_family_character_model.h"
#include "game/scenes.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "tests/game/living_room/story_world.h"

namespace testing_support {

class GameSceneWorld : public StoryWorld {
 public:
  // Every voice line is kLineSeconds long; effects have their own lengths.
  static constexpr float kLineSeconds = 1.0f;
  static Clips GameClips();

  explicit GameSceneWorld(std::function<void()> before_start = {}, Clips clips = GameClips());
  ~GameSceneWorld();

  // Sets the game mode as the menu's play buttons do, then switches to
  // `level` through the game's loader and steps until it is settled.
  bool StartLevel(Game::Scenes level, int gameMode = 1);
  // Steps until the map is active and settled; false after `max_seconds`.
  bool WaitForMap(float max_seconds);

  // Objects are named by their path from a root of the active scene
  // ("Props/Bucket"); a missing one fails the test. Taps and drags start at
  // the centre of the object's collider (its origin without one).
  static platform::Vec3 PositionOf(const std::string& path);
  // The object itself; a missing one throws, which fails the test.
  static platform::GameObject& Object(const std::string& path);
  // The character model at `path` ("Family/Brumo"), the length of one of its
  // animations, and its walk from `from` through the spots at its pace.
  static Game::Characters::BrumoFamilyCharacterModel& Model(const std::string& path);
  static float AnimationSeconds(const std::string& character, const std::string& animation);
  static float WalkSeconds(const std::string& character, platform::Vec3 from,
                           std::initializer_list<const char*> spots);
  // Whether the object at `path` has an enabled 2D collider on an active object.
  static bool Touchable(const std::string& path);
  // Steps until the object at `path` is touchable; false after `max_seconds`.
  bool WaitUntilTouchable(const std::string& path, float max_seconds);

  // A tap on the object's on-screen position.
  void TapObject(const std::string& path);
  // A finger put down on `from`'s position and slid to `to`'s (or to a world
  // point), held there a moment and lifted, over about half a second.
  void DragObject(const std::string& from, const std::string& to);
  void DragObjectTo(const std::string& from, platform::Vec3 to);

  // Voice lines started (clip names, in order) since the world was made or
  // the record was cleared; a line started twice is recorded twice.
  const std::vector<std::string>& spoken() const { return spoken_; }
  void ClearSpoken() { spoken_.clear(); }

 private:
  std::vector<std::string> spoken_;
};

// A child's play of each game, from the settled scene to the level's last
// input (the scene then ends by itself, game 13 in the end scene, the others
// on the map): defined with each game's tests.
void PlayGame1ByInput(GameSceneWorld& w);
void PlayGame2ByInput(GameSceneWorld& w);
void PlayGame3ByInput(GameSceneWorld& w);
void PlayGame4ByInput(GameSceneWorld& w);
void PlayGame5ByInput(GameSceneWorld& w);
void PlayGame6ByInput(GameSceneWorld& w);
void PlayGame7ByInput(GameSceneWorld& w);
void PlayGame8ByInput(GameSceneWorld& w);
void PlayGame9ByInput(GameSceneWorld& w);
void PlayGame10ByInput(GameSceneWorld& w);
void PlayGame11ByInput(GameSceneWorld& w);
void PlayGame12ByInput(GameSceneWorld& w);
void PlayGame13ByInput(GameSceneWorld& w);

}  // namespace testing_support
