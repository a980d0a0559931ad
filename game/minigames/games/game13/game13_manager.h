// Game13Manager: game 13, the last level. Mother's toy is in a locked chest
// in the attic, under a pile of old newspapers; the chest's key is stuck in
// a crack of a beam. The player clears the newspapers, gives Dadedu the
// crowbar to pry the crack open, and takes the key to the chest; Brumo
// opens it, the toy is there, and the family takes it home to Mother: the
// level ends in the end scene, not on the map.
//
// Steps: `Tutorial_Intro` (two lines, then the newspapers), the newspapers
// in any order (`PrepareNewspapers`, `CheckNewspapersCompelte`),
// `Tutorial_Crowbar` (the chest is found locked; the crowbar is wanted),
// `TryGetKey` (bound to a touch of the crack), `Tutorial_Bark` (the crack
// pried open), `Tutorial_Key`, `Tutorial_Toy` and `Tutorial_End`.
//
// Every wait of this level is a tracked delayed call on unscaled time (and
// its tweens run unscaled), holding a handle on the manager, so a step that
// outlives the scene does nothing.
#pragma once

#include <functional>
#include <string>

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game13/game13_helper.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/animator.h"

namespace Game::Characters {
class BrumoCharacterModel;
class DadeduCharacterModel;
}  // namespace Game::Characters

namespace Game::Game13 {

class Game13Manager : public AGameManager {
 public:
  static inline const std::string SORTING_LAYER_FOREGROUND = "Foreground";
  // The bark's animator: a wiggle of the key, then the crack pried open.
  static inline const std::string BARK_TRY_TRIGGERNAME = "TryGetKey";
  static inline const std::string BARK_OPEN_BOOLNAME = "Open";
  static inline const std::string CHEST_OPEN_BOOLNAME = "Open";
  // The dropped crowbar's fall to the floor, and the key fading in the lock.
  static constexpr float crowbar_drop_duration = 0.2f;
  static constexpr float key_fade_duration = 0.8f;

  // The crack in the beam where the key is stuck; its touch runs TryGetKey.
  platform::Ref<MouseEventHandler> _kyeLocation;
  platform::Ref<platform::Animator> _barkAnimator;
  platform::Ref<platform::Animator> _chestAnimator;
  platform::Ref<platform::Transform> _nearChestPoint;
  platform::Ref<platform::Transform> _crowbarEndPoint;
  platform::Ref<platform::Transform> _chestPoint;
  platform::Ref<CloudHint> _cloudHintNewspaper;
  platform::Ref<CloudHint> _cloudHintIron;
  platform::Ref<CloudHint> _cloudHintKey;
  platform::Ref<platform::GameObject> _bannerObject;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game13Helper> GameHelper() const { return GameHelperAs<Game13Helper>(); }

  void Tutorial_Intro() override;
  void PrepareNewspapers();
  void CheckNewspapersCompelte();
  void Tutorial_Crowbar();
  // Bound to the crack's touch: the key wiggles; Brumo, when silent, says
  // it is stuck.
  void TryGetKey();
  void Tutorial_Bark();
  void Tutorial_Key();
  void Tutorial_Toy();
  void Tutorial_End() override;

 private:
  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;
  platform::Ref<SimpleDragController> Crowbar() const;
  platform::Ref<SimpleDragController> Key() const;
  // `then` after `delay` unscaled seconds, while the manager and both
  // characters live.
  void After(float delay, std::function<void(Game13Manager&)> then);
  void OnCrowbarPlaced();
  void OnKeyPlaced();
  void OpenChest();

  // The crowbar step starts once, at the last newspaper.
  bool _newspapersCleared = false;
};

}  // namespace Game::Game13
