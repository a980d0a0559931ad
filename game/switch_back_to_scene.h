// The back key switches scenes while this is enabled: to `sceneName` when it
// is set, else to `target_scene`, with the default transition duration. The
// key listener is silent during a transition, so one press starts one switch.
#pragma once

#include <string>

#include "game/scenes.h"
#include "platform/device/key_code.h"
#include "platform/object/component.h"

namespace Game {

class SwitchBackToScene : public platform::Component {
 public:
  std::string sceneName;
  Scenes target_scene = Scenes::None;

  void OnEnable() override;
  void OnDisable() override;
  // The scene name the back key switches to.
  std::string TargetName() const;

 protected:
  // The back key's press; a scene with something to close first overrides it.
  virtual void OnKey(platform::KeyCode key);
};

}  // namespace Game
