// The one-line service message on the service canvas (download progress
// while a scene loads).
//
//   ServiceMessage::Show("1.5/3 Mb Loading...")
//       ->SetPosition(platform::TextAnchor::LowerCenter)
//       ->SetAlligment(platform::TextAnchor::UpperRight);
//   ServiceMessage::Hide();
//
// An agent made once from the object template "ServiceMessage", then shown
// and hidden (hiding deactivates it; it is never destroyed). Without the
// template an empty substitute on the service container is the agent: it
// answers every call and shows nothing.
//
// Timed hides run on real time on the persistent runner; a Show cancels a
// pending one. Main thread only.
#pragma once

#include <string>

#include "core/agent_object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"

namespace Kelto {

class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr const char* kTemplate = "ServiceMessage";

  platform::Ref<platform::Text> message;
  bool is_empty_template = false;

  // Shows the window on top of the service canvas with `message`; with
  // `duration` > 0 hides it after that many seconds.
  static ServiceMessage* Show(const std::string& message, float duration = 0);
  // With `delay` > 0 hides after that many seconds, else at once. Nothing
  // without a real window.
  static void Hide(float delay = 0);
  // Whether a real window is shown now.
  static bool IsShown();

  // Pivot and both anchors at the point of the rectangle that `anchor` names
  // (upper-left (0, 1) ... lower-right (1, 0)).
  ServiceMessage* SetPosition(platform::TextAnchor anchor);
  ServiceMessage* SetAlligment(platform::TextAnchor anchor);
  ServiceMessage* SetMessage(const std::string& text);

 protected:
  void OnAgentDestroy() override;

 private:
  void CancelHide();
  void Deactivate();

  platform::RoutineHandle hide_;
};

namespace Linker {
class ServiceMessage : public Kelto::ServiceMessage {};
}  // namespace Linker

}  // namespace Kelto
