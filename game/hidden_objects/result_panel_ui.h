#pragma once

#include <string>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"

namespace Game {

// The end-of-level panel: it flies in over a darkened screen and then shows
// one to three stars, one after the other. The star pictures are the
// children of `starsContainer` (inactive until shown); one star shows the
// third picture, more stars the first ones in order.
class ResultPanelUI : public platform::Component {
 public:
  static constexpr const char* kShowSound = "Zvyk zaleta";
  static constexpr const char* kFanfareSound = "fanfar";
  static constexpr const char* kStarSound = "moneta";

  platform::Ref<platform::GameObject> fadeObj;
  platform::Ref<platform::Transform> starsContainer;
  std::vector<platform::Ref<platform::GameObject>> uiToHide;

  // Counts above the number of pictures show them all; 0 or less shows none.
  void ShowPanel(int countStars);
  // Shrinks the objects of `uiToHide` away.
  void HideUiOnEnd();
  // The same level again, through the scene loader with the default fade.
  void Restart();
  // The named scene, straight through the engine.
  void LoadScene(const std::string& scene);

  // The star pictures to show for a count, in showing order, given how many
  // pictures there are.
  static std::vector<int> StarIndices(int countStars, int pictures);

  void OnDestroy() override;

 private:
  platform::Routine Show(int countStars);
  // Starts one star's appearance; the returned scale tween ends it.
  platform::Tween ShowStar(platform::Transform& star);

  std::vector<platform::Tween> tweens_;
};

}  // namespace Game
