// Tween shortcuts on the engine's visual components: colour and alpha of
// sprites, UI graphics and canvas groups, the fill of images, the size of the
// camera. Each takes the component as its target (so `Tweens::Kill(&c)` stops
// it) and as its lifetime (a destroyed component ends the tween quietly).
#pragma once

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace platform {

namespace tween_detail {
// Colour and alpha shortcuts for anything with `color()` / `color(c)`.
template <class C>
Tween ColorTo(C& c, Color end, float duration) {
  return Tweens::To([&c] { return c.color(); }, [&c](Color v) { c.color(v); }, end, duration)
      .SetTarget(&c)
      .SetOwner(&c);
}
template <class C>
Tween AlphaTo(C& c, float end, float duration) {
  return Tweens::To([&c] { return c.color().a; },
                    [&c](float a) { c.color(c.color().WithAlpha(a)); }, end, duration)
      .SetTarget(&c)
      .SetOwner(&c);
}
}  // namespace tween_detail

inline Tween ColorTo(SpriteRenderer& r, Color end, float d) {
  return tween_detail::ColorTo(r, end, d);
}
inline Tween FadeTo(SpriteRenderer& r, float alpha, float d) {
  return tween_detail::AlphaTo(r, alpha, d);
}
inline Tween ColorTo(Graphic& g, Color end, float d) {
  return tween_detail::ColorTo(g, end, d);
}
inline Tween FadeTo(Graphic& g, float alpha, float d) {
  return tween_detail::AlphaTo(g, alpha, d);
}

inline Tween FadeTo(CanvasGroup& g, float alpha, float duration) {
  return Tweens::To([&g] { return g.alpha(); }, [&g](float a) { g.alpha(a); }, alpha, duration)
      .SetTarget(&g)
      .SetOwner(&g);
}

inline Tween FillTo(Image& image, float amount, float duration) {
  return Tweens::To([&image] { return image.fillAmount(); },
                    [&image](float v) { image.fillAmount(v); }, amount, duration)
      .SetTarget(&image)
      .SetOwner(&image);
}

inline Tween OrthoSizeTo(Camera& camera, float size, float duration) {
  return Tweens::To([&camera] { return camera.orthographicSize(); },
                    [&camera](float v) { camera.orthographicSize(v); }, size, duration)
      .SetTarget(&camera)
      .SetOwner(&camera);
}

}  // namespace platform
