// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// A RectTransform is a component next to the object's Transform. It owns the
// layout values (anchors, pivot, anchored position, size delta) and drives the
// Transform's local x and y from them; rotation, scale and z stay with the
// Transform. Local positions are relative to the parent's pivot, as the parent
// rectangle is expressed in the parent's local space.
//
// Resolution is on read, without dirty flags: `rect()` composes from the
// parent chain every time (hierarchies are shallow), so it is never stale.
// The Transform is written by `Sync()`, which world-space readers
// (`GetWorldCorners`, screen-point tests, raycasts) run first for every
// RectTransform above (across plain objects in between), and which the
// layout pass (`UiLayout`) runs for every canvas. Setters that change a
// value, and a rectangle created, enabled, disabled or destroyed, mark the
// layout for that pass; a new anchored position alone is only synced.
//
// Writing the Transform's local position directly (a tween, a script) is
// honoured: the next sync sees the Transform moved away from what it last
// wrote and moves the anchored position by the same amount.
//
// The rectangle of a root canvas is the screen divided by its scale factor;
// an object whose parent has no RectTransform (and is not a root canvas)
// lays out against an empty parent rectangle.
#pragma once

#include <array>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchor_min_; }
  void anchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchor_max_; }
  void anchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void pivot(Vec2 v);
  Vec2 anchoredPosition() const;
  void anchoredPosition(Vec2 v);
  Vec2 sizeDelta() const { return size_delta_; }
  void sizeDelta(Vec2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  void offsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void offsetMax(Vec2 v);
  // Sets both anchors at once (stretching or pinning).
  void SetAnchors(Vec2 min, Vec2 max);

  // The rectangle in its own local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const;
  // The parent's rectangle in the parent's local space.
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Corners in world space, which for screen-space canvases is screen pixels
  // (origin bottom-left): bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners();
  void GetWorldCorners(Vec3 (&corners)[4]);
  // Axis-aligned bounds of the world corners.
  Rect worldRect();
  // Maps a screen point into local space; false when the rectangle has
  // collapsed (zero scale) so that no point maps.
  bool ScreenPointToLocalPoint(Vec2 screen, Vec2* local);
  bool ContainsScreenPoint(Vec2 screen);

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the rectangle to one edge of the parent, `inset` in from it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Writes the Transform's local x/y from the layout (this object only).
  void Sync();
  // Syncs the RectTransforms above top-down, then this object.
  void SyncChain();

  RectTransform();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Writes a layout value, marking the layout when it changes.
  static void Store(Vec2& field, Vec2 v);
  // The active root canvas whose pass syncs a move of this object alone, or
  // nullptr when the move needs a whole pass (a root canvas's own rectangle,
  // a layout group above, a plain object in between).
  Canvas* RootForMove() const;
  // Folds a direct write of the Transform's local position into the anchored position.
  void Reconcile() const;
  Canvas* drivingCanvas() const;
  friend class Canvas;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchored_position_;
  Vec2 size_delta_{100, 100};
  // What Sync last wrote into the Transform (valid once `synced_`).
  mutable Vec2 written_;
  mutable bool synced_ = false;
  // Layout reads walk the parent chain many times a frame; component lookups
  // there dominated a UI frame, so the two they need are kept. The enabled
  // canvas on this object is set by the canvas itself (and found on Awake
  // when the canvas came first); the parent's RectTransform is kept while
  // the parent stays the same and its RectTransform lives.
  Ref<Canvas> canvas_;
  mutable const Transform* parent_seen_ = nullptr;
  mutable Ref<RectTransform> parent_rect_;
};

}  // namespace platform
