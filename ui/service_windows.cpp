/*
 * Installs default lambdas in the shared SceneLinks object, through which scene code reaches the
 * windows. Each slot is tested on its own, so a partly filled set gets completed.
 */
#include "ui/service_windows.h"

#include <string>

#include "scenes/scene_links.h"
#include "ui/service_message.h"
#include "ui/warning_panel.h"

namespace Kelto {

void ServiceWindows::Connect() {
  SceneManagement::SceneLinks& links = SceneManagement::SceneLinks::Get();
  // Above the fade: the notice comes while the screen may still be covered.
  if (!links.show_no_connection)
    links.show_no_connection = [] { WarningPanel::ShowNoConnection(true, false); };
  if (!links.show_service_message)
    links.show_service_message = [](const std::string& text) {
      ServiceMessage* window = ServiceMessage::Show(text)
                                   ->SetPosition(platform::TextAnchor::LowerCenter)
                                   ->SetAlligment(platform::TextAnchor::UpperRight);
      // False tells the caller that only the empty substitute answered and nothing is on screen.
      return !window->is_empty_template;
    };
  if (!links.set_service_message_text)
    links.set_service_message_text = [](const std::string& text) {
      // Changes the text of an existing agent; unlike Show, it neither creates nor activates one.
      if (ServiceMessage* window = ServiceMessage::Instance()) window->SetMessage(text);
    };
  if (!links.hide_service_message) links.hide_service_message = [] { ServiceMessage::Hide(); };
}

}  // namespace Kelto
