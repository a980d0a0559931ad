// Game12Manager: game 12, the spider's web. The room is dark and a web with
// a little spider hangs across the way to the door: the player switches the
// lamp on, Dadedu is scared, Brumo is not; the player brings the brush,
// Brumo sweeps the web away, and the player opens the door.
//
// Steps: `Tutorial_Intro` (the switch's bubble and hint), `Tutorial_Afraid`
// (the switch's touch: light, Dadedu's fear, Brumo's answer and the brush's
// stage), the brush placed (Brumo takes it), `Tutorial_Dust` (the sweep),
// `Tutorial_Door` (the door becomes touchable), `Tutorial_Joy` (the door's
// touch: joy) and `Tutorial_End` (the banner goes, the map).
//
// Waits are tracked delayed calls on scaled time holding a handle on the
// manager, so a step that outlives the scene does nothing.
#pragma once

#include <functional>

#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game12/game12_helper.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Game12 {

class Game12Manager : public AGameManager {
 public:
  static constexpr float darkness_fade = 0.4f;
  static constexpr float web_fade = 0.8f;

  // Hidden until the lamp is switched on.
  platform::Ref<platform::Transform> _lampLight;
  platform::Ref<platform::SpriteRenderer> _darkness;
  platform::Ref<platform::SpriteRenderer> _spiderweb;
  platform::Ref<platform::Transform> _spider;
  platform::Ref<CloudHint> _cloudHintSwitch;
  platform::Ref<CloudHint> _cloudHintBrush;
  platform::Ref<platform::GameObject> _bannerObject;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game12Helper> GameHelper() const { return GameHelperAs<Game12Helper>(); }

  void Tutorial_Intro() override;
  // Bound to the lamp switch's touch (and so to its helper acting for the
  // player); does nothing while the switch is off.
  void Tutorial_Afraid();
  void Tutorial_Dust();
  void Tutorial_Door();
  // Bound to the door's touch; does nothing while the door is off.
  void Tutorial_Joy();
  void Tutorial_End() override;

 private:
  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;
  platform::Ref<MouseEventHandler> Switch() const;
  // `then` after `delay` seconds, while the manager and both characters live.
  void After(float delay, std::function<void(Game12Manager&)> then);
  void ActiveBrush();
  void OnBrushPlaced();

  bool _brushPlaced = false;
};

}  // namespace Game::Game12
