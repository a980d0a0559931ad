// GatesLockController: the padlock high on the attic gate of game 1. Once
// the script makes it active, one tap (or the hint acting for the player)
// opens it, and only once: Brumo, up on the bucket with the stick, jumps
// and knocks the padlock open; a moment later he lets the stick go, the
// gate swings open and then fades away.
//
// `OpenLock`, in order: `Touched`; 0.2 s later (unscaled) Brumo jumps; when
// the jump ends the padlock hangs open (a turn of `open_angle` about z, at
// once); 1.2 s later (unscaled) Brumo's eyes come home, the stick in his
// left hand fades and he drops it, the gate opens and `LockOpened` is
// raised; after the gate's turn the gate fades out.
//
// Every pending step holds a handle on the lock and checks it, so nothing
// runs once the scene is gone.
#pragma once

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/interaction/fade_things.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/physics2d/collider2d.h"

namespace Game::Game1 {

class GatesLockController : public platform::Component {
 public:
  static constexpr float jump_delay = 0.2f;
  static constexpr float open_delay = 1.2f;
  static constexpr float open_angle = -80;
  static constexpr float stick_fade_duration = 0.5f;

  platform::Event<> Touched;
  platform::Event<> LockOpened;
  // Taps open the lock only while set.
  bool IsActive = false;
  platform::Ref<Characters::BrumoCharactersManager> _characters;
  platform::Ref<FadeThings> _gatesFadeController;
  platform::Ref<OpenThingByTouch> _gatesController;

  void Awake() override;
  void OnTouchDown() override;

  // `IsActive` together with the padlock's collider, so that an inactive
  // lock takes no touches at all.
  void SetActive(bool v);
  // The hint's action for an idle player: the same as a tap.
  void DoInstadePlayer();
  void OpenLock();

 private:
  // A tap or the hint: clears `IsActive` and opens, once.
  void TryOpen();
  void OnBrumoJumped();
  void OpenGates();

  platform::Ref<platform::Collider2D> _collider;
};

}  // namespace Game::Game1
