// The layout pass of a canvas tree, run once per frame by every root canvas
// (its LateUpdate). Raycasts run only its first two steps (`ArrangeAll`).
//
// Order: content size fitters bottom-up (a parent's preferred size reads its
// children's), then layout groups top-down (a group places children inside
// its final rectangle), then every RectTransform writes its Transform
// top-down. Geometry read between passes is still correct (rects compose on
// read); only what layout components drive waits for the pass.
#pragma once

namespace platform {

class Canvas;
class GameObject;

class UiLayout {
 public:
  static void Rebuild(Canvas& root);
  static void Rebuild(GameObject& root);
  // Every root canvas.
  static void RebuildAll();
  // The fitters and groups of every root canvas, without writing the
  // Transforms: enough for geometry reads, which sync their own chain. Free
  // while no fitter or group is enabled.
  static void ArrangeAll();
};

}  // namespace platform
