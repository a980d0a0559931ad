/*
 * Supplies the state machine of a service window and turns its current state into alpha, tap
 * blocking and body scale each frame. The states carry only timing; LateUpdate computes the looks.
 */
#include "content/kit/window_pop.h"

#include "platform/base/math.h"
#include "platform/object/transform.h"

namespace content::kit {
namespace {

// Overshoots a little before settling: a soft pop.
float OutBack(float t) {
  // Starts at 0 and ends at 1, passing above 1 on the way: at t = 0.5 it gives 1 - 0.3 + 0.35 =
  // 1.05, so the body's scale is 0.6 + 0.4 * 1.05 = 1.02.
  constexpr float c = 1.4f;
  const float u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> WindowPop::Controller() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("ServiceWindow");
    c->AddTrigger("Show");
    c->AddTrigger("Hide");
    c->AddState("Hidden", 1, true);
    c->AddState("Showing", kDuration);
    c->AddState("Shown", 1, true);
    c->AddState("Hiding", kDuration);
    c->AddTransition("", "Showing").Trigger("Show");
    c->AddTransition("", "Hiding").Trigger("Hide");
    c->AddTransition("Showing", "Shown").ExitTime(1);
    return std::shared_ptr<const platform::AnimatorController>(c);
  }();
  return controller;
}

void WindowPop::LateUpdate() {
  platform::Animator* a = animator.get();
  if (!a) return;
  const platform::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo();
  // Clamping matters for "Hiding", which has no timed exit: past its end the window holds at alpha
  // 0 and scale 0.6.
  const float t = platform::mathf::Clamp01(state.normalizedTime);
  float alpha = 1;
  float scale = 1;
  if (state.IsName("Hidden")) {
    alpha = 0;
    scale = kHiddenScale;
  } else if (state.IsName("Showing")) {
    alpha = t;
    scale = kHiddenScale + (1 - kHiddenScale) * OutBack(t);
  } else if (state.IsName("Hiding")) {
    alpha = 1 - t;
    scale = 1 - (1 - kHiddenScale) * t;
  }
  if (platform::CanvasGroup* g = group.get()) {
    g->alpha(alpha);
    // A closing window lets taps through to what it uncovers.
    g->blocksRaycasts(!state.IsName("Hiding"));
  }
  if (platform::RectTransform* b = body.get()) b->transform().localScale({scale, scale, 1});
}

}  // namespace content::kit
