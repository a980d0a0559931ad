// Brumo, the hero: the base model plus the actions his scenes play. The
// one-pass actions return their track entry and end their own track when
// the animation completes.
#pragma once

#include <span>

#include "game/characters/brumo_family_character_model.h"

namespace Game::Characters {

class BrumoCharacterModel : public BrumoFamilyCharacterModel {
 public:
  platform::TrackEntry LookAround();
  platform::TrackEntry LookUpUHands();
  platform::TrackEntry LookHook();
  platform::TrackEntry Stretch();
  platform::TrackEntry ReachOut();
  // A jump for joy on the spot.
  platform::TrackEntry Jump();
  platform::TrackEntry HoldCapacity();
  platform::TrackEntry OpenLock();
  platform::TrackEntry OpenChestLock();
  // Looped; ends only when the caller ends the body track.
  platform::TrackEntry HoldBackCapacity();

  // A jump along a curve through the points over the jump animation's
  // length, facing where he goes; idle on landing. Returns the duration.
  float Jump(platform::Vec3 target);
  float Jump(std::span<const platform::Vec3> path);
  // Returns twice the feeding animation's length.
  float SieveFood();
  // Swaps what the hands hold, followers included, and rebinds each
  // follower to the bone of the hand it is now in.
  void SwitchHandsObject();
};

}  // namespace Game::Characters
