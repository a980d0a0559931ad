// SlidingPanel: the panel holding the language toggles, slid in and out by
// ShowMenu (see language_text_key.h for the family of components).
//
// Hidden, the panel sits at local (0, 0, 0); shown, at its width and height
// times `slide_direction`. A slide (and the optional arrow's half turn) runs
// as this component's frame routines over `sliderDeuration` seconds; pressing
// again during a move stops it where it is and reverses from there. Opening
// scrolls the list, on the next frame, to the current language's toggle.
#pragma once

#include <vector>

#include "localization/lang_toggle.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Kelto::Localization {

class SlidingPanel : public platform::Component {
 public:
  bool default_hidden = true;
  bool sliderShown = false;
  bool isMoving = false;
  // Always this object's own rect transform.
  platform::Ref<platform::RectTransform> Slider;
  // Optional arrow, turned by 180 degrees while shown.
  platform::Ref<platform::RectTransform> Rotator;
  // Unset: the first scroll view among the children.
  platform::Ref<platform::ScrollRect> scroller;
  // In units of the panel's width and height.
  platform::Vec2 slide_direction;
  float sliderDeuration = 0.5f;
  // The active toggles under the scroll view's content, in hierarchy order.
  std::vector<platform::Ref<LangToggle>> children;

  void Awake() override;
  void Start() override { Init(); }
  virtual void Init();
  // Opens a closed panel, closes an open one.
  void ShowMenu();

  platform::Vec3 HiddenPosition() const { return {}; }
  platform::Vec3 ShownPosition() const;

 private:
  void ScrollToCurrentLanguage();
};

}  // namespace Kelto::Localization

namespace Kelto::Linker {

class SlidingPanel : public Kelto::Localization::SlidingPanel {};

}  // namespace Kelto::Linker
