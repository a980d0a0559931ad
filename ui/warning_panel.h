// The framework's warning window on the service canvas: a message box with
// an optional title, picture, toggle, progress indicator and accept / cancel
// buttons. The quit question, the no-connection notice, the waiting notice
// and the update prompt are made of it.
//
//   WarningPanel::Show("Quit?", false, true)
//       ->OnAccept(quit, false)
//       ->OnCancel({}, true)
//       ->OnFadeClick({}, true);
//
// Built from the object template "WarningPanel" (any field may be absent;
// callers use the texts and buttons they need). Without the template a bare
// component on the service container answers every call: its setters do
// nothing, `TryGetToggleValue` answers false, and closing destroys the
// component at once.
//
// Several windows may exist at once; the one opened last is the current one
// (`IsShown`, `Hide`, `Current`). A window beneath the fade screen that is
// an ordered view follows the ordered views: hidden while a higher view or a
// full-screen advertisement covers it. Closing triggers "Hide" on the
// window's animator and destroys the window 0.5 s of real time later; from
// the call on it is `disposed` and no longer current.
//
// Main thread only.
#pragma once

#include <string>

#include "core/action.h"
#include "core/agent_object.h"
#include "core/language.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "platform/routine/routine_handle.h"
#include "platform/ui/button.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/endless_rotation.h"
#include "ui/i_ordered_view.h"

namespace Kelto {

class WarningPanel : public AgentBase, public IOrderedView, public platform::IPointerClickHandler {
 public:
  static constexpr const char* kTemplate = "WarningPanel";
  static constexpr const char* kNoInternetSprite = "Nointernet";
  static constexpr const char* kShowTrigger = "Show";
  static constexpr const char* kHideTrigger = "Hide";
  // Real seconds between "Hide" and the window's destruction.
  static constexpr float kHideDuration = 0.5f;
  // `close_delay` at or below this: no timer.
  static constexpr float kNoTimer = -10;

  // Template fields; any may be absent.
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::RectTransform> panel;
  platform::Ref<platform::Text> tigle_text;
  platform::Ref<platform::Text> warning_text;
  platform::Ref<platform::Toggle> toggle;
  platform::Ref<platform::Text> toggle_text;
  platform::Ref<platform::Image> image;
  platform::Ref<platform::Image> process_indicator;
  platform::Ref<platform::Button> accept_button;
  platform::Ref<platform::Button> cancel_button;

  // Raised by a tap on the window's own background (not on its body).
  platform::Event<> click_on_fade;
  bool is_empty_template = false;
  bool endless_process_enabled = false;
  float close_delay = -20;
  bool disposed = false;

  // Opens a new window: above the fade screen (the canvas's last child) or
  // beneath it (its first child), registered with the ordered views when
  // beneath and `isOrderedView`. The previous window stays until closed.
  static WarningPanel* Show(bool layer_above_fade, bool isOrderedView);
  static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool isOrderedView);
  static bool IsShown();
  static WarningPanel* Current();
  // Closes the current window, if any.
  static void Hide();

  // The "Nointernet" picture, blinking.
  static WarningPanel* ShowNoConnection(bool layer_above_fade, bool isOrderedView);
  // The waiting text of the current language with the turning endless
  // indicator; a tap on the background closes it.
  static WarningPanel* ShowPleaseWait(bool layer_above_fade, bool externalLink);
  // The current window when one is shown (unchanged); else a new one saying
  // that something broke.
  static WarningPanel* ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
  // Above the fade: accept opens this application's store page on Android,
  // elsewhere it closes the window.
  static WarningPanel* ShowUpdateApplication();

  // The waiting text for a language (English for any language without one).
  static std::string PleaseWaitText(Language language);

  WarningPanel* SetMessage(const std::string& message);
  WarningPanel* SetTitle(const std::string& message);
  WarningPanel* OnAccept(Action on_accept, bool close_on_accept);
  // The close action is added once however often this is called.
  WarningPanel* OnCancel(Action on_cancel, bool cloase_on_cancel);
  // Drops an earlier close action of the background tap, then adds
  // `on_fade_click` and, when `close_on_click`, the close action.
  WarningPanel* OnFadeClick(Action on_fade_click, bool close_on_click);
  // Shows the picture; a tap on it acts as the accept button. With
  // `isBlinking` its alpha swings between 1 and 0.25 forever.
  WarningPanel* SetImage(platform::SpritePtr sprite, bool isBlinking);
  // Empty message: hides the toggle; else shows it with that label, set to
  // `def_value`, with `on_toggle` as its only listener.
  WarningPanel* SetToggle(const std::string& toggle_message, ActionOf<bool> on_toggle,
                          bool def_value);
  bool TryGetToggleValue(bool& value) const;
  // The indicator fills and empties each second, mirrored at either end;
  // `with_rotation` also turns it.
  WarningPanel* SetEndlessProgress(bool with_rotation);
  // Stops the endless indicator and shows the indicator filled to `percent`
  // (0 to 1).
  WarningPanel* SetProgress(float percent);
  WarningPanel* HideProgressIndicator();

  // Closes after `delay` seconds of unscaled time.
  void HideMessage(float delay);
  // Closes now; a second call does nothing.
  void HideMessage();

  // IOrderedView: shown or hidden by the ordered views.
  void OnVisibilityChanged(bool visible) override;
  // A tap on the background (the window's own object).
  void OnPointerClick(const platform::PointerEventData& data) override;

  void Update() override;
  void OnDestroy() override;

 private:
  static WarningPanel* Open(bool layer_above_fade, bool isOrderedView);
  void Close();
  void ClickAccept();
  void StartEndless();
  void StopEndless();
  void StartBlinking();
  void TriggerAnimator(const char* trigger);

  static inline platform::Ref<WarningPanel> current_;
  bool ordered_ = false;
  platform::Ref<EndlessRotation> rotation_;
  bool blinking_ = false;
  platform::RoutineHandle blink_;
};

namespace Linker {
class WarningPanel : public Kelto::WarningPanel {};
}  // namespace Linker

}  // namespace Kelto
