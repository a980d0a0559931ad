#include "content/build_templates.h"

#include "content/kit/fade_screen.h"
#include "content/kit/service_message.h"
#include "content/kit/warning_panel.h"

namespace content {

void RegisterTemplates() {
  RegisterFadeScreen();
  RegisterWarningPanel();
  RegisterServiceMessage();
}

}  // namespace content
