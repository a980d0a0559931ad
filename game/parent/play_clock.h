// PlayClock: the run's play time, for the parent page and the session length.
//
// One persistent object ("Play Clock", made by Install, kept over scene
// changes). Each frame that counts, it adds the frame's unscaled time to
// ParentRecords::AddPlaySeconds (under ParentRecords::Today()) and to
// Session::AddSeconds. A frame counts when the application is in the
// foreground (not paused by the system, focused), the game is not paused
// (the pause panel), no scene change is under way and the active scene is
// one of play: the map, the living room and the end scene, the thirteen
// levels and the hidden-object rooms. The main menu does not count: it is
// where a parent reads the page and changes the settings, and a child there
// is not playing yet; the goodbye scene does not count either.
//
// The preferences are saved once kSaveSeconds of play are unsaved, when the
// application is sent to the background and when it quits, so a kill loses
// less than kSaveSeconds of the figure.
//
// Main thread only.
#pragma once

#include <string_view>

#include "platform/object/component.h"

namespace Game::Parent {

class PlayClock : public platform::Component {
 public:
  // Less than the 30 s a kill may cost at most.
  static constexpr float kSaveSeconds = 20;

  // The clock of this run (made on first call); null without an engine.
  static PlayClock* Install();
  // Whether time in the scene of that name is play.
  static bool IsPlayScene(std::string_view scene);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Play seconds counted since the last save.
  float unsaved() const { return unsaved_; }

 private:
  void OnApplicationPause(bool paused);
  void OnQuit();
  void Save();

  float unsaved_ = 0;
};

}  // namespace Game::Parent
