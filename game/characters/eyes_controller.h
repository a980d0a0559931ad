// EyesController: drives a character's pupils from the skeleton's per-frame
// bone-constraint hook.
//
// Each eye is a scene object with a BoneHandle bound to its eye bone (the
// `_eyeUtilityBones`, collected when enabled). In follow mode the animation
// places the pupils and the objects ride on the bones; in override mode
// (`SetBonesControl(true)`) this component moves the objects every frame
// towards `_eyesTarget`, at most `_radius` from their rest positions, and
// the handles put the bones there.
//
// The controller belongs to the nearest SkeletonAnimation in its parents
// unless `skeletonAnimation` is set; it listens to that skeleton only while
// enabled.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/skeleton/bone_handle.h"
#include "platform/skeleton/skeleton_animation.h"

namespace Game::Characters {

class EyesController : public platform::Component {
 public:
  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  platform::Ref<platform::Transform> _eyesTarget;
  std::vector<platform::Ref<platform::Transform>> _eyes;
  float _radius = 0.1f;
  bool _controlEyes = false;
  platform::Vec3 _centerPoint{0.1325f, 0.0067f, 0};

  static constexpr float _speed = 10;

  // Override mode for every eye bone (true) or follow mode (false); nothing
  // when the mode is already `value`.
  void SetBonesControl(bool value);

  platform::Ref<platform::Transform> EyesTarget() const { return _eyesTarget; }
  bool ControlEyes() const { return _controlEyes; }
  float Speed() const { return _speed; }
  const std::vector<platform::Vec3>& origins() const { return _origins; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<platform::Vec3> _origins;
  std::vector<platform::Ref<platform::BoneHandle>> _eyeUtilityBones;

 private:
  void OnBoneConstraints(platform::SkeletonAnimation& skeleton);

  // The skeleton listened to while enabled.
  platform::Ref<platform::SkeletonAnimation> bound_;
};

}  // namespace Game::Characters
