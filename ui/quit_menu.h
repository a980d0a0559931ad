// The quit question on the back key: while enabled, the back key opens the
// warning window asking whether to quit (beneath the fade screen, as an
// ordered view), and closes it again when it is still open. Accepting quits
// the application through the device; cancelling or tapping the window's
// background closes it.
#pragma once

#include <functional>
#include <string>

#include "platform/device/key_code.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "ui/warning_panel.h"

namespace Kelto {

class QuitMenu : public platform::Component {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";
  platform::Ref<WarningPanel> panel;

  // The localized text of a key, empty when the key has none. Connected by
  // the text tables; unconnected, every key reads as having no text.
  static inline std::function<std::string(const std::string& key)> text_lookup;

  void OnEnable() override;
  void OnDisable() override;

  void ShowQuitDialogue();
  void HideDialogue();
  // The question: the key's text, else `defaultMessage`.
  std::string Message() const;

 protected:
  void OnKey(platform::KeyCode key);
};

}  // namespace Kelto

namespace Kelto::Linker {

class QuitMenu : public Kelto::QuitMenu {};

}  // namespace Kelto::Linker
