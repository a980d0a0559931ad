// Every scene's controls stay clear of a phone's notch, rounded corners and
// home bar: at each notch shape, every button a child or parent can press
// lies wholly inside the safe area, and none covers another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pause_manager.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/progress/map_additional.h"
#include "game/scenes.h"
#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "tests/game/minigames/games/game_scene_world.h"
#include "tests/game/parent/parent_screens.h"

namespace {

using Game::Scenes;
using platform::Rect;
using testing_support::GameSceneWorld;

constexpr float kTolerance = 1;  // pixels: layout rounding

struct Notch {
  const char* name;
  int width, height;  // the screen, in pixels
  // Insets from the screen's edges, in pixels.
  float left, top, right, bottom;
};
// A 4:3 tablet, the narrowest screen the game supports, brings the controls
// closest together.
constexpr Notch kNotches[] = {
    {"phone, notch on the left", 2340, 1080, 132, 0, 0, 0},
    {"phone, notch on the right and a home bar", 2340, 1080, 0, 0, 132, 40},
    {"4:3 tablet, status bar and rounded corners", 1440, 1080, 48, 60, 48, 24},
};

constexpr Scenes kScenes[] = {Scenes::MainMenu, Scenes::Map,    Scenes::LivingRoom, Scenes::HOGame,
                              Scenes::Game1,    Scenes::Game13, Scenes::Goodbye};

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

// The buttons inside the safe area and none covering another.
void ExpectClearOfTheNotchAndEachOther(const std::vector<std::pair<std::string, Rect>>& buttons,
                                       const Rect& safe) {
  for (const auto& [name, r] : buttons) {
    EXPECT_GE(r.xMin(), safe.xMin() - kTolerance) << name;
    EXPECT_GE(r.yMin(), safe.yMin() - kTolerance) << name;
    EXPECT_LE(r.xMax(), safe.xMax() + kTolerance) << name;
    EXPECT_LE(r.yMax(), safe.yMax() + kTolerance) << name;
  }
  // A tap must reach the button it aims at.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect& a = buttons[i].second;
      const Rect& b = buttons[j].second;
      const bool overlap = a.xMin() < b.xMax() - kTolerance && b.xMin() < a.xMax() - kTolerance &&
                           a.yMin() < b.yMax() - kTolerance && b.yMin() < a.yMax() - kTolerance;
      EXPECT_FALSE(overlap) << buttons[i].first << " and " << buttons[j].first;
    }
}

// The windows a scene opens over itself: the menu's settings panel, a
// level's pause panel. Only their own buttons count; the blocker covers the rest.
struct Window {
  Scenes scene;
  const char* opener;  // tapped to open it
  const char* window;  // its root
  bool grownUps;       // behind the parent gate
  const char* closer;  // tapped to close it again, or null
};
constexpr Window kWindows[] = {
    {Scenes::MainMenu, "Menu Canvas/SafeArea/SettingsButton", "Menu Canvas/SettingsPanel", true,
     "Menu Canvas/SettingsPanel/Body/Close"},
    {Scenes::Game1, "Interface/SafeArea/PauseButton", "Interface/PausePanel", false, nullptr},
    // The parent gate and page, opened from the menu's parent button (the
    // gate stays for the page, which opens when it is answered).
    {Scenes::MainMenu, "Menu Canvas/SafeArea/ParentButton", "ParentGate", false, nullptr},
    {Scenes::MainMenu, "ParentGate", "ParentPage", true, "ParentPage/SafeArea/Header/Close"},
};

TEST(SafeArea, EveryScenesButtonsStayInsideTheSafeAreaAtEachNotch) {
  for (const Notch& n : kNotches) {
    SCOPED_TRACE(n.name);
    GameSceneWorld w;
    platform::Device::SetScreenSize(n.width, n.height);
    const float width = static_cast<float>(n.width);
    const float height = static_cast<float>(n.height);
    const Rect safe(n.left, n.bottom, width - n.left - n.right, height - n.top - n.bottom);
    platform::Device::SetSafeArea(safe);
    for (Scenes scene : kScenes) {
      SCOPED_TRACE(std::string(Game::ToString(scene)));
      Game::HOManager::takeFromScroll = true;
      Game::HOManager::levelId = 1;
      // The map as a child first meets it, its panel closed.
      Game::MapAdditional::LastScene = Scenes::None;
      ASSERT_TRUE(w.StartLevel(scene));
      // The introduction shows its skip button once the children are in.
      std::vector<std::pair<std::string, Rect>> buttons;
      EXPECT_TRUE(w.StepUntil([&] { return !(buttons = Buttons()).empty(); }, 15));
      ExpectClearOfTheNotchAndEachOther(buttons, safe);

      for (const Window& win : kWindows) {
        if (win.scene != scene) continue;
        SCOPED_TRACE(win.window);
        if (std::string(win.opener) != "ParentGate") w.Tap(win.opener);
        if (win.grownUps) {
          w.Step(2);
          testing_support::AnswerGate(w);
        }
        w.StepSeconds(0.6f);
        platform::GameObject* root = GameSceneWorld::Find(win.window);
        ASSERT_NE(root, nullptr);
        std::vector<std::pair<std::string, Rect>> own;
        CollectButtons(root->transform(), own);
        EXPECT_FALSE(own.empty());
        ExpectClearOfTheNotchAndEachOther(own, safe);
        if (win.closer) {
          w.Tap(win.closer);
          w.StepSeconds(0.6f);
        }
        if (Kelto::PauseManager::IsPaused()) Kelto::PauseManager::SetPause(false);
      }
    }
  }
}

}  // namespace
