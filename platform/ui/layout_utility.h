// The sizes a layout reads from an object, per axis (0 horizontal, 1 vertical):
// a LayoutElement's values where set, else the object's layout group, else
// its text, else 0. Preferred is never below min.
#pragma once

namespace platform {

class RectTransform;

struct LayoutUtility {
  static float GetMinSize(RectTransform& rt, int axis);
  static float GetPreferredSize(RectTransform& rt, int axis);
  static float GetFlexibleSize(RectTransform& rt, int axis);
};

}  // namespace platform
