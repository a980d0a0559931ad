// Alpha and input switches for a whole subtree.
//
// Groups compose down the hierarchy: alphas multiply, and interactable /
// blocksRaycasts are false when any group on the way up says false. A group
// with ignoreParentGroups ends the walk. Disabled groups have no effect.
#pragma once

#include "platform/object/component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void alpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void blocksRaycasts(bool v);
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void ignoreParentGroups(bool v);

  // Composed values for an object (1 / true when no group is on the way).
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  // The canvases keep each graphic's AllowsRaycasts answer: these and the
  // raycast setters above tell them when it may have changed.
  void OnEnable() final;
  void OnDisable() final;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace platform
