// NewspaperController: one of game 13's newspapers piled over the chest and
// the crowbar. A touch clears it for good: the collider goes off, the paper
// rustles, slides towards x = 2 and fades out, and only then are the
// listeners told, so a listener already sees it as cleared.
#pragma once

#include "game/characters/sounds.h"
#include "game/minigames/framework/sound_controller.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Game13 {

class NewspaperController : public MouseEventHandler {
 public:
  // Where the paper slides (world x) and for how long it slides and fades.
  static constexpr float move_x = 2;
  static constexpr float move_duration = 1.4f;

  Speeches::Sound _sound = Speeches::Sound::NewspaperMoving;
  // Default: the renderer on its own object.
  platform::Ref<platform::SpriteRenderer> _spriteRenderer;
  SoundController _soundController;

  void Awake() override;
  // Also what the newspaper's helper item calls when it acts for the
  // player; a paper already cleared ignores it.
  void OnTouchDown() override;
};

}  // namespace Game::Game13
