// The rate-me dialogue's components; they live in the dialogue's canvas
// (the "RateMeScene" scene or the "RateMeCanvas" template) and talk to
// RateMeModule through static events.
//
//   PanelScript       the dimmed background; the dialogue's ordered view
//                     and its voice line
//   StarScript        one star; the pressed one and those left of it light
//   RateButtonScript  "rate": waits for a star unless `ignoreStars`
//   CloseButton       dismiss
//   TextScript        the label, from the text table or "RateMeText"
#pragma once

#include <cstdint>
#include <string>

#include "core/safe_event.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/button_click_handler.h"
#include "ui/i_ordered_view.h"
#include "ui/pointer_click_base.h"

namespace Kelto {

class PanelScript : public platform::Component, public IOrderedView {
 public:
  static constexpr float target_alpha = 0.3921568691730499f;
  static constexpr float kFadeDuration = 1.0f;

  int32_t order = 0;
  platform::Ref<platform::Image> background;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnVisibilityChanged(bool visible) override;

 private:
  platform::RoutineHandle fade_;
};

class StarScript : public PointerClickBase {
 public:
  static constexpr float kDimmedAlpha = 100.0f / 255.0f;
  static inline SafeEvent<void(bool, float)> OnStarClicked;

  bool positive = false;
  platform::Ref<platform::Image> starImage;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Click(const platform::PointerEventData& eventData) override;
  void OnAnyStar(bool positive_star, float xOffset);
  bool lit() const;

 private:
  void SetAlpha(float alpha);
};

// The "rate" button. Its animation is a gentle pulse that starts once it
// can be pressed.
class RateButtonScript : public ButtonClickHandler {
 public:
  static constexpr float kPulseScale = 1.08f;
  static constexpr float kPulseHalfPeriod = 0.45f;
  static inline SafeEvent<void()> OnRateClicked;

  bool ignoreStars = false;
  platform::Ref<platform::Button> btn;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick() override;
  void OnAnyStar(bool positive_star, float xOffset);
  bool animating() const { return animation_.IsActive(); }

 private:
  void StartAnimation();
  void StopAnimation();
  platform::Tween animation_;
};

class CloseButton : public ButtonClickHandler {
 public:
  static inline SafeEvent<void()> OnClose;
  void OnButtonClick() override;
};

class TextScript : public platform::Component {
 public:
  std::string localizationKey = "kelto_rateme_dialogue";
  platform::Ref<platform::Text> label;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace Kelto
