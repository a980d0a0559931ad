/*
 * Moves a content rectangle inside a view by drag, inertia or normalized position. Bounds are
 * compared in the view's local space: ContentBounds brings the content's corners there, and
 * CalculateOffset turns the two bounds into the correction that puts the content back over the
 * view. OnBeginDrag records the start points OnDrag works from; LateUpdate samples velocity while
 * the drag lasts and spends it once OnEndDrag clears the flag. NotifyIfMoved compares normalized
 * positions to decide whether listeners are called.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/time.h"
#include "platform/object/game_object.h"

namespace platform {

namespace {
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Get(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
// Damps a drag beyond the edge: the further out, the less it follows.
float RubberDelta(float over, float view) {
  if (view <= 0) return 0;
  // Keeps the sign of the overshoot and stays below the view size however far the drag goes. With
  // a view of 100, an overshoot of 100 gives (1 - 1/1.55) * 100, about 35.
  return (1 - 1 / (std::fabs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}
// Critically damped spring toward `target` reaching it in about `smooth` s.
float SmoothDamp(float current, float target, float& velocity, float smooth, float dt) {
  smooth = std::max(0.0001f, smooth);
  float omega = 2 / smooth;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // A step that passes the target is cut to it and the velocity becomes zero, so the spring
  // doesn't swing back. This divides by dt, which the caller has checked to be positive.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform& ScrollRect::view() {
  if (RectTransform* v = viewport_.get()) return *v;
  return RectTransform::Of(gameObject());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() {
  Rect r = view().rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() {
  RectTransform* c = content_.get();
  if (!c) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  RectTransform& v = view();
  // GetWorldCorners synced only the content's own chain; the view's Transform must be current too
  // before it maps points.
  v.SyncChain();
  Bounds2 b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vec3& w : corners) {
    Vec2 p = v.transform().InverseTransformPoint(w).xy();
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // A content smaller than the view is treated as view-sized around its pivot.
  Bounds2 vb = ViewBounds();
  // View 100 wide, content 60, pivot x 0.25: the excess of 40 adds 10 on the left and 30 on the
  // right.
  Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = Get(vb.size(), a) - Get(b.size(), a);
    if (excess > 0) {
      At(b.min, a) -= excess * Get(pivot, a);
      At(b.max, a) += excess * (1 - Get(pivot, a));
    }
  }
  return b;
}

// Takes a move not yet made and returns the correction to add to it. With the view at 0..100 and
// content at -50..250, a delta of 80 puts the low edge at 30, so the offset is -30.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
  Vec2 offset;
  if (movement_ == MovementType::Unrestricted || !content_) return offset;
  Bounds2 vb = ViewBounds();
  Bounds2 cb = ContentBounds();
  const bool enabled[2] = {horizontal_, vertical_};
  for (int a = 0; a < 2; ++a) {
    if (!enabled[a]) continue;
    float lo = Get(cb.min, a) + Get(delta, a);
    float hi = Get(cb.max, a) + Get(delta, a);
    if (lo > Get(vb.min, a) + 1e-3f)
      At(offset, a) = Get(vb.min, a) - lo;
    else if (hi < Get(vb.max, a) - 1e-3f)
      At(offset, a) = Get(vb.max, a) - hi;
  }
  return offset;
}

float ScrollRect::Normalized(int axis) {
  Bounds2 vb = ViewBounds();
  Bounds2 cb = ContentBounds();
  float range = Get(cb.size(), axis) - Get(vb.size(), axis);
  if (range <= 1e-4f) return Get(vb.min, axis) > Get(cb.min, axis) ? 1.0f : 0.0f;
  // 0 when the low edges meet, 1 when the high edges meet. View 0..100 and content -50..250 give
  // 50 / 200 = 0.25.
  return (Get(vb.min, axis) - Get(cb.min, axis)) / range;
}

float ScrollRect::horizontalNormalizedPosition() {
  return Normalized(0);
}
float ScrollRect::verticalNormalizedPosition() {
  return Normalized(1);
}
Vec2 ScrollRect::normalizedPosition() {
  return {Normalized(0), Normalized(1)};
}
void ScrollRect::normalizedPosition(Vec2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* c = content_.get();
  if (!c) return;
  Bounds2 vb = ViewBounds();
  Bounds2 cb = ContentBounds();
  float range = Get(cb.size(), axis) - Get(vb.size(), axis);
  float wanted_min = Get(vb.min, axis) - value * range;
  float move = wanted_min - Get(cb.min, axis);
  if (std::fabs(move) < 1e-4f) return;
  Vec2 p = c->anchoredPosition();
  At(p, axis) += move;
  c->anchoredPosition(p);
  // Stops any glide, or LateUpdate would carry the content off the requested spot.
  velocity_ = {};
  NotifyIfMoved();
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  if (p == cur) return;
  c->anchoredPosition(p);
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  Vec2 n = normalizedPosition();
  if ((n - last_normalized_).SqrLength() < 1e-10f) return;
  last_normalized_ = n;
  onValueChanged.Invoke(n);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!isActiveAndEnabled() || !content_) return;
  // From the press, not from where the drag threshold was crossed: the
  // content stays under the finger.
  if (!view().ScreenPointToLocalPoint(data.pressPosition, &pointer_start_)) return;
  content_start_ = content_->anchoredPosition();
  prev_position_ = content_start_;
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !content_) return;
  Vec2 local;
  if (!view().ScreenPointToLocalPoint(data.position, &local)) return;
  // Worked out from the drag's start, not from the last event, so earlier clamping doesn't build
  // up.
  Vec2 position = content_start_ + (local - pointer_start_);
  Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  // Clamp back into bounds; elastic lets a damped part of the overshoot through.
  position += offset;
  if (movement_ == MovementType::Elastic) {
    Vec2 view_size = ViewBounds().size();
    for (int a = 0; a < 2; ++a) {
      // An offset of -100 in a view of 100 gives back about 35, so the content rests 35 past its
      // edge.
      if (Get(offset, a) != 0) At(position, a) -= RubberDelta(Get(offset, a), Get(view_size, a));
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 position = c->anchoredPosition();
  if (dt <= 0) return;
  if (dragging_) {
    if (inertia_) {
      Vec2 v = (position - prev_position_) / dt;
      // Blends toward the newest speed, by 20% at a dt of 0.02, so one jerky frame doesn't set the
      // glide.
      velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    prev_position_ = position;
    return;
  }
  Vec2 offset = CalculateOffset({});
  if (offset == Vec2{} && velocity_ == Vec2{}) return;
  for (int a = 0; a < 2; ++a) {
    float& v = At(velocity_, a);
    if (movement_ == MovementType::Elastic && Get(offset, a) != 0) {
      float cur = Get(position, a);
      At(position, a) = SmoothDamp(cur, cur + Get(offset, a), v, elasticity_, dt);
      // Slow remnants are dropped to exactly zero, which the early return above needs to see the
      // motion as finished.
      if (std::fabs(v) < 1) v = 0;
    } else if (inertia_) {
      // The deceleration is the share of speed kept per second, whatever the frame rate: at 0.25,
      // half a second keeps half.
      v *= std::pow(deceleration_, dt);
      if (std::fabs(v) < 1) v = 0;
      At(position, a) += v * dt;
    } else {
      v = 0;
    }
  }
  if (movement_ == MovementType::Clamped) {
    c->anchoredPosition(position);
    position += CalculateOffset({});
  }
  SetContentPosition(position);
  prev_position_ = c->anchoredPosition();
}

}  // namespace platform
