// The show and hide animation of the service windows: the window's animator
// runs the states (on unscaled time, so windows animate while the game is
// paused) and this component turns the current state into the fade of the
// window's canvas group and the scale of its body.
#pragma once

#include <memory>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace content::kit {

class WindowPop : public platform::Component {
 public:
  static constexpr float kDuration = 0.25f;
  // The body's scale when hidden.
  static constexpr float kHiddenScale = 0.6f;

  // The controller the animator needs: triggers "Show" and "Hide", states
  // "Hidden" (default), "Showing", "Shown", "Hiding".
  static std::shared_ptr<const platform::AnimatorController> Controller();

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::CanvasGroup> group;
  platform::Ref<platform::RectTransform> body;

  void LateUpdate() override;
};

}  // namespace content::kit
