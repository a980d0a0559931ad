// The mini-game framework: what the thirteen mini-game scenes share.
//
// Folder face (game/minigames/framework/):
//   a_game_manager.h          this file: the base of every scene manager
//   a_game_helper.h, a_helper_item.h, player_activity.h   hints for an idle player
//   cloud_hint.h, game3_cloud_hint.h                     thought bubbles
//   sound_controller.h, background_sound.h, scene_background_music.h   sounds
//   animation_trigger.h       a hook on the last frame of an animator clip
//   track_completion.h        waiting for a character's action to be done
// Depends on game/characters, game/progress (the record), game/helpers
// (QDOVirtual), the game's scene loader and the framework's audio.
//
// A scene's life: on creation the manager finds its characters; 1.2 s after
// its first frame `Tutorial_Intro()` runs (a tweening delayed call on
// unscaled time that QDOVirtual does not track, bound to the manager so it
// does nothing once the scene is gone). The script chains its steps with
// QDOVirtual delayed calls; `Tutorial_End()` records the level and returns to
// the map. Destroying the manager kills every pending QDOVirtual call, so no
// step of a left scene runs in the next one.
#pragma once

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/a_game_helper.h"
#include "game/scenes.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/tween/tween.h"

namespace Game {

class AGameManager : public platform::Component {
 public:
  static constexpr float delay_mini = 0.2f;
  static constexpr float delay_short = 0.4f;
  static constexpr float delay_middle = 0.8f;
  static constexpr float delay_long = 1.2f;
  static constexpr float delay_doublelong = 2.8f;

  platform::Ref<::Game::AGameHelper> _gameHelper;
  // Default: the one on the manager's own object.
  platform::Ref<::Game::Characters::BrumoCharactersManager> _characters;

  platform::Ref<::Game::AGameHelper> AGameHelper() const { return _gameHelper; }
  void AGameHelper(platform::Ref<::Game::AGameHelper> helper) { _gameHelper = helper; }
  platform::Ref<::Game::Characters::BrumoCharactersManager> Characters() const {
    return _characters;
  }
  void Characters(platform::Ref<::Game::Characters::BrumoCharactersManager> characters) {
    _characters = characters;
  }
  // The helper as a game's own helper type; empty when it is another type.
  template <class Helper>
  platform::Ref<Helper> GameHelperAs() const {
    return _gameHelper.template As<Helper>();
  }

  // Overrides call the base first.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The first step of the script; nothing in the base.
  virtual void Tutorial_Intro() {}
  // Records the level and switches to the map. A game's closing sequence
  // overrides it and ends with the base.
  virtual void Tutorial_End();

  // The last level: record it and switch to the end scene.
  void LastLeveComplete();
  // Record the level and switch to `scene`.
  void LevelComplete(Scenes scene);
  // Brumo says a joy line now, Dadedu "hooray" 0.2 s later; the time left of
  // Brumo's line (0 without Brumo).
  float CharactersJoy();

 private:
  platform::Tween _introCall;
};

}  // namespace Game
