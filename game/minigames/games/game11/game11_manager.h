// Game11Manager: game 11, the dark room and the mirror. The room is dark: a
// blanket hangs over a tall mirror whose glass is dirty. The player taps
// the blanket, which falls; brings Brumo the duster, and he wipes the glass
// so that it throws the light into the room; then opens the door.
//
// Steps: `Tutorial_Intro` (Brumo's line on the dark; when it ends the
// blanket's stage: the blanket touchable, its hint counting, the mirror's
// bubble), `Tutorial_Duster` (bound to the fall's last frame: the duster's
// stage), `DusterPlaced` (the wipe: the dirt and the dark fade, the rays
// come), `Tutorial_Door` and `Tutorial_Joy` (bound to the door's opening,
// then the map).
//
// Waits are tracked delayed calls on scaled time holding a handle on the
// manager, so a step that outlives the scene does nothing.
#pragma once

#include <functional>
#include <vector>

#include "game/characters/brumo_character_model.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game11/game11_helper.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Game11 {

class Game11Manager : public AGameManager {
 public:
  // Seconds of the wipe's fades, and how long after the stretch starts they begin.
  static constexpr float clean_duration = 0.8f;
  static constexpr float clean_delay = 0.4f;
  // What Brumo's taking of the duster lasts.
  static constexpr float take_duration = 0.6f;

  platform::Ref<platform::SpriteRenderer> _mirrorDirt;
  platform::Ref<platform::SpriteRenderer> _roomDark;
  std::vector<platform::Ref<platform::SpriteRenderer>> _fromMirrorRays;
  platform::Ref<CloudHint> _cloudHintMirror;
  platform::Ref<CloudHint> _cloudHintDustCleaner;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game11Helper> GameHelper() const { return GameHelperAs<Game11Helper>(); }

  void Tutorial_Intro() override;
  // Bound to the blanket's fall having ended.
  void Tutorial_Duster();
  // The duster's drop: Brumo takes it and wipes the glass.
  void DusterPlaced();
  void Tutorial_Door();
  // Bound to the door's opening; once only.
  void Tutorial_Joy();

 private:
  Characters::BrumoCharacterModel* Brumo() const;
  platform::Ref<SimpleDragController> Duster() const;
  // `then` after `delay` seconds, while the manager and Brumo live.
  void After(float delay, std::function<void(Game11Manager&)> then);
  void ActiveBlanket();
  void CleanMirror();
};

}  // namespace Game::Game11
