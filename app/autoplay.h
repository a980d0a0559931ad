// --autoplay: the story played by nobody.
//
// Every scene carries an idle child forward by itself (helper items act
// after their tips, the map starts the next level, the introduction and the
// end scene run their scripts) except the main menu, which waits for a play
// button: the autoplayer presses it after a short pause. It records the
// scenes it passes through and asks the engine to quit once the story has
// come back to the map after its end scene.
#pragma once

#include <string>
#include <vector>

#include "platform/loop/engine.h"

namespace app {

class Autoplay {
 public:
  explicit Autoplay(platform::Engine& engine);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  const std::vector<std::string>& scenes() const { return scenes_; }
  bool finished() const { return finished_; }
  // One line: scenes passed, levels completed, whether the end was reached.
  std::string Summary() const;

 private:
  void OnFrame();

  platform::Engine& engine_;
  platform::Engine::HandlerId handler_;
  std::vector<std::string> scenes_;
  // Levels played: real games, and stand-ins (which never count as played games).
  int real_levels_ = 0;
  int stand_in_levels_ = 0;
  double menu_since_ = -1;
  bool seen_end_ = false;
  bool finished_ = false;
};

}  // namespace app
