// HideItemByTouch: an item that fades away when tapped and stays gone: once
// hidden its collider is never enabled again, whatever `SetActive` is told.
#pragma once

#include "game/characters/sounds.h"
#include "game/minigames/framework/sound_controller.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

class HideItemByTouch : public platform::Component {
 public:
  static constexpr float fade_duration = 0.4f;

  // Default: its own renderer.
  platform::Ref<platform::SpriteRenderer> _spriteRenderer;
  Speeches::Sound _sound = Speeches::Sound::None;
  // Its own collider, taken at creation.
  platform::Ref<platform::Collider2D> _collider;
  bool _hided = false;
  SoundController _soundController;

  bool Hided() const { return _hided; }

  void Awake() override;
  void OnTouchDown() override;
  // The collider is enabled only for true and while the item is not hidden.
  void SetActive(bool v);
};

}  // namespace Game
