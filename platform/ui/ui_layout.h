// The layout pass of a canvas tree, run by every root canvas in its
// LateUpdate when something it reads has changed since its last pass.
// Raycasts run only its first two steps (`ArrangeAll`).
//
// Order: content size fitters bottom-up (a parent's preferred size reads its
// children's), then layout groups top-down (a group places children inside
// its final rectangle), then every RectTransform writes its Transform
// top-down. Geometry read between passes is still correct (rects compose on
// read); only what layout components drive waits for the pass.
//
// What a pass reads reports its changes through `MarkDirty()`: rectangle
// values, layout components (enabled, disabled, their settings), the texts
// fitters measure, scalers, canvases and rectangles coming and going. The
// order of the tree is seen through `Transform::hierarchyVersion()` and the
// screen size by the canvas itself. A frame where none of these moved costs
// a handful of comparisons per root canvas. A new anchored position alone
// needs no pass: its canvas syncs just that object (RectTransform).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/object/ref.h"

namespace platform {

class Canvas;
class GameObject;
class RectTransform;

class UiLayout {
 public:
  static void Rebuild(Canvas& root);
  static void Rebuild(GameObject& root);
  // The same, also listing the children the tree's layout groups placed.
  static void Rebuild(GameObject& root, std::vector<Ref<RectTransform>>* placed);
  // Every root canvas.
  static void RebuildAll();
  // The fitters and groups of every root canvas, without writing the
  // Transforms: enough for geometry reads, which sync their own chain. Free
  // while no fitter or group is enabled.
  static void ArrangeAll();

  // Something a pass reads has changed: every root canvas lays out again.
  static void MarkDirty() { ++version_; }
  // Advances with every MarkDirty.
  static uint64_t version() { return version_; }
  // Writes a value a pass reads, marking the layout when it changes.
  template <class T, class V>
  static void Set(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    MarkDirty();
  }

 private:
  static inline uint64_t version_ = 0;
};

}  // namespace platform
