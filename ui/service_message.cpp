/*
 * Keeps one message window and reuses it for each text. Show makes sure an agent exists, cancels
 * the pending hide, activates the window, brings it to the front and sets the text; Hide
 * deactivates it at once or keeps a delayed call in hide_. The public calls test is_empty_template
 * before touching the window, so chained calls also work on the substitute.
 */
#include "ui/service_message.h"

#include "core/delayed_call_handler.h"
#include "core/service_container.h"
#include "platform/object/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Kelto {

ServiceMessage* ServiceMessage::Show(const std::string& text, float duration) {
  // CheckUIAgent warns once per attempt; the substitute then stays the agent,
  // so a run without the template warns once.
  if (!agent && !CheckUIAgent(kTemplate)) {
    ServiceContainer::AddComponent<ServiceMessage>().is_empty_template = true;
  }
  if (!agent) {
    // The template made an object without the component: that is no window.
    ServiceContainer::AddComponent<ServiceMessage>().is_empty_template = true;
  }
  ServiceMessage* window = Instance();
  if (window->is_empty_template) return window;
  window->CancelHide();
  window->gameObject().SetActive(true);
  window->transform().SetAsLastSibling();
  window->SetMessage(text);
  if (duration > 0) Hide(duration);
  return window;
}

void ServiceMessage::Hide(float delay) {
  ServiceMessage* window = Instance();
  if (!window || window->is_empty_template) return;
  // A new hide replaces the waiting one, so an earlier, shorter delay cannot close the window
  // first.
  window->CancelHide();
  if (delay <= 0) {
    window->Deactivate();
    return;
  }
  window->hide_ = DelayedCallHandler::DelayedCall(
      platform::Bind<void()>(window, &ServiceMessage::Deactivate), delay, true);
}

bool ServiceMessage::IsShown() {
  ServiceMessage* window = Instance();
  return window && !window->is_empty_template && window->gameObject().activeSelf();
}

ServiceMessage* ServiceMessage::SetPosition(platform::TextAnchor anchor) {
  if (is_empty_template) return this;
  // The anchors run row by row from the upper left: LowerCenter is 7, so row 2 and column 1 give
  // the point (0.5, 0).
  const int value = static_cast<int>(anchor);
  const int row = value / 3;
  const int column = value % 3;
  const platform::Vec2 point{column * 0.5f, 1 - row * 0.5f};
  platform::RectTransform& rect = platform::RectTransform::Of(gameObject());
  rect.pivot(point);
  rect.SetAnchors(point, point);
  return this;
}

ServiceMessage* ServiceMessage::SetAlligment(platform::TextAnchor anchor) {
  if (is_empty_template || !message) return this;
  message->alignment(anchor);
  return this;
}

ServiceMessage* ServiceMessage::SetMessage(const std::string& text) {
  if (is_empty_template || !message) return this;
  message->text(text);
  return this;
}

void ServiceMessage::OnAgentDestroy() {
  // The delayed call is bound to this window and must not outlive it.
  CancelHide();
}

void ServiceMessage::CancelHide() {
  DelayedCallHandler::StopDelayedCall(hide_);
  hide_ = {};
}

void ServiceMessage::Deactivate() {
  // The handle is spent once the timer has fired; on the direct path Hide has already cancelled
  // it.
  hide_ = {};
  gameObject().SetActive(false);
}

}  // namespace Kelto
