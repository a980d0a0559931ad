// Dadedu, the little brother: the base model plus the actions his scenes
// play (same conventions as Brumo's).
#pragma once

#include <span>
#include <string>

#include "game/characters/brumo_family_character_model.h"

namespace Game::Characters {

class DadeduCharacterModel : public BrumoFamilyCharacterModel {
 public:
  // True while he jumps onto a roof hatch (he hangs on a moving hand).
  bool isJumping = false;

  platform::TrackEntry LookAround();
  platform::TrackEntry LookUp();
  platform::TrackEntry Cactus();
  // Also says DadeduSpeech::HoorayHooray.
  platform::TrackEntry Hooray();
  // `sound` (when not empty) plays in the FX group.
  platform::TrackEntry OpenDoor(const std::string& sound, bool high);
  platform::TrackEntry MoveObjectWithLeg(bool away);

  // Pulls a board; the wood creaks a third of the way in.
  platform::TrackEntry Stretching();
  // Hook, hang, hook again, then idle.
  void JumpOnHook();
  // Jumps up to `handPoint` and hangs on it while it moves, then gets down
  // to `endPoint`. Returns 2.
  float JumpOnRoofHatch(platform::Ref<platform::Transform> handPoint,
                        platform::Ref<platform::Transform> endPoint);
  // Follows `handPoint` in short linear steps while `isJumping`.
  void LerpToPosition(platform::Ref<platform::Transform> handPoint);
  float GoUpTheStairs(platform::Ref<platform::Transform> upStairs);
  float GoUpTheStairs(std::span<const platform::Ref<platform::Transform>> upStairsPath);
  float ClimOn(std::span<const platform::Ref<platform::Transform>> upPointPath);
  float ClimDown(std::span<const platform::Ref<platform::Transform>> upPointPath);

 private:
  platform::Ref<DadeduCharacterModel> SelfDadedu() {
    return platform::Ref<DadeduCharacterModel>(this);
  }
};

}  // namespace Game::Characters
