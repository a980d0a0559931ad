// A value between min and max, set by code or by pressing and dragging.
//
// The fill and handle rectangles, when set, are driven from the normalized
// value: the fill's far anchor and the handle's anchors move along the
// slider's direction. A pointer maps onto the handle's parent rectangle (else
// the fill's parent, else the slider's own).
#pragma once

#include <cstdint>

#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;

  float minValue() const { return min_; }
  void minValue(float v);
  float maxValue() const { return max_; }
  void maxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void wholeNumbers(bool v);
  float value() const { return value_; }
  // Clamped to [min, max] (either order), rounded when wholeNumbers;
  // onValueChanged fires only on a change.
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float t);
  Direction direction() const { return direction_; }
  void direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
  }
  Ref<RectTransform> fillRect() const { return fill_; }
  void fillRect(Ref<RectTransform> r) {
    fill_ = r;
    UpdateVisuals();
  }
  Ref<RectTransform> handleRect() const { return handle_; }
  void handleRect(Ref<RectTransform> r) {
    handle_ = r;
    UpdateVisuals();
  }

  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_, handle_;
};

}  // namespace platform
