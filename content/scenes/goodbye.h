#pragma once

namespace platform {
class Scene;
}

namespace content {

// "Goodbye": the end of a session a parent set. The living room at night:
// the window dark blue with the moon and stars, the room dimmed, the lamp's
// warm glow, a slow lullaby; Brumo stands by the window, waves and says
// goodbye. No play controls: the home button (top left, to the menu) and the
// ear button (top right).
//
//   Main Camera
//   Living Room            the set; its window turned to night
//   Night                  Dim, Glow, Moon, Star0..
//   Family                 Brumo
//   Goodbye Manager        GoodbyeManager, SwitchBackToScene, music
//   Interface              SafeArea: HomeButton, SayItAgainButton
void BuildGoodbye(platform::Scene& scene);

}  // namespace content
