// A viewport that shows part of a larger content rectangle, scrolled by
// dragging or by setting the normalized position.
//
// Bounds are compared in the viewport's local space; the content is expected
// to be a child of the viewport without scale (as scroll views are built), so
// a move in viewport units is a move of the content's anchored position.
// Normalized position (0, 0) shows the content's bottom-left corner, (1, 1)
// its top-right. A content smaller than the viewport counts as viewport-sized
// around its pivot. Inertia and the elastic return run on unscaled time in
// LateUpdate.
#pragma once

#include <cstdint>

#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

  Event<Vec2> onValueChanged;

  Ref<RectTransform> content() const { return content_; }
  void content(Ref<RectTransform> r) { content_ = r; }
  // Defaults to the scroll rect's own rectangle.
  Ref<RectTransform> viewport() const { return viewport_; }
  void viewport(Ref<RectTransform> r) { viewport_ = r; }
  bool horizontal() const { return horizontal_; }
  void horizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void vertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movement_; }
  void movementType(MovementType m) { movement_ = m; }
  // Seconds the elastic return takes, roughly.
  float elasticity() const { return elasticity_; }
  void elasticity(float v) { elasticity_ = v; }
  bool inertia() const { return inertia_; }
  void inertia(bool v) { inertia_ = v; }
  // Fraction of the velocity left after one second.
  float decelerationRate() const { return deceleration_; }
  void decelerationRate(float v) { deceleration_ = v; }
  Vec2 velocity() const { return velocity_; }
  void velocity(Vec2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void normalizedPosition(Vec2 p);
  float horizontalNormalizedPosition();
  void horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  float verticalNormalizedPosition();
  void verticalNormalizedPosition(float v) { SetNormalized(1, v); }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void LateUpdate() override;

 private:
  struct Bounds2 {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform& view();
  Bounds2 ViewBounds();
  Bounds2 ContentBounds();
  // How far the content must move (in viewport units) to be back in bounds
  // after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta);
  float Normalized(int axis);
  void SetNormalized(int axis, float value);
  void SetContentPosition(Vec2 p);
  void NotifyIfMoved();

  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointer_start_, content_start_, prev_position_;
  Vec2 last_normalized_{-1, -1};
};

}  // namespace platform
