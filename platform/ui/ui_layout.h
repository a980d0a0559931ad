// The layout pass of a canvas tree, run once per frame by every root canvas
// (its LateUpdate) and before the event system's first raycast of a frame.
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
};

}  // namespace platform
