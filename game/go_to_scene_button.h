// A tap that switches scenes: to `safeTarget` when it is set, else to the
// scene named by `target`, with the default transition duration. With
// `resetGameMode` the analytics game mode goes back to 0 first.
//
// The map's points click it from code too (`Click`), which is why it derives
// from the tap base rather than listening to a button.
#pragma once

#include <string>

#include "game/scenes.h"
#include "ui/pointer_click_base.h"

namespace Game {

class GoToSceneButton : public Kelto::PointerClickBase {
 public:
  Scenes target = Scenes::None;
  std::string safeTarget;
  bool resetGameMode = false;

  void Click(const platform::PointerEventData& eventData) override;
  // The scene name a tap switches to.
  std::string TargetName() const;
};

}  // namespace Game
