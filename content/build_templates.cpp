#include "content/build_templates.h"

#include "content/kit/fade_screen.h"

namespace content {

void RegisterTemplates() {
  RegisterFadeScreen();
}

}  // namespace content
