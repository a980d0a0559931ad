// --autoplay: the story played by nobody.
//
// Every scene carries an idle child forward by itself (helper items act
// after their tips, the map starts the next level, the introduction and the
// end scene run their scripts, a static hidden-object room ends by its
// clock) except where a scene waits for a button: the autoplayer presses
// the menu's play button, then, once the story has come back to the map
// after its end scene and the map has opened its hidden-object panel, the
// first room's card, and the room's map button when its result shows. It
// records the scenes it passes through, the voice lines spoken in each
// level, and asks the engine to quit back on the map.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/scene/scene.h"

namespace Game {
class MainMenuManger;
}
namespace Kelto {
class CloseButton;
}
namespace platform {
class Button;
}

namespace app {

class Autoplay {
 public:
  explicit Autoplay(platform::Engine& engine);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // One visit of a level scene.
  struct Level {
    std::string scene;
    bool real = false;  // a mini-game with its manager
    int lines = 0;      // voice lines started while it was active
  };

  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::vector<Level>& levels() const { return levels_; }
  bool finished() const { return finished_; }
  // One line: the outcome, the levels completed, each level with its lines,
  // the hidden-object room's stars, the pace, and the scenes passed.
  std::string Summary() const;

 private:
  // Where the story stands after its end scene.
  enum class After { Story, Panel, Room, Done };

  void OnFrame();
  void OnSceneEntered(platform::Scene& scene);
  bool Looked(bool present);
  static Game::MainMenuManger* Menu(platform::Scene& scene);
  static Kelto::CloseButton* RateMeClose(platform::Scene& scene);
  static platform::Button* RoomCard(platform::Scene& scene);
  static platform::Button* ResultMapButton();

  platform::Engine& engine_;
  platform::Engine::HandlerId handler_;
  std::vector<std::string> scenes_;
  std::vector<Level> levels_;
  After after_ = After::Story;
  int room_stars_ = -1;
  double looking_since_ = -1;
  bool pressed_ = false;
  std::chrono::steady_clock::time_point wall_start_;
  bool finished_ = false;
};

}  // namespace app
