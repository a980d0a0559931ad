// The hidden-object scene's interface: the top panel of cells (scrolling
// levels), the timer and the progress indicator (static levels), the hint
// button and the result panel. `UIManager` is the single entry point the
// level and the manager use; the pieces are `PanelCell`, `ProgressIndicator`,
// `UITimer`, `ReloadingButton` and `ResultPanelUI`. `Game::UI::ButtonPulsation`
// is a looping pulse for any button.
#pragma once

#include <functional>
#include <vector>

#include "game/hidden_objects/ho_type.h"
#include "game/hidden_objects/panel_cell.h"
#include "game/hidden_objects/progress_indicator.h"
#include "game/hidden_objects/reloading_button.h"
#include "game/hidden_objects/result_panel_ui.h"
#include "game/hidden_objects/ui_timer.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"

namespace Game {

class UIManager : public platform::Component {
 public:
  // The object template of one top-panel cell: builds a cell (with its
  // `PanelCell`) into the object it is given.
  using CellTemplate = std::function<void(platform::GameObject&)>;

  // The scene's manager from its creation until it is destroyed (a handle, so
  // it reads as empty once the scene is gone).
  static inline platform::Ref<UIManager> Instance;

  platform::Ref<platform::Transform> _topPanel;
  platform::Ref<platform::Transform> _topPanelContainer;
  CellTemplate _topPanelCell;
  platform::Ref<UITimer> _timer;
  platform::Ref<ReloadingButton> _reloadingButton;
  platform::Ref<ResultPanelUI> _resultPanel;
  platform::Ref<ProgressIndicator> _progressIndicator;
  std::vector<platform::Ref<PanelCell>> _panelCells;

  // A new cell from the template under the container, appended to the cells.
  // A template without a `PanelCell` gets a bare one, so every cell counts.
  void TopPanelCellInit(HOType type, int count, platform::SpritePtr sprite);
  // The top panel for untimed levels, the timer and progress for timed ones.
  void ActivateUI(bool depenceOnTime);
  // Destroys every child of the container at once and forgets the cells.
  void TopPanelReset();
  // The active scene again, straight through the engine (no transition).
  void ReloadGame();

  const std::vector<platform::Ref<PanelCell>>& GetTopPanelCells() const { return _panelCells; }
  UITimer* GetTimer() const { return _timer.get(); }
  ResultPanelUI* GetResultPanel() const { return _resultPanel.get(); }
  ReloadingButton* GetReloadingButton() const { return _reloadingButton.get(); }
  ProgressIndicator* GetProgressIndicator() const { return _progressIndicator.get(); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Game
