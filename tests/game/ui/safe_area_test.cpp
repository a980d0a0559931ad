// Every scene's controls stay clear of a phone's notch, rounded corners and
// home bar: at each notch shape, every button a child or parent can press
// lies wholly inside the safe area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hidden_objects/ho_manager.h"
#include "game/scenes.h"
#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace {

using Game::Scenes;
using platform::Rect;
using testing_support::GameSceneWorld;

constexpr float kTolerance = 1;  // pixels: layout rounding

struct Notch {
  const char* name;
  // Insets from the screen's edges, in pixels.
  float left, top, right, bottom;
};
constexpr Notch kNotches[] = {
    {"notch on the left", 132, 0, 0, 0},
    {"notch on the right and a home bar", 0, 0, 132, 40},
    {"status bar and rounded corners", 48, 60, 48, 24},
};

constexpr Scenes kScenes[] = {Scenes::MainMenu, Scenes::Map,   Scenes::LivingRoom,
                              Scenes::HOGame,   Scenes::Game1, Scenes::Game13};

// The screen rectangles of every active button of the active scene; a
// scrolling list counts as its viewport (its buttons scroll through it).
void CollectButtons(platform::Transform& t, std::vector<std::pair<std::string, Rect>>& out) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (auto* scroll = t.gameObject().GetComponent<platform::ScrollRect>()) {
    if (platform::RectTransform* viewport = scroll->viewport().get())
      out.emplace_back(t.gameObject().name(), viewport->worldRect());
    return;
  }
  auto* button = t.gameObject().GetComponent<platform::Button>();
  auto* rect = t.gameObject().GetComponent<platform::RectTransform>();
  if (button && rect) out.emplace_back(t.gameObject().name(), rect->worldRect());
  for (int i = 0; i < t.childCount(); ++i) CollectButtons(t.GetChild(i), out);
}

std::vector<std::pair<std::string, Rect>> Buttons() {
  std::vector<std::pair<std::string, Rect>> buttons;
  for (platform::GameObject* root :
       platform::SceneManager::Get().activeScene()->GetRootGameObjects())
    CollectButtons(root->transform(), buttons);
  return buttons;
}

TEST(SafeArea, EveryScenesButtonsStayInsideTheSafeAreaAtEachNotch) {
  for (const Notch& n : kNotches) {
    SCOPED_TRACE(n.name);
    GameSceneWorld w;
    const float width = static_cast<float>(platform::Device::screenWidth());
    const float height = static_cast<float>(platform::Device::screenHeight());
    const Rect safe(n.left, n.bottom, width - n.left - n.right, height - n.top - n.bottom);
    platform::Device::SetSafeArea(safe);
    for (Scenes scene : kScenes) {
      SCOPED_TRACE(std::string(Game::ToString(scene)));
      Game::HOManager::takeFromScroll = true;
      Game::HOManager::levelId = 1;
      ASSERT_TRUE(w.StartLevel(scene));
      // The introduction shows its skip button once the children are in.
      std::vector<std::pair<std::string, Rect>> buttons;
      EXPECT_TRUE(w.StepUntil([&] { return !(buttons = Buttons()).empty(); }, 15));
      for (const auto& [name, r] : buttons) {
        EXPECT_GE(r.xMin(), safe.xMin() - kTolerance) << name;
        EXPECT_GE(r.yMin(), safe.yMin() - kTolerance) << name;
        EXPECT_LE(r.xMax(), safe.xMax() + kTolerance) << name;
        EXPECT_LE(r.yMax(), safe.yMax() + kTolerance) << name;
      }
    }
  }
}

}  // namespace
