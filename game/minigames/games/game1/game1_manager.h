// Game1Manager: game 1, the gate to the attic. The gate is locked and its
// padlock hangs too high. The player brings the bucket under the gate,
// Brumo climbs onto it but still cannot reach; the player brings him the
// stick, then taps the padlock, which Brumo knocks open. Dadedu carries the
// bucket out of the way and goes through.
//
// Stages, each a step with numbered sub-steps (`step`, from 1): the intro
// (`Step_Intro`, started by `Tutorial_Intro`), the bucket (`Step_Bucket`),
// the stick (`Step_Stick`), the padlock (`Step_OpenGates`) and the end
// (`Step_End`, which closes with the base `Tutorial_End`: the map). A stage
// begins when the previous one's object is placed or opened.
//
// Waits are tracked delayed calls on scaled time unless marked unscaled;
// every wait, line end and animation end holds a handle on the manager, so
// a step that outlives the scene does nothing.
#pragma once

#include <functional>
#include <string>

#include "audio/playing_sound.h"
#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game1/bucket_controller.h"
#include "game/minigames/games/game1/game1_helper.h"
#include "game/minigames/games/game1/gates_lock_controller.h"
#include "game/minigames/games/game1/stick_controller.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/skeleton/animation_state.h"

namespace Game::Game1 {

class Game1Manager : public AGameManager {
 public:
  // Sorting layers of the bucket: in front of Brumo while he stands on it,
  // among the interactive things once Dadedu carries it.
  static inline const std::string bucket_under_brumo_layer = "foreground";
  static inline const std::string bucket_carried_layer = "Interactive";
  // How long Dadedu keeps his eyes on the bucket when it is wanted (unscaled).
  static constexpr float look_at_bucket_duration = delay_doublelong;
  // Where Dadedu stands to put the bucket down, from `_leftBucketPoint`.
  static constexpr float bucket_put_down_dx = 0.8f;
  static constexpr float bucket_put_down_dy = -0.8f;
  static constexpr float bucket_put_down_duration = 0.4f;

  platform::Ref<BucketController> _bucketController;
  platform::Ref<StickController> _stickController;
  platform::Ref<GatesLockController> _gatesLockController;
  // On the bucket under the gate, beside it on the right, further right, and
  // where the bucket ends up left of the gate.
  platform::Ref<platform::Transform> _upBucketPoint;
  platform::Ref<platform::Transform> _rightBucketPoint;
  platform::Ref<platform::Transform> _rightBucketNearPoint;
  platform::Ref<platform::Transform> _leftBucketPoint;
  // Below the gate, left of it, and the padlock the eyes look at.
  platform::Ref<platform::Transform> _gatesDownPosition;
  platform::Ref<platform::Transform> _gatesLeftPosition;
  platform::Ref<platform::Transform> _gatesLockLookPosition;
  platform::Ref<platform::Transform> _brumoDefautPosition;
  platform::Ref<CloudHint> _bucketCloudHint;
  platform::Ref<CloudHint> _StickCloudHint;
  platform::Ref<CloudHint> _StickCloudLock;

  platform::Ref<Game1Helper> GameHelper() const { return GameHelperAs<Game1Helper>(); }

  void Tutorial_Intro() override;

  void Step_Intro(int step);
  void Step_Bucket(int step);
  void Step_Stick(int step);
  void Step_OpenGates();
  void Step_End(int step);

 private:
  using Step = void (Game1Manager::*)(int);

  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;

  // `step`(`next`) after `delay` seconds.
  void After(float delay, Step step, int next, bool unscaled = false);
  // `then` after `delay` seconds, while the manager and both characters live.
  void After(float delay, std::function<void(Game1Manager&)> then);
  // `step`(`next`) when the line ends.
  void WhenLineEnds(Kelto::Audio::PlayingSound line, Step step, int next);
  // `then` once, when the animation is done (see track_completion.h; the
  // same guard).
  void WhenCompletes(platform::TrackEntry entry, std::function<void(Game1Manager&)> then);
};

}  // namespace Game::Game1
