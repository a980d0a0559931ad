// The settings panel: a dialogue panel whose visibility event is also known
// as `OnSettingsShown`.
#pragma once

#include "ui/dialogue_panel.h"

namespace Kelto {

class SettingsPanel : public DialoguePanel {
 public:
  platform::Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace Kelto

namespace Kelto::Linker {

// Scenes reference this; it derives from the plain dialogue panel.
class SettingsPanel : public Kelto::DialoguePanel {};

}  // namespace Kelto::Linker
