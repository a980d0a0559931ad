// The end of a session a parent set (ParentRecords::SessionMinutes).
//
// Nothing is cut short: once Session::Reached(), the level under way (a
// mini-game, a hidden-object room, the living room) plays to its end as
// usual, and the goodbye scene takes over at the next change of scene:
//
// - SessionEndOffer, asked first at every scene change while the screen is
//   black, redirects a change towards a scene of play (PlayClock::IsPlayScene:
//   the map a level returns to, a level the map starts, a room the panel
//   opens, the map the menu's play buttons open) to "Goodbye", after saving
//   the preferences, so the progress the level just wrote is kept whatever
//   happens next. The menu and the goodbye scene stay reachable.
// - SessionEnd, a persistent watcher, takes a child who sits on the map (its
//   autorun stopped, MapController), or on a hidden-object room's result
//   kResultSeconds after it came up, to the goodbye scene once no voice line
//   is playing, saving first.
//
// Session lives in memory, so a new run plays again; so does a session a
// parent extended (Session::Extend) from the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/playing_sound.h"
#include "platform/object/component.h"
#include "scenes/scene_offer.h"

namespace Game::Parent {

class SessionEndOffer : public Kelto::SceneManagement::ISceneOffer {
 public:
  // Above every other offer: no rating dialogue or advertisement on the way
  // to the goodbye.
  static constexpr int32_t kPriority = 1000;

  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int32_t priority() override { return kPriority; }
  Kelto::SceneManagement::OfferReply TryShow(const std::string& current_scene,
                                             const std::string& target_scene) override;
  std::vector<std::string> ScenesList() override { return {}; }
  std::string OfferScene() override;
};

class SessionEnd : public platform::Component {
 public:
  // Time to see a room's result and its stars before the goodbye.
  static constexpr float kResultSeconds = 5;

  // The watcher of this run (made on first call); null without an engine.
  static SessionEnd* Install();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Heard(int group, Kelto::Audio::PlayingSound sound);
  bool VoicePlaying();
  // The scene is at rest: nothing under way that the goodbye would cut.
  bool AtRest();

  std::vector<Kelto::Audio::PlayingSound> voices_;
  // Unscaled time the current room's result came up; negative: not yet.
  double result_since_ = -1;
};

// Marks the offer for the loader's registry and installs the clock and the
// watcher once the first scene is up. Called once at start-up.
void RegisterSessionEnd();

}  // namespace Game::Parent
