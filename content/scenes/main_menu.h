#pragma once

namespace platform {
class Scene;
}

namespace content {

// "MainMenu": the family's house on a sunny hill with Brumo and Dadedu in
// front; the play buttons (normal play, toddler, relaxed) and the settings
// panel (sounds, music, vibration, languages) on the overlay canvas.
//
//   Main Camera
//   Menu Manager      MainMenuManger
//   House..., Brumo, Dadedu
//   Menu Canvas
//     PlayButton, ToddlerButton, RelaxedButton, SettingsButton
//     SettingsPanel   Blocker, Body (SoundToggle, MusicToggle, VibroToggle,
//                     Languages (CurrentFlag, Flags: one toggle per language), Close)
void BuildMainMenu(platform::Scene& scene);

// The object template of one language toggle on the settings panel.
inline constexpr const char* kMenuLangToggleTemplate = "MainMenu/LangToggle";

}  // namespace content
