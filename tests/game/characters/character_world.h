// A world for the family's characters: the engine headless with the build's
// resources mounted (the skeleton data), the audio module fresh on the null
// mixer, and silent voice clips of given lengths registered as
// language-neutral sounds and loaded by localization.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/kit/family.h"
#include "platform/skeleton/skeleton_animation.h"
#include "tests/common/world.h"

namespace testing_support {

class CharacterWorld : public World {
 public:
  // Name and length in seconds of each neutral clip.
  using Clips = std::vector<std::pair<std::string, float>>;
  static Clips DefaultClips();

  explicit CharacterWorld(Clips clips = DefaultClips());
  ~CharacterWorld();

  content::kit::FamilyCharacter Make(content::kit::FamilyMember member,
                                     platform::Vec3 position = {0, -3, 0});

  // The animation playing on a track of `model`'s skeleton ("" when none).
  template <class Model>
  static std::string Current(Model& model, int track) {
    return model.skeletonAnimation->state().GetCurrent(track).animationName();
  }
};

}  // namespace testing_support
