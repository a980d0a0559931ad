/*
 * Builds the endless pulse as one tween sequence: scale steps are appended one after another, and
 * colour steps are joined to run beside them. The caller owns the result and has to kill it.
 */
#include "game/progress/map_pulsation.h"

#include "platform/object/ref.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::MapLook {

platform::Sequence Pulsation(platform::Transform& transform, platform::Image* image,
                             platform::Vec3 start, platform::Vec3 amplitude, float step) {
  using platform::Ease;
  platform::Sequence s = platform::Tweens::Sequence();
  if (image) {
    // The callback runs again on each loop, so it holds a Ref it can test instead of a raw
    // pointer.
    platform::Ref<platform::Image> tinted(image);
    s.AppendCallback([tinted] {
      if (tinted) tinted->color(kYellow);
    });
  }
  s.Append(platform::ScaleTo(transform, start - amplitude, step).SetEase(Ease::Linear));
  s.Append(platform::ScaleTo(transform, start, step).SetEase(Ease::Linear));
  s.Append(platform::ScaleTo(transform, start + amplitude, step).SetEase(Ease::Linear));
  if (image) s.Join(platform::ColorTo(*image, kGreen, step).SetEase(Ease::Linear));
  s.Append(platform::ScaleTo(transform, start, step).SetEase(Ease::Linear));
  if (image) s.Join(platform::ColorTo(*image, kYellow, step).SetEase(Ease::Linear));
  // With start 1, amplitude 0.1 and step 0.3, the scale goes 0.9, 1, 1.1, 1 in 1.2 seconds; ending
  // at start lets the restart join without a jump.
  s.SetLoops(-1, platform::LoopType::Restart);
  return s;
}

}  // namespace Game::MapLook
