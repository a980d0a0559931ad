/*
 * Builds, fills and closes the message window. The static `Show` family goes through `Open`, which
 * gives a window on either path, so the setters can be chained directly; each returns the window
 * even when the field it needs is absent. Endless progress runs as a routine on the window itself,
 * while blinking runs on the picture, so each can stop without the other. Closing by button, tap,
 * timer or static call ends in `HideMessage()`, where `disposed` lets the work happen once. The
 * ordered views may hide and show the window in between, which restarts its animations.
 */
#include "ui/warning_panel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "core/argument_error.h"
#include "core/const_settings.h"
#include "core/delayed_call_handler.h"
#include "core/do_smooth_instruction.h"
#include "core/kelto_debug.h"
#include "core/service_container.h"
#include "localization/localization_manager.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_scheduler.h"
#include "ui/endless_rotation.h"
#include "ui/ordered_views_manager.h"

namespace Kelto {
namespace {

constexpr float kBlinkLowAlpha = 0.25f;
// One way of the swing, in seconds: from the high alpha to the low one.
constexpr float kBlinkDuration = 1;
// The indicator flips at the ends of its fill swing.
constexpr float kFlipLow = 0.01f;
// The fill is sampled once a frame and may step over exact 0 or 1, so the ends are narrow bands.
constexpr float kFlipHigh = 0.99f;

bool IsRussian() {
  return Localization::LocalizationManager::GetLanguage() == Language::Russian;
}

// Rises from 0 to `length` and falls back, over and over.
float PingPong(float t, float length) {
  // With `length` 1 the period is 2: t = 0.25 gives 0.25, t = 1.5 gives 1 - |1.5 - 1| = 0.5, and t
  // = 2.25 is back at 0.25.
  const float period = 2 * length;
  float m = std::fmod(t, period);
  // `fmod` keeps the sign of `t`, so a negative time is moved into the period: -0.5 becomes 1.5.
  if (m < 0) m += period;
  return length - std::fabs(m - length);
}

// Runs on the window: deactivating the window ends it.
platform::Routine EndlessFill(platform::Ref<platform::Image> indicator) {
  // The reference is read again after each yield, so the routine ends by itself once the image is
  // destroyed.
  while (platform::Image* image = indicator.get()) {
    // Unscaled time keeps the indicator moving while the game's time scale is 0.
    const float fill = PingPong(platform::Time::unscaledTime(), 1);
    image->fillAmount(fill);
    if (fill < kFlipLow || fill > kFlipHigh) {
      platform::Transform& t = image->transform();
      // Mirrors by changing the sign of x; y and z are set to 1. `StopEndless` later takes the
      // absolute x to undo the mirroring.
      t.localScale({-t.localScale().x, 1, 1});
    }
    co_yield platform::NextFrame{};
  }
}

}  // namespace

// ---- windows ---------------------------------------------------------------

WarningPanel* WarningPanel::Open(bool layer_above_fade, bool isOrderedView) {
  WarningPanel* window = nullptr;
  if (platform::GameObject* copy = ServiceContainer::InstantiateUI(kTemplate, !layer_above_fade)) {
    window = copy->GetComponent<WarningPanel>();
    // A template without the component still gets a window (with no fields).
    if (!window) window = &copy->AddComponent<WarningPanel>();
  } else {
    LogMissingTemplate("Kelto::WarningPanel", kTemplate);
    // Added to the shared service container, not to an object of its own. The flag tells the other
    // methods to leave that object alone and to destroy just the component.
    window = &ServiceContainer::AddComponent<WarningPanel>();
    window->is_empty_template = true;
  }
  // The newest window replaces the current one without closing it; the older one stays open but
  // `Hide` no longer reaches it.
  current_ = window;
  if (!layer_above_fade && isOrderedView) {
    // Remembers the registration, so that whichever of closing or destruction comes first removes
    // the view and the other skips it.
    window->ordered_ = true;
    OrderedViewsManager::AddView(window, 0);
  }
  window->TriggerAnimator(kShowTrigger);
  return window;
}

WarningPanel* WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  return Open(layer_above_fade, isOrderedView);
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade,
                                 bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

bool WarningPanel::IsShown() {
  return static_cast<bool>(current_);
}

WarningPanel* WarningPanel::Current() {
  return current_.get();
}

void WarningPanel::Hide() {
  if (WarningPanel* window = current_.get()) window->HideMessage();
}

WarningPanel* WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  // If the sprite is null, `SetImage` still shows the picture object with whatever sprite it
  // already has.
  return Show(layer_above_fade, isOrderedView)
      ->SetImage(platform::Resources::Load<platform::Sprite>(kNoInternetSprite), true);
}

WarningPanel* WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  return Show(PleaseWaitText(Localization::LocalizationManager::GetLanguage()), layer_above_fade,
              externalLink)
      ->SetEndlessProgress(true)
      ->OnFadeClick({}, true);
}

WarningPanel* WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  // Repeated failures therefore do not stack windows. The layer and ordering arguments are ignored
  // when a window is already shown.
  if (IsShown()) return Current();
  return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, isOrderedView);
}

WarningPanel* WarningPanel::ShowUpdateApplication() {
  const bool russian = IsRussian();
  WarningPanel* window =
      Show(true, false)
          ->SetTitle(russian ? "Вышло важное обновление!" : "Update is available!")
          ->SetMessage(russian ? "Пожалуйста, обновите игру!" : "Please update!");
  if (platform::Device::platform() == platform::RuntimePlatform::Android) {
    // With `close_on_accept` false the prompt is still open when the player returns from the
    // store.
    return window->OnAccept(
        [] { platform::Device::OpenURL(ConstSettings::GetApplicationMarketURL()); }, false);
  }
  return window->OnAccept({}, true);
}

std::string WarningPanel::PleaseWaitText(Language language) {
  switch (language) {
    case Language::Arabic:
      return "ارجوك انتظر";
    case Language::Chinese:
      return "请耐心等待";
    case Language::French:
      return "S'il vous plaît, attendez";
    case Language::German:
      return "Warten Sie mal";
    case Language::Italian:
      return "Attendere prego";
    case Language::Polish:
      return "Proszę czekać";
    case Language::Portuguese:
      return "Por favor aguarde";
    case Language::Russian:
      return "Пожалуйста, подождите";
    case Language::Spanish:
      return "Por favor espera";
    default:
      return "Please wait";
  }
}

// ---- setters ---------------------------------------------------------------

WarningPanel* WarningPanel::SetMessage(const std::string& message) {
  // Without the text field the call does nothing but still returns the window, so a chain goes on.
  // The other setters keep the same rule.
  if (is_empty_template || !warning_text) return this;
  warning_text->gameObject().SetActive(true);
  warning_text->text(message);
  return this;
}

WarningPanel* WarningPanel::SetTitle(const std::string& message) {
  if (is_empty_template || !tigle_text) return this;
  tigle_text->gameObject().SetActive(true);
  tigle_text->text(message);
  return this;
}

WarningPanel* WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  if (is_empty_template || !accept_button) return this;
  accept_button->gameObject().SetActive(true);
  // Listeners add up: a second call keeps the earlier action. A close bound twice is harmless,
  // because `HideMessage()` returns at once when `disposed` is set.
  accept_button->onClick += std::move(on_accept);
  if (close_on_accept) accept_button->onClick += platform::Bind<void()>(this, &WarningPanel::Close);
  return this;
}

WarningPanel* WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
  if (is_empty_template || !cancel_button) return this;
  cancel_button->gameObject().SetActive(true);
  cancel_button->onClick += std::move(on_cancel);
  if (cloase_on_cancel) {
    const Action close = platform::Bind<void()>(this, &WarningPanel::Close);
    // Removing before adding keeps a single close in the list and moves it behind the action just
    // added.
    cancel_button->onClick -= close;
    cancel_button->onClick += close;
  }
  return this;
}

WarningPanel* WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  if (is_empty_template) return this;
  const Action close = platform::Bind<void()>(this, &WarningPanel::Close);
  // Removed even when `close_on_click` is false, so a later call can turn closing off. Actions
  // passed by earlier calls stay in the list.
  click_on_fade -= close;
  click_on_fade += std::move(on_fade_click);
  if (close_on_click) click_on_fade += close;
  return this;
}

WarningPanel* WarningPanel::SetImage(platform::SpritePtr sprite, bool isBlinking) {
  if (is_empty_template || !image) return this;
  image->gameObject().SetActive(true);
  if (sprite) image->sprite(std::move(sprite));
  // The picture takes its own taps (they do not reach the background).
  platform::GameObject& object = image->gameObject();
  // The button is made on demand, because the template's picture need not have one.
  platform::Button* button = object.GetComponent<platform::Button>();
  if (!button) button = &object.AddComponent<platform::Button>();
  const Action accept = platform::Bind<void()>(this, &WarningPanel::ClickAccept);
  // Removed first, so that setting a new picture does not make one tap accept twice.
  button->onClick -= accept;
  button->onClick += accept;
  if (isBlinking) {
    blinking_ = true;
    StartBlinking();
  }
  return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message, ActionOf<bool> on_toggle,
                                      bool def_value) {
  if (is_empty_template || !toggle) return this;
  // Hiding leaves the old listeners and value in place, and `TryGetToggleValue` still reads that
  // value.
  if (toggle_message.empty()) {
    toggle->gameObject().SetActive(false);
    return this;
  }
  toggle->gameObject().SetActive(true);
  if (toggle_text) toggle_text->text(toggle_message);
  // The order matters: old listeners go first, then the default is set, then the new one is added.
  // Setting the default therefore reaches neither the old callback nor the new one.
  toggle->onValueChanged.Clear();
  toggle->isOn(def_value);
  toggle->onValueChanged += std::move(on_toggle);
  return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (is_empty_template || !toggle) return false;
  value = toggle->isOn();
  return true;
}

// ---- progress --------------------------------------------------------------

WarningPanel* WarningPanel::SetEndlessProgress(bool with_rotation) {
  // A second call while the indicator runs changes nothing, including `with_rotation`;
  // `SetProgress` or `HideProgressIndicator` must end it first.
  if (is_empty_template || endless_process_enabled || !process_indicator) return this;
  endless_process_enabled = true;
  process_indicator->gameObject().SetActive(true);
  if (with_rotation) rotation_ = &process_indicator->gameObject().AddComponent<EndlessRotation>();
  StartEndless();
  return this;
}

WarningPanel* WarningPanel::SetProgress(float percent) {
  if (is_empty_template) return this;
  try {
    // Runs before the checks, so even a rejected value ends the endless mode. Otherwise the
    // routine would overwrite the fill set below on its next frame.
    StopEndless();
    if (!process_indicator) throw std::runtime_error("the window has no progress indicator");
    // NaN and infinity are thrown here and caught just below, so the caller gets a log entry and
    // an unbroken chain, and the fill is not touched.
    if (!std::isfinite(percent)) throw ArgumentError("Progress is not a number", "percent");
    process_indicator->gameObject().SetActive(true);
    process_indicator->fillAmount(percent);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(KeltoDebug::Game, "Warning Panel progress", e);
  }
  return this;
}

WarningPanel* WarningPanel::HideProgressIndicator() {
  if (is_empty_template) return this;
  StopEndless();
  if (process_indicator) process_indicator->gameObject().SetActive(false);
  return this;
}

void WarningPanel::StartEndless() {
  // An inactive window cannot run routines; showing it again restarts this.
  if (!endless_process_enabled || !process_indicator || !gameObject().activeInHierarchy()) return;
  // Ends an earlier fill routine of this window; two of them would each mirror the indicator at
  // the ends and cancel each other out.
  platform::RoutineScheduler::Get().StopAll(*this);
  platform::RoutineScheduler::Get().Start(*this, EndlessFill(process_indicator));
}

void WarningPanel::StopEndless() {
  // The rotation component is destroyed, not paused, since `SetEndlessProgress` adds a new one
  // each time it starts with rotation.
  if (EndlessRotation* rotation = rotation_.get()) platform::Destroy(rotation);
  rotation_.Reset();
  // `Current` may give null, in which case there are no routines to stop.
  if (platform::RoutineScheduler* scheduler = platform::RoutineScheduler::Current())
    scheduler->StopAll(*this);
  endless_process_enabled = false;
  // The swing leaves the indicator mirrored and turned; a plain fill must not be.
  if (platform::Image* indicator = process_indicator.get()) {
    platform::Transform& t = indicator->transform();
    t.localScale({std::fabs(t.localScale().x), t.localScale().y, t.localScale().z});
    t.localRotation(platform::Quat{});
  }
}

void WarningPanel::StartBlinking() {
  platform::Image* picture = image.get();
  if (!picture || !picture->gameObject().activeInHierarchy()) return;
  platform::RoutineScheduler& scheduler = platform::RoutineScheduler::Get();
  // Ends the previous blink, so that two swings do not write the same alpha in turn.
  scheduler.Stop(blink_);
  // Where the picture is now decides the start. At alpha 1 the swing begins at the top; at 0.5 it
  // still runs between 1 and 0.25 but continues from 0.5; at 0.1 it continues from 0.25.
  const float alpha = picture->color().a;
  // The callback holds a reference, not the raw pointer, because the picture may be destroyed
  // while the swing runs.
  const platform::Ref<platform::Image> target = picture;
  auto blink = std::make_unique<DoSmoothInstruction>(alpha >= 1 ? alpha : 1.0f, kBlinkLowAlpha,
                                                     kBlinkDuration, [target](float value) {
                                                       if (platform::Image* i = target.get())
                                                         i->color(i->color().WithAlpha(value));
                                                     });
  // Restarted mid-swing (shown again, a new picture), it goes on from where
  // the alpha is, at the speed and between the ends of a whole swing; a swing
  // measured from there would shrink to nothing.
  if (alpha < 1) blink->current.x = std::max(alpha, kBlinkLowAlpha);
  // Loops without end, back and forth, and in unscaled time, so a paused game still blinks.
  blink->SetUnscaleTime(true).SetLoop(-1, true);
  // On the picture, so that stopping the indicator leaves it blinking.
  blink_ = scheduler.Start(*picture, std::move(blink));
}

// ---- closing ---------------------------------------------------------------

void WarningPanel::HideMessage(float delay) {
  // Only sets the timer that `Update` counts down; a new call replaces the old delay, and a value
  // of -10 or less cancels it.
  close_delay = delay;
}

void WarningPanel::HideMessage() {
  if (disposed) return;
  // Set before anything else, so that a close arriving during the hide animation returns above and
  // does not schedule a second destruction.
  disposed = true;
  // Below `kNoTimer`, so a pending delayed close stops counting.
  close_delay = -20;
  // A window opened later may already be current, and closing this older one must not clear it.
  if (current_.get() == this) current_.Reset();
  // No animation to wait for, so the component goes at once. Destroying its object, as done for a
  // real window, would take the service container with it.
  if (is_empty_template) {
    if (ordered_) OrderedViewsManager::RemoveView(this);
    ordered_ = false;
    platform::Destroy(this);
    return;
  }
  TriggerAnimator(kHideTrigger);
  // The window may be destroyed by other means within the half second, so the delayed call holds a
  // reference and checks it.
  const platform::Ref<WarningPanel> self = this;
  DelayedCallHandler::DelayedCall(
      [self] {
        WarningPanel* window = self.get();
        if (!window) return;
        if (window->ordered_) OrderedViewsManager::RemoveView(window);
        // Cleared before destruction, so `OnDestroy` does not remove the view a second time.
        window->ordered_ = false;
        platform::Destroy(&window->gameObject());
      },
      kHideDuration, true);
}

void WarningPanel::Close() {
  HideMessage();
}

void WarningPanel::Update() {
  // The gap between 0 and -10 separates a running timer from none. A delay of 0 is above it,
  // becomes about -0.016 after a 16 ms frame and closes the window.
  if (close_delay <= kNoTimer) return;
  // Counted down first, so that a delay of 0 closes at the next frame.
  close_delay -= platform::Time::unscaledDeltaTime();
  if (close_delay < 0) HideMessage();
}

void WarningPanel::OnDestroy() {
  // Destroyed without closing (its scene object went): leave no dead view
  // and no current window behind.
  if (ordered_) OrderedViewsManager::RemoveView(this);
  ordered_ = false;
  if (current_.get() == this) current_.Reset();
}

// ---- visibility and taps ---------------------------------------------------

void WarningPanel::OnVisibilityChanged(bool visible) {
  if (gameObject().destroying()) return;
  // A bare component lives on the service container: hiding its object would
  // hide every service window and stop the agents.
  if (is_empty_template) {
    if (visible && !disposed) current_ = this;
    return;
  }
  // Read before the state changes, because the restarts below belong to a real change from hidden
  // to shown.
  const bool was_active = gameObject().activeSelf();
  gameObject().SetActive(visible);
  // A window that is already closing may still be shown for its hide animation, but must not
  // become current again.
  if (!visible || disposed) return;
  current_ = this;
  if (!was_active) {
    TriggerAnimator(kShowTrigger);
    // Hiding ended the fill routine, so it is started anew; it does nothing unless endless
    // progress is on.
    StartEndless();
    if (blinking_) StartBlinking();
  }
}

void WarningPanel::OnPointerClick(const platform::PointerEventData& data) {
  if (is_empty_template || disposed) return;
  // Taps on the body bubble up to here; only the background itself counts.
  if (data.pointerCurrentRaycast.get() != &gameObject()) return;
  click_on_fade.Invoke();
}

void WarningPanel::ClickAccept() {
  // Raises the button's own event, so a tap on the picture runs the same listeners as the button,
  // including its close action.
  if (platform::Button* accept = accept_button.get()) accept->onClick.Invoke();
}

void WarningPanel::TriggerAnimator(const char* trigger) {
  if (platform::Animator* a = animator.get()) a->SetTrigger(trigger);
}

}  // namespace Kelto
