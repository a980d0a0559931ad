// A mini-game world for the touch and drag pieces: "Game1" is a main camera
// (orthographic, size 5, at z -10) plus what the test's builder adds, and it
// is active with the fade cleared once the constructor returns. Objects are
// built dormant, so fields set by the builder are seen by the creation hooks.
#pragma once

#include <functional>
#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "tests/game/minigames/framework/minigame_world.h"

namespace testing_support {

class InteractionWorld : public MinigameWorld {
 public:
  explicit InteractionWorld(std::function<void(platform::Scene&)> build);

  // A root object of the active scene; fails the test when missing.
  platform::GameObject& Find(const std::string& name);
  template <class T>
  T& Get(const std::string& name) {
    return *Find(name).GetComponent<T>();
  }

  // A finger down on `from`, moved to `to` in `frames` frames, held there for
  // `hold` more frames, then lifted.
  void Drag(platform::Vec3 from, platform::Vec3 to, int frames, int hold);
  void Down(platform::Vec3 at);
  void MoveTo(platform::Vec3 to, int frames);
  void Up();

 private:
  platform::Vec2 finger_;
};

}  // namespace testing_support
