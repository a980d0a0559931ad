/*
 * Publishes the scene's interface manager in Instance and builds, switches and clears its panels.
 * TopPanelCellInit adds a cell object and its handle, and TopPanelReset drops both together, so
 * _panelCells does not keep handles to destroyed cells.
 */
#include "game/hidden_objects/ui_manager.h"

#include <utility>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Game {

void UIManager::Awake() {
  Instance = this;
}

void UIManager::OnDestroy() {
  // Cleared only while it still points here, because another manager's Awake may have replaced it
  // before this one is destroyed.
  if (Instance.get() == this) Instance.Reset();
}

void UIManager::TopPanelCellInit(HOType type, int count, platform::SpritePtr sprite) {
  platform::GameObject& object = platform::GameObject::Instantiate(
      "PanelCell", _topPanelContainer.get(), [this](platform::GameObject& o) {
        if (_topPanelCell) _topPanelCell(o);
      });
  // Set after the template has run, so the cell starts unscaled at the container's origin whatever
  // the template chose.
  object.transform().localScale(platform::Vec3::One());
  object.transform().localPosition(platform::Vec3{});
  PanelCell* cell = object.GetComponent<PanelCell>();
  if (!cell) cell = &object.AddComponent<PanelCell>();
  cell->SetCounterValue(count);
  cell->SetImage(std::move(sprite));
  cell->type = type;
  _panelCells.emplace_back(cell);
}

void UIManager::ActivateUI(bool depenceOnTime) {
  if (_topPanel) _topPanel->gameObject().SetActive(!depenceOnTime);
  if (_timer) _timer->gameObject().SetActive(depenceOnTime);
  if (_progressIndicator) _progressIndicator->gameObject().SetActive(depenceOnTime);
}

void UIManager::TopPanelReset() {
  if (_topPanelContainer) {
    // Goes from the last child down because each child leaves at once and shifts those after it:
    // three children go as 2, 1, 0.
    for (int i = _topPanelContainer->childCount() - 1; i >= 0; --i)
      platform::DestroyImmediate(&_topPanelContainer->GetChild(i).gameObject());
  }
  _panelCells.clear();
}

void UIManager::ReloadGame() {
  platform::SceneManager& scenes = platform::SceneManager::Get();
  if (platform::Scene* active = scenes.activeScene()) scenes.LoadScene(active->name());
}

}  // namespace Game
