/*
 * Wires the panel's two buttons and the point-to-shadow links when enabled, and undoes the same
 * wiring when disabled. Opening and closing swap the panel with a list of map elements, so one
 * side is hidden while the other shows. The static `LastScene` carries the return from the
 * hidden-object scene across the scene change.
 */
#include "game/progress/map_additional.h"

#include <algorithm>

#include "game/progress/map_controller.h"
#include "platform/object/delegate.h"

namespace Game {

void MapAdditional::OnEnable() {
  Wire(true);
}

void MapAdditional::OnDisable() {
  Wire(false);
}

void MapAdditional::Wire(bool on) {
  // Built on both paths, because removing a listener needs a delegate equal to the one that was
  // added.
  auto open = platform::Bind<void()>(this, &MapAdditional::DeactivateElements);
  auto close = platform::Bind<void()>(this, &MapAdditional::ActivateElements);
  if (on) {
    wired_.clear();
    // Without a controller the shadows stay unlinked, but the buttons below are still wired.
    if (MapController* controller = MapController::Instance.get()) {
      const auto& points = controller->GetMapPoints();
      // Pairing is by index and stops at the shorter list: 12 points with 10 shadows link the
      // first 10. An empty entry skips its pair without shifting the later ones.
      const size_t n = std::min(points.size(), _roomsShadows.size());
      for (size_t i = 0; i < n; ++i) {
        if (!points[i] || !_roomsShadows[i]) continue;
        points[i]->OnActivate +=
            platform::Bind<void()>(_roomsShadows[i].get(), &CustomShadow::SlowDeactivate);
        wired_.emplace_back(points[i].get(), _roomsShadows[i]);
      }
    }
    if (_openPanelButton) _openPanelButton->Click += open;
    if (_closePanelButton) _closePanelButton->Click += close;
    return;
  }
  for (auto& [point, shadow] : wired_) {
    // Either object may have been destroyed before the panel is disabled, so both references are
    // tested again.
    if (point && shadow)
      point->OnActivate -= platform::Bind<void()>(shadow.get(), &CustomShadow::SlowDeactivate);
  }
  wired_.clear();
  if (_openPanelButton) _openPanelButton->Click -= open;
  if (_closePanelButton) _closePanelButton->Click -= close;
}

void MapAdditional::Start() {
  if (LastScene != Scenes::HOGame) return;
  // Raising the UI button's own click sends the reopening through the same listeners as a real
  // press.
  if (_openPanelButton && _openPanelButton->button) _openPanelButton->button->onClick.Invoke();
  // Resetting the mark keeps a later visit to the map, from another scene, from opening the panel
  // again.
  LastScene = Scenes::Map;
}

void MapAdditional::DeactivateElements() {
  for (const auto& e : _activationElements)
    if (e) e->SetActive(false);
  if (_hoPanel) _hoPanel->SetActive(true);
}

void MapAdditional::ActivateElements() {
  for (const auto& e : _activationElements)
    if (e) e->SetActive(true);
  if (_hoPanel) _hoPanel->SetActive(false);
}

void MapAdditional::SetElementsVisible(bool active) {
  for (const auto& e : _activationElements)
    if (e) e->SetActive(!active);
  if (_hoPanel) _hoPanel->SetActive(active);
  PanelActive.Invoke(!active);
}

}  // namespace Game
