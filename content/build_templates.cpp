/*
 * Gathers the template registrations of the kit and of the rate-me scene into one call. Each
 * template's own file supplies its builder, so a new one needs a line here.
 */
#include "content/build_templates.h"

#include "content/scenes/rate_me_scene.h"

#include "content/kit/cloud_bubble.h"
#include "content/kit/dialogue_panel.h"
#include "content/kit/fade_screen.h"
#include "content/kit/service_message.h"
#include "content/kit/tip_hand.h"
#include "content/kit/warning_panel.h"

namespace content {

void RegisterTemplates() {
  RegisterFadeScreen();
  kit::RegisterTipHand();
  kit::RegisterCloudBubble();
  RegisterWarningPanel();
  RegisterServiceMessage();
  kit::RegisterDialoguePanels();
  RegisterRateMeTemplate();
}

}  // namespace content
