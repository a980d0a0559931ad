/*
 * Turns a number, a fraction or a pointer position into a stored value and mirrors it in the
 * anchors of the fill and handle. These paths all end in Set, which clamps, stores, redraws and
 * then notifies, so listeners find the anchors already matching.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"

namespace platform {

namespace {
bool Vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

float Slider::Clamp(float v) const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  // Rounding after the clamp cannot leave the range, because the limits are themselves kept whole
  // while whole_ is on.
  return whole_ ? std::round(v) : v;
}

void Slider::minValue(float v) {
  min_ = whole_ ? std::round(v) : v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::maxValue(float v) {
  max_ = whole_ ? std::round(v) : v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::wholeNumbers(bool v) {
  whole_ = v;
  if (v) {
    min_ = std::round(min_);
    max_ = std::round(max_);
  }
  Set(value_, true);
}

void Slider::Set(float v, bool notify) {
  float next = Clamp(v);
  // An unchanged value still redraws, since new limits move its fraction: 5 is 0.5 of 0 to 10 but
  // 0.25 of 0 to 20.
  if (next == value_) {
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped limits work, as the signs cancel: min 10, max 0 and
  // value 4 give -6 / -10 = 0.6.
  if (std::fabs(max_ - min_) < 1e-9f) return 0;
  return mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::normalizedValue(float t) {
  value(mathf::Lerp(min_, max_, mathf::Clamp01(t)));
}

void Slider::UpdateVisuals() {
  int axis = Vertical(direction_) ? 1 : 0;
  float t = normalizedValue();
  // Replaces the sliding axis in a copy, so the anchors across it keep their values.
  auto with = [axis](Vec2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* f = fill_.get()) {
    Vec2 lo = f->anchorMin(), hi = f->anchorMax();
    if (Reversed(direction_)) {
      // Grows from the far edge: t = 0.3 fills 0.7 to 1.
      f->SetAnchors(with(lo, 1 - t), with(hi, 1));
    } else {
      f->SetAnchors(with(lo, 0), with(hi, t));
    }
  }
  if (RectTransform* h = handle_.get()) {
    float at = Reversed(direction_) ? 1 - t : t;
    h->SetAnchors(with(h->anchorMin(), at), with(h->anchorMax(), at));
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handle_.get()) area = h->parentRectTransform();
  if (!area)
    if (RectTransform* f = fill_.get()) area = f->parentRectTransform();
  if (!area) area = &RectTransform::Of(gameObject());
  Vec2 local;
  if (!area->ScreenPointToLocalPoint(screen, &local)) return;
  Rect r = area->rect();
  int axis = Vertical(direction_) ? 1 : 0;
  float extent = axis == 0 ? r.width : r.height;
  if (extent <= 0) return;
  float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / extent;
  t = mathf::Clamp01(t);
  // Undoes the flip made in UpdateVisuals: right to left, a press at 0.25 from the left sets the
  // fraction 0.75, which draws the handle at 0.25.
  normalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (!IsInteractable()) return;
  SetFromPointer(data.position);
}

}  // namespace platform
