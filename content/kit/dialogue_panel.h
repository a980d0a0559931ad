// Dialogue panel pieces for the scenes: a dimmed full-screen blocker and a
// centred body, wired into a framework panel component, and the object
// templates "DialoguePanel", "PausePanel" and "SettingsPanel" made of them:
//
//   <root>       full-screen rectangle, the panel component
//     Blocker    dimming image (catches taps), the blocker's tap handler
//     Body       the panel body: a card in the house colours; content goes here
//
// A scene instantiates a template under its canvas and adds its buttons to
// "Body".
#pragma once

namespace platform {
class GameObject;
}

namespace Kelto {
class DialoguePanel;
}

namespace content::kit {

inline constexpr const char* kDialoguePanelTemplate = "DialoguePanel";
inline constexpr const char* kPausePanelTemplate = "PausePanel";
inline constexpr const char* kSettingsPanelTemplate = "SettingsPanel";

// Adds the blocker and the body under `root` and points `panel` at them.
void BuildDialogueFrame(platform::GameObject& root, Kelto::DialoguePanel& panel);
void RegisterDialoguePanels();

}  // namespace content::kit
