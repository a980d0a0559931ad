// The on-screen interface of the hidden-object scene on one overlay canvas,
// wired to its `UIManager`: the top panel of cells (scrolling levels), the
// clock and the progress bar (static levels), the hint button, a back button
// to the map, and the result panel with its darkening, three stars, a restart
// and a map button.
//
// Layout at the 1920x1080 reference (108 canvas units per world unit):
//   top centre    the top panel: a row of cells (icon over a counter), laid out
//                 by a horizontal layout group; the progress bar with the
//                 item's icon on its left at the same place for static levels
//   top left      the back button (to the map with the default fade)
//   top right     the clock
//   bottom right  the hint button (back picture, question mark; both filled)
//   centre        the result panel, waiting below the screen until shown
// Every button is at least the 1.2-unit touch target.
#pragma once

#include "game/hidden_objects/ui_manager.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace content::kit {

struct HOInterface {
  platform::GameObject* canvas = nullptr;
  Game::UIManager* manager = nullptr;
  platform::Button* back = nullptr;        // the map, through the scene loader
  platform::Button* sayItAgain = nullptr;  // the ear: the last instruction again
  platform::Button* restart = nullptr;     // `ResultPanelUI::Restart`
  platform::Button* toMap = nullptr;       // `ResultPanelUI::LoadScene("Map")`
};

// Seconds the hint button takes to refill.
inline constexpr float kHOHintReloadTime = 5;

HOInterface BuildHOInterface();

}  // namespace content::kit
