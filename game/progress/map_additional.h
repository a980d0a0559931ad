// MapAdditional: the map's hidden-object panel and the room shadows.
//
// While enabled, room shadow i fades away whenever map point i becomes
// Active or Current (so the rooms of open levels are lit), the open button
// opens the panel and the close button closes it. On its first frame it
// reopens the panel when the player comes back from the hidden-object scene
// (`LastScene` is `HOGame`), and clears that mark.
//
// It reads the controller's point list when enabled: the map scene creates
// the controller (and its points) before the panel.
//
// `PanelActive(true)` means the panel covers the map (the controller cancels
// its autorun), `PanelActive(false)` that the map is uncovered again (the
// controller re-arms it with the doubled delay). The buttons wired here raise
// no `PanelActive`; `SetElementsVisible(active)` raises it with `!active`.
#pragma once

#include <utility>
#include <vector>

#include "game/progress/custom_shadow.h"
#include "game/progress/ho_level_button.h"
#include "game/progress/ho_panel_button.h"
#include "game/progress/map_point.h"
#include "game/scenes.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace Game {

class MapAdditional : public platform::Component {
 public:
  // Set to HOGame by the hidden-object scene; the map reopens the panel.
  static inline Scenes LastScene = Scenes::None;
  static inline platform::Event<bool> PanelActive;

  platform::Ref<platform::GameObject> _hoPanel;
  platform::Ref<HOPanelButton> _openPanelButton;
  platform::Ref<HOPanelButton> _closePanelButton;
  std::vector<platform::Ref<platform::GameObject>> _activationElements;
  std::vector<platform::Ref<CustomShadow>> _roomsShadows;
  std::vector<platform::Ref<HOLevelButton>> _hoLevelsButtons;

  bool IsActive() const { return _hoPanel && _hoPanel->activeSelf(); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Panel open: elements hidden, panel shown.
  void DeactivateElements();
  // Panel closed: elements shown, panel hidden.
  void ActivateElements();
  void SetElementsVisible(bool active);

 private:
  void Wire(bool on);
  // The points whose OnActivate this panel listens to, with the shadow each
  // lights; kept so that disabling removes exactly what enabling added.
  std::vector<std::pair<platform::Ref<MapPoint>, platform::Ref<CustomShadow>>> wired_;
};

}  // namespace Game
