// The family's characters as scene pieces: a skeleton from the shared data
// ("Skeletons/<name>", see game/characters/character_skeletons.h), drawn by
// a SkeletonView, with its model component and eyes set up:
//
//   <Name>              SkeletonAnimation, SkeletonView, the model
//     Face              follows the "head" bone and the flip; CharacterEyesController
//       EyeL, EyeR      BoneHandles of the pupil bones "EyeL" / "EyeR"
//       EyesAnchor      at the head's centre
//         EyesTarget    the point the eyes aim at (home: the anchor)
//
// The character stands with its feet at `position`, facing left, idling.
// With missing skeleton data it is built without a skeleton (the loader
// has logged why) and `model` is still set.
#pragma once

#include <string_view>

#include "game/characters/brumo_family_character_model.h"
#include "game/characters/character_eyes_controller.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

namespace content::kit {

class SkeletonView;

enum class FamilyMember { Brumo, Dadedu, Mother, Grandmother };

std::string_view NameOf(FamilyMember member);

struct FamilyCharacter {
  platform::GameObject* root = nullptr;
  Game::Characters::BrumoFamilyCharacterModel* model = nullptr;
  Game::Characters::CharacterEyesController* eyes = nullptr;
  platform::Transform* eyesTarget = nullptr;
  SkeletonView* view = nullptr;
};

// Under `parent` (null: the active scene's root). `sortingOrder` is the
// first order of its pieces on the "Character" layer (give each character
// its own hundred).
FamilyCharacter MakeFamilyCharacter(FamilyMember member, platform::Vec3 position,
                                    platform::Transform* parent = nullptr, int sortingOrder = 0);

}  // namespace content::kit
