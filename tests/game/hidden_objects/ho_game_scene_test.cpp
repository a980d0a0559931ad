// The hidden-object scene played end to end with its real rooms, furniture
// and interface, between the real map and the scene: every level played to
// its result by taps on the screen, a static room left to its clock, and the
// ways out (back key, back button, the result's map and restart buttons).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_controller.h"
#include "content/scenes/ho_game.h"
#include "content/scenes/map.h"
#include "game/hidden_objects/door.h"
#include "game/hidden_objects/drawer.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/hiding_place.h"
#include "game/hidden_objects/hint_hand.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/hidden_objects/ho_spawn.h"
#include "game/hidden_objects/result_panel_ui.h"
#include "game/hidden_objects/ui_manager.h"
#include "game/progress/map_additional.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/minigames/framework/minigame_world.h"

namespace {

using Game::HiddenObject;
using Game::HOLevel;
using Game::HOManager;
using Game::MapAdditional;
using Game::Scenes;
using Game::ScrollMode;
using Game::UIManager;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;
using testing_support::MinigameWorld;

// The result panel flies in (0.8 s), then each star grows in turn (0.5 s).
constexpr float kResultShowSeconds = 3;
// A door swings for 0.5 s; the item behind it answers once it has ended.
constexpr float kSwingSeconds = 1;
// A cover takes a moment to leave the item it hid.
constexpr float kUncoverSeconds = 2;
// Game time allowed for a whole play (a scrolling wall sweeps in about 50 s).
constexpr float kPlayLimitSeconds = 150;

// Items this close to the screen's edges (viewport units) are waited for:
// a scrolling wall carries them on while their furniture opens.
constexpr float kEdgeMargin = 0.04f;

struct LevelCase {
  const char* room;
  bool scroll;
  int id;
};
constexpr LevelCase kLevels[] = {
    {"attic", true, 1},   {"kitchen", true, 2},  {"playroom", true, 3},
    {"pantry", false, 1}, {"bedroom", false, 2}, {"living room", false, 3},
};

MinigameWorld::Clips Clips() {
  MinigameWorld::Clips clips = MinigameWorld::DefaultClips();
  for (const char* clip : {"uv-brm-109", "uv-brm-120", "clock"}) clips.emplace_back(clip, 1.0f);
  return clips;
}

void ResetState() {
  MapAdditional::LastScene = Scenes::None;
  MapAdditional::PanelActive.Clear();
  HOManager::takeFromScroll = false;
  HOManager::levelId = 0;
}

// Where a finger touches a collider: the centre of its box in the world.
Vec3 CentreOf(const GameObject& o) {
  if (auto* box = o.GetComponent<platform::BoxCollider2D>()) return box->bounds().center;
  return o.transform().position();
}

// On the screen and not under a part of the interface that takes the tap.
bool InView(Vec3 world) {
  const platform::Camera& camera = *platform::Camera::main();
  const Vec3 v = camera.WorldToViewportPoint(world);
  if (v.x < kEdgeMargin || v.x > 1 - kEdgeMargin || v.y < kEdgeMargin || v.y > 1 - kEdgeMargin)
    return false;
  const Vec3 screen = camera.WorldToScreenPoint(world);
  return platform::EventSystem::Get().RaycastTop({screen.x, screen.y}) == nullptr;
}

// How an item waits to be found, read before anything is touched: a cover
// hands its item to the level's root, a find takes it out of its place.
enum class Hiding { None, Drawer, Door, Cover };
const char* ToString(Hiding h) {
  switch (h) {
    case Hiding::None:
      return "in the open";
    case Hiding::Drawer:
      return "in a drawer";
    case Hiding::Door:
      return "behind a door";
    case Hiding::Cover:
      return "under a cover";
  }
  return "?";
}
struct HiddenItem {
  Ref<HiddenObject> item;
  Hiding hiding = Hiding::None;
  Ref<GameObject> furniture;
};

class HOGameSceneTest : public ::testing::Test {
 protected:
  HOGameSceneTest() : w({{"Map", content::BuildMap}}, Clips()) {
    ResetState();
    w.RegisterScene("HOGame", content::BuildHOGame);
  }
  ~HOGameSceneTest() override {
    w.Shutdown();
    ResetState();
  }

  // Enters the chosen level through the game's loader, as the map's panel
  // does; also from the scene itself (a new manager, then the fade gone).
  bool Open(bool scroll, int id) {
    HOManager::takeFromScroll = scroll;
    HOManager::levelId = id;
    Game::SceneLoader::SwitchToScene(Scenes::HOGame);
    return WaitForNewLevel(HOManager::Instance);
  }
  bool WaitForNewLevel(Ref<HOManager> old) {
    const bool had = static_cast<bool>(old);
    return w.StepUntil(
        [&] {
          return (!had || !old) && HOManager::Instance && HOManager::Instance->GetCurrentLevel() &&
                 w.Settled(Scenes::HOGame);
        },
        10);
  }
  HOLevel& level() { return *HOManager::Instance->GetCurrentLevel(); }
  UIManager& ui() { return *UIManager::Instance; }
  Game::ResultPanelUI& result() { return *ui().GetResultPanel(); }
  bool ResultShown() { return result().gameObject().activeSelf(); }

  std::vector<HiddenItem> Survey() {
    std::vector<HiddenItem> items;
    const auto doors = level().gameObject().GetComponentsInChildren<Game::Door>(true);
    for (const Ref<HiddenObject>& ho : level().allExistingHO()) {
      HiddenItem h{ho, Hiding::None, {}};
      platform::Transform* place = ho->transform().parent();
      auto* spawn = place ? place->gameObject().GetComponent<Game::HOSpawn>() : nullptr;
      EXPECT_NE(spawn, nullptr) << ho->gameObject().name() << " lies on no place";
      if (!spawn) continue;
      EXPECT_EQ(spawn->hiddenObject.get(), ho.get());
      GameObject* holder =
          spawn->transform().parent() ? &spawn->transform().parent()->gameObject() : nullptr;
      if (holder && holder->GetComponent<Game::Drawer>()) {
        h = {ho, Hiding::Drawer, holder};
      } else if (holder && holder->GetComponent<Game::HidingPlace>()) {
        h = {ho, Hiding::Cover, holder};
      } else {
        for (Game::Door* door : doors)
          if (door->_spawn.get() == spawn) h = {ho, Hiding::Door, &door->gameObject()};
      }
      items.push_back(h);
    }
    return items;
  }

  static bool Reachable(const HiddenItem& h) {
    const platform::Collider2D* hit =
        platform::Physics2D::OverlapPoint(CentreOf(h.item->gameObject()).xy());
    if (!hit) return false;
    const GameObject* front = &hit->gameObject();
    return front == &h.item->gameObject() ||
           (h.hiding == Hiding::Drawer && front == h.furniture.get());
  }

  // Opens what hides the item, as a child would, then taps the item itself.
  void Find(const HiddenItem& h) {
    HiddenObject& item = *h.item;
    const std::string name = item.gameObject().name();
    // A cover that leaves still answers taps on its way: a child waits until
    // it has passed what it wants to touch.
    if (h.furniture) {
      EXPECT_TRUE(w.StepUntil(
          [&] {
            const platform::Collider2D* hit =
                platform::Physics2D::OverlapPoint(CentreOf(*h.furniture).xy());
            return hit && &hit->gameObject() == h.furniture.get();
          },
          kUncoverSeconds))
          << name << ": something passes in front of its " << ToString(h.hiding);
    }
    switch (h.hiding) {
      case Hiding::None:
        break;
      case Hiding::Drawer:
        EXPECT_FALSE(item.IsInteractible()) << name << ": a closed drawer hides it";
        w.TapWorld(CentreOf(*h.furniture));
        EXPECT_TRUE(h.furniture->GetComponent<Game::Drawer>()->_isOpened) << name;
        break;
      case Hiding::Door:
        EXPECT_FALSE(item.IsInteractible()) << name << ": a shut door hides it";
        w.TapWorld(CentreOf(*h.furniture));
        EXPECT_TRUE(h.furniture->GetComponent<Game::Door>()->_isOpened) << name;
        EXPECT_TRUE(w.StepUntil([&] { return item.IsInteractible(); }, kSwingSeconds))
            << name << ": the open door leaves it untouchable";
        break;
      case Hiding::Cover: {
        EXPECT_FALSE(item.IsInteractible()) << name << ": the cover hides it";
        // It stays where it lay on the wall (which may be moving).
        platform::Transform& room = level().transform();
        const Vec3 before = room.InverseTransformPoint(item.transform().position());
        w.TapWorld(CentreOf(*h.furniture));
        EXPECT_TRUE(item.IsInteractible()) << name;
        const Vec3 after = room.InverseTransformPoint(item.transform().position());
        EXPECT_NEAR(after.x, before.x, 1e-3) << name;
        EXPECT_NEAR(after.y, before.y, 1e-3) << name;
        break;
      }
    }
    // A child taps the item once nothing lies over it any more (a leaving
    // cover still answers taps); an open drawer hands its taps to its item.
    EXPECT_TRUE(w.StepUntil([&] { return Reachable(h); }, kUncoverSeconds))
        << name << ": something stays in front of it";
    w.TapWorld(CentreOf(item.gameObject()));
    EXPECT_TRUE(item.IsFound()) << name << " " << ToString(h.hiding);
  }

  // Finds every item as soon as it is in sight, nearest the left first;
  // items of a scrolling wall are waited for until the wall brings them in.
  // Returns the items left when the time allowed is over, with where they are.
  std::string PlayAll() {
    std::vector<HiddenItem> left = Survey();
    const int frames = static_cast<int>(kPlayLimitSeconds / w.engine().config().frame_delta);
    for (int f = 0; f < frames && !left.empty(); ++f) {
      auto next = left.end();
      for (auto it = left.begin(); it != left.end(); ++it) {
        if (!it->item) continue;
        const Vec3 at = CentreOf(it->item->gameObject());
        if (InView(at) && (next == left.end() || at.x < CentreOf(next->item->gameObject()).x))
          next = it;
      }
      if (next == left.end()) {
        w.Step();
        continue;
      }
      Find(*next);
      left.erase(next);
    }
    std::string out;
    for (const HiddenItem& h : left) {
      if (!h.item) {
        out += " (an item gone unfound)";
        continue;
      }
      const Vec3 at = CentreOf(h.item->gameObject());
      out += " " + h.item->gameObject().name() + " at (" + std::to_string(at.x) + ", " +
             std::to_string(at.y) + ")";
    }
    return out;
  }

  // Steps past the result panel's arrival and its stars; returns which star
  // pictures are shown.
  std::vector<bool> ShownStars() {
    w.StepSeconds(kResultShowSeconds);
    std::vector<bool> shown;
    platform::Transform& stars = *result().starsContainer;
    for (int i = 0; i < stars.childCount(); ++i)
      shown.push_back(stars.GetChild(i).gameObject().activeSelf());
    return shown;
  }
  static std::vector<bool> Expected(int stars, int pictures) {
    std::vector<bool> shown(static_cast<size_t>(pictures), false);
    for (int i : Game::ResultPanelUI::StarIndices(stars, pictures))
      shown[static_cast<size_t>(i)] = true;
    return shown;
  }

  void TapButton(platform::Transform& under, const char* name) {
    platform::Transform* t = under.Find(name);
    ASSERT_NE(t, nullptr) << name;
    ASSERT_NE(t->gameObject().GetComponent<platform::Button>(), nullptr) << name;
    auto* rect = t->gameObject().GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr) << name;
    w.TapScreen(rect->worldRect().center());
  }

  MinigameWorld w;
};

TEST_F(HOGameSceneTest, EveryLevelPlayedByTapsEndsWithThreeStars) {
  std::set<Hiding> met;  // the rooms together hide items in every way
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(c.room);
    ASSERT_TRUE(Open(c.scroll, c.id));
    HOLevel& l = level();
    ASSERT_EQ(l.id, c.id);
    ASSERT_EQ(l.scrollMode, c.scroll ? ScrollMode::Scroll : ScrollMode::Static);
    const Game::LevelTask task = l.GetEtalonTask();
    int wanted = 0;
    for (const auto& entry : task.objectTasks) wanted += entry.count;
    ASSERT_GT(wanted, 0);
    ASSERT_EQ(static_cast<int>(l.allExistingHO().size()), wanted);
    if (!c.scroll) {
      for (const HiddenItem& h : Survey())
        EXPECT_TRUE(InView(CentreOf(h.item->gameObject())))
            << h.item->gameObject().name() << ": a room's item is out of sight";
    }

    for (const HiddenItem& h : Survey()) met.insert(h.hiding);
    ASSERT_EQ(PlayAll(), "") << "items never came into sight";
    ASSERT_TRUE(w.StepUntil([&] { return ResultShown(); }, 3));
    EXPECT_TRUE(l.allExistingHO().empty());
    EXPECT_TRUE(l.IsLevelComplete());
    if (c.scroll) {
      EXPECT_LT(l.completedTime(), static_cast<float>(task.timeValues.threeStarsValue));
      ASSERT_EQ(ui().GetTopPanelCells().size(), task.objectTasks.size());
      for (const auto& cell : ui().GetTopPanelCells()) {
        EXPECT_EQ(cell->counterValue, 0) << Game::ToString(cell->type);
        EXPECT_EQ(cell->_textCounter->text(), "0") << Game::ToString(cell->type);
      }
    } else {
      EXPECT_LT(l.completedTime(), HOManager::kStaticLevelTime);
      const std::string all = std::to_string(wanted);
      EXPECT_EQ(ui().GetProgressIndicator()->_text->text(), all + "/" + all);
      EXPECT_FALSE(ui().GetTimer()->IsRunning());
    }
    EXPECT_EQ(l.GetStarsCount(), 3);
    const std::vector<bool> stars = ShownStars();
    EXPECT_EQ(stars, Expected(3, static_cast<int>(stars.size())));
  }
  EXPECT_EQ(met.size(), 4u);
}

// The idle line waits a whole period after anything a searching child does:
// a find, or a tap that opens a hiding place.
TEST_F(HOGameSceneTest, AFindOrOpeningAHidingPlacePutsOffTheIdleLine) {
  constexpr float kIntroSeconds = 4;  // two lines of 1 s and the pause between them, and more
  using Kelto::Audio::AudioController;
  using Kelto::Audio::StreamGroup;
  auto idleLine = [] { return AudioController::IsSoundPlaying("uv-brm-120", StreamGroup::VOICE); };
  for (const bool find : {true, false}) {
    SCOPED_TRACE(find ? "a find" : "a hiding place opened");
    ASSERT_TRUE(Open(true, 1));
    const float period = HOManager::Instance->_hintController->period();
    const float opened = platform::Time::time();
    // Well into the first period (after the introduction), something of the
    // kind in sight, which the wall may have to bring: without the restart
    // the line would come seconds before a period after the tap.
    const std::vector<HiddenItem> items = Survey();
    auto pick = items.end();
    ASSERT_TRUE(w.StepUntil(
        [&] {
          pick = std::find_if(items.begin(), items.end(), [&](const HiddenItem& h) {
            return (find ? h.hiding == Hiding::None : h.hiding != Hiding::None) &&
                   InView(CentreOf(h.furniture ? *h.furniture : h.item->gameObject()));
          });
          return platform::Time::time() - opened > kIntroSeconds && pick != items.end();
        },
        period - 1));
    ASSERT_FALSE(idleLine());
    w.TapWorld(CentreOf(find ? pick->item->gameObject() : *pick->furniture));
    const float tapped = platform::Time::time();
    ASSERT_TRUE(w.StepUntil(idleLine, period + 1));
    EXPECT_GE(platform::Time::time() - tapped, period - 0.1f);
  }
}

// The hint button's "it's right here" is true even for an item the wall has
// carried out of sight: the wall brings it back at once and the hand points.
TEST_F(HOGameSceneTest, TheHintBringsAnItemOutOfSightIntoViewAndPointsAtIt) {
  ASSERT_TRUE(Open(true, 1));
  w.StepSeconds(3);  // past the introduction
  // Find what is in sight until nothing is: the rest lies out of view.
  std::vector<HiddenItem> left = Survey();
  for (bool found = true; found;) {
    found = false;
    for (auto it = left.begin(); it != left.end(); ++it) {
      if (!InView(CentreOf(it->item->gameObject()))) continue;
      Find(*it);
      left.erase(it);
      found = true;
      break;
    }
  }
  ASSERT_FALSE(left.empty());
  ASSERT_TRUE(ui().GetReloadingButton()->IsReloaded());

  TapButton(ui().transform(), "SafeArea/HintButton");
  Game::HiddenObject* hinted = level().lastHinted();
  ASSERT_NE(hinted, nullptr);
  const bool outOfSight = std::any_of(left.begin(), left.end(),
                                      [&](const HiddenItem& h) { return h.item.get() == hinted; });
  ASSERT_TRUE(outOfSight) << "the hint chose an item in sight";
  // Much sooner than the wall's own sweep would bring it.
  ASSERT_TRUE(w.StepUntil([&] { return InView(hinted->transform().position()); }, 3));
  Game::HintHand& hand = *HOManager::Instance->_hintHand;
  EXPECT_TRUE(hand.IsShowing());
  EXPECT_LT(Vec3::Distance(hand.transform().position(), hinted->transform().position()), 0.01f);
  w.StepSeconds(Game::HintHand::kShowSeconds);
  EXPECT_FALSE(hand.IsShowing());
}

TEST_F(HOGameSceneTest, AStaticRoomLeftIdleEndsByItsClockWithOneStar) {
  using Kelto::Audio::AudioController;
  using Kelto::Audio::StreamGroup;
  for (const LevelCase& c : kLevels) {
    if (c.scroll) continue;
    SCOPED_TRACE(c.room);
    ASSERT_TRUE(Open(c.scroll, c.id));
    HOLevel& l = level();
    const size_t placed = l.allExistingHO().size();
    ASSERT_GT(placed, 0u);
    EXPECT_TRUE(AudioController::IsSoundPlaying(Game::UITimer::kClockSound, StreamGroup::FX));
    // The clock started on the scene's first frame; the fade took part of it.
    w.StepSeconds(HOManager::kStaticLevelTime - 1.5f - (platform::Time::time() - l.startTime()));
    ASSERT_FALSE(ResultShown());
    ASSERT_TRUE(w.StepUntil([&] { return ResultShown(); }, 2));

    EXPECT_FALSE(ui().GetTimer()->IsRunning());
    EXPECT_FALSE(AudioController::IsSoundPlaying(Game::UITimer::kClockSound, StreamGroup::FX));
    ASSERT_EQ(l.allExistingHO().size(), placed);
    for (const Ref<HiddenObject>& ho : l.allExistingHO()) {
      ASSERT_TRUE(ho);
      EXPECT_FALSE(ho->gameObject().activeSelf()) << ho->gameObject().name();
    }
    int silenced = 0;
    for (const Ref<Game::HOSpawn>& spawn : l.levelSpawns()) {
      ASSERT_TRUE(spawn);
      auto* box = spawn->transform().parent()->gameObject().GetComponent<platform::BoxCollider2D>();
      if (!box) continue;
      EXPECT_FALSE(box->enabled()) << spawn->transform().parent()->gameObject().name();
      ++silenced;
    }
    EXPECT_GT(silenced, 0) << "the room has furniture that hides items";
    EXPECT_EQ(l.GetStarsCount(), 1);
    const std::vector<bool> stars = ShownStars();
    EXPECT_EQ(stars, Expected(1, static_cast<int>(stars.size())));
  }
}

enum class Exit { BackKey, BackButton, MapButton, Restart };
struct ExitCase {
  const char* name;
  Exit exit;
  bool scroll;
  int id;
};

TEST_F(HOGameSceneTest, TheWaysOutLeadToTheMapsPanelOrTheSameLevelAgain) {
  const ExitCase cases[] = {
      {"back key mid-level", Exit::BackKey, true, 2},
      {"back button mid-level", Exit::BackButton, false, 2},
      {"result's map button", Exit::MapButton, false, 1},
      {"result's restart button", Exit::Restart, false, 3},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(c.scroll, c.id));
    Ref<HOManager> played = HOManager::Instance;
    switch (c.exit) {
      case Exit::BackKey:
        w.StepSeconds(2);
        w.PressBack();
        break;
      case Exit::BackButton:
        w.StepSeconds(2);
        TapButton(ui().transform(), "SafeArea/BackButton");
        break;
      case Exit::MapButton:
      case Exit::Restart:
        ASSERT_EQ(PlayAll(), "");
        ASSERT_TRUE(w.StepUntil([&] { return ResultShown(); }, 3));
        w.StepSeconds(kResultShowSeconds);
        TapButton(result().transform(), c.exit == Exit::Restart ? "RestartButton" : "MapButton");
        break;
    }
    if (c.exit == Exit::Restart) {
      ASSERT_TRUE(WaitForNewLevel(played));
      EXPECT_EQ(level().id, c.id);
      EXPECT_EQ(level().scrollMode, c.scroll ? ScrollMode::Scroll : ScrollMode::Static);
      EXPECT_FALSE(ResultShown());
      EXPECT_FALSE(level().allExistingHO().empty());
      EXPECT_TRUE(ui().GetTimer()->IsRunning());
      continue;
    }
    ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
    w.Step();
    EXPECT_FALSE(HOManager::Instance);
    ASSERT_TRUE(Game::MapController::Instance);
    auto* panel =
        Game::MapController::Instance->gameObject().GetComponentInChildren<MapAdditional>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActive());
  }
}

}  // namespace
