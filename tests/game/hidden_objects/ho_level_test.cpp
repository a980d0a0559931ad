/*
 * Drives a hidden-object level through its whole life inside a simulated world: choosing a task,
 * filling places with items, tapping them, counting finds, grading and giving hints. The fixture
 * creates a camera and an empty level; a test then adds places and a task, calls InitLevel, and
 * may build a panel from the task as it stands after set-up. Taps are direct OnMouseDown calls,
 * and time moves only when the test steps the world, so flights and fades can be checked partway
 * through. Table-driven tests destroy and rebuild the level for each case, which keeps places,
 * tasks and counts from carrying over.
 */
#include "game/hidden_objects/ho_level.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_spawn.h"
#include "game/hidden_objects/panel_cell.h"
#include "game/hidden_objects/progress_indicator.h"
#include "game/hidden_objects/ui_manager.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Game::HiddenObject;
using Game::HOLevel;
using Game::HOSize;
using Game::HOSpawn;
using Game::HOTemplate;
using Game::HOType;
using Game::LevelTask;
using Game::ResultValues;
using Game::ScrollMode;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;

constexpr HOSize S = HOSize::Small;
constexpr HOSize M = HOSize::Medium;
constexpr HOSize L = HOSize::Large;

// Makes a database entry whose build function assembles the whole item: renderer, collider, the
// "outline" and "shadow" children, and HiddenObject last, once all the others exist.
HOTemplate Item(HOType type, HOSize size) {
  HOTemplate t;
  t.type = type;
  t.size = size;
  t.sprite = platform::Sprite::Make(Game::ToString(type), 100, 100);
  // Everything is captured by value because the closure runs long after this function's parameters
  // and local template are gone.
  t.build = [type, size, sprite = t.sprite](GameObject& o) {
    o.AddComponent<platform::SpriteRenderer>(sprite);
    o.AddComponent<platform::BoxCollider2D>(platform::Vec2{1, 1});
    GameObject::Create("outline", &o.transform()).AddComponent<platform::SpriteRenderer>(sprite);
    GameObject::Create("shadow", &o.transform()).AddComponent<platform::SpriteRenderer>(sprite);
    auto& ho = o.AddComponent<HiddenObject>();
    ho.type = type;
    ho.size = size;
  };
  return t;
}

// One level object with places under colliders (their furniture), an item
// database and, where a test asks, the scene's panel.
struct LevelFixture : ::testing::Test {
  // Declared first, so the world exists before the database's sprites are made and is torn down
  // after the other members.
  testing_support::FrameworkWorld w{testing_support::Settled()};
  GameObject* root = nullptr;
  HOLevel* level = nullptr;
  // Order matters: Key appears twice and the small one comes first, so a task for keys needs
  // places that accept Small. Lemon exists only as Medium and Apple only as Large.
  std::vector<HOTemplate> database = {Item(HOType::Key, S), Item(HOType::Lemon, M),
                                      Item(HOType::Apple, L), Item(HOType::Key, L)};
  Game::UIManager* ui = nullptr;

  void SetUp() override {
    // A fixed seed makes the random choices repeat from run to run.
    platform::Random::InitState(11);
    auto& cam = GameObject::Create("Main Camera").AddComponent<platform::Camera>();
    cam.isMain(true);
    // Centred on x and y, so the nearest-hint test can rank items by their distance from the
    // origin.
    cam.transform().position({0, 0, -10});
    root = &GameObject::Create("Level");
    level = &root->AddComponent<HOLevel>();
  }

  // Adds a free place that accepts the given sizes. The place sits at the local origin of its
  // furniture, so `at` positions both, and the collider belongs to the furniture, not to the
  // place. All of it hangs under root and goes when the level is destroyed.
  HOSpawn& Place(std::vector<HOSize> sizes, Vec3 at = {}) {
    GameObject& furniture = GameObject::Create("furniture", &root->transform());
    furniture.transform().localPosition(at);
    furniture.AddComponent<platform::BoxCollider2D>(platform::Vec2{1, 1});
    auto& place = GameObject::Create("place", &furniture.transform()).AddComponent<HOSpawn>();
    place.availableSizes = std::move(sizes);
    return place;
  }

  // Adds a candidate task and sets the level's mode to match, since the static flag decides which
  // candidates a mode may choose. Call it before InitLevel. Both results run from one star to
  // three: times are upper limits that shrink (60 s, then 30 s), counts are minimums that grow (2,
  // then 4).
  void Task(ScrollMode mode, std::vector<Game::HObjectTask> kinds, ResultValues time = {0, 60, 30},
            ResultValues count = {0, 2, 4}) {
    level->scrollMode = mode;
    level->_levelTasks.push_back(
        LevelTask(mode == ScrollMode::Static, std::move(kinds), time, count));
  }

  // The panel the manager would set up for the chosen task.
  void Panel() {
    // Call after InitLevel: the counts come from the chosen task, which set-up may have lowered to
    // the number of items placed. Scroll gets one cell per kind, Static a single counter for the
    // first kind.
    GameObject& o = GameObject::Create("UI");
    ui = &o.AddComponent<Game::UIManager>();
    ui->_topPanelContainer = &GameObject::Create("cells", &o.transform()).transform();
    auto& progress =
        GameObject::Create("progress", &o.transform()).AddComponent<Game::ProgressIndicator>();
    progress.transform().position({4, 4, 0});
    ui->_progressIndicator = &progress;
    const LevelTask& etalon = level->GetEtalonTask();
    if (level->scrollMode == ScrollMode::Scroll) {
      for (const auto& e : etalon.objectTasks) ui->TopPanelCellInit(e.type, e.count, nullptr);
    } else {
      progress.Init(etalon.objectTasks.front().count, nullptr);
    }
  }

  // Returns a snapshot, so a caller can loop over it while finds remove entries from the level's
  // own list. The pointers are raw and dangle once an item is destroyed.
  std::vector<HiddenObject*> Items() const {
    std::vector<HiddenObject*> out;
    for (const auto& ho : level->allExistingHO()) out.push_back(ho.get());
    return out;
  }
  // Reads the running task, whose counts rise from 0 towards those of the etalon task. The -1 for
  // a kind not in the task keeps it distinct from a kind with no finds yet.
  int Found(HOType type) const {
    for (const auto& e : level->GetCurrentTask().objectTasks)
      if (e.type == type) return e.count;
    return -1;
  }
  // Needs Panel() first, as it reads through ui. Gives null when no cell shows the kind.
  Game::PanelCell* Cell(HOType type) const {
    for (const auto& c : ui->GetTopPanelCells())
      if (c->type == type) return c.get();
    return nullptr;
  }
  // Taps each remaining item in turn. The 1.5 s covers the 0.75 s flight and the cell's fade after
  // it, so one find is fully counted before the next tap.
  void FindAll() {
    for (HiddenObject* ho : Items()) {
      ho->OnMouseDown();
      w.StepSeconds(1.5f);
    }
  }
};

TEST_F(LevelFixture, TaskIsChosenAmongTheVariantsCandidatesUniformly) {
  const std::pair<ScrollMode, std::set<HOType>> cases[] = {
      {ScrollMode::Scroll, {HOType::Lemon, HOType::Apple}},
      {ScrollMode::Static, {HOType::Key}},
  };
  for (const auto& [mode, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    std::set<HOType> chosen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      platform::Random::InitState(seed);
      GameObject& o = GameObject::Create("Level");
      auto& l = o.AddComponent<HOLevel>();
      l.scrollMode = mode;
      // Each candidate asks for a different kind, so the first kind of the chosen task tells which
      // one was picked. Zero counts let InitLevel run without places.
      l._levelTasks = {LevelTask(true, {{HOType::Key, 0}}, {}, {}),
                       LevelTask(false, {{HOType::Lemon, 0}}, {}, {}),
                       LevelTask(false, {{HOType::Apple, 0}}, {}, {})};
      l.InitLevel(database);
      chosen.insert(l.GetEtalonTask().objectTasks.front().type);
      EXPECT_EQ(l.GetCurrentTask().objectTasks.front().count, 0);
      // The fixture's own level is still alive here, so this also shows that the newest level
      // takes over Instance.
      EXPECT_EQ(HOLevel::Instance.get(), &l);
      platform::DestroyImmediate(&o);
    }
    // Comparing sets checks both directions: each candidate of the mode came up for some seed, and
    // none of the other variant's did.
    EXPECT_EQ(chosen, expected);
  }
}

TEST_F(LevelFixture, InitPlacesEveryKindRaisesOnInitAndStartsTheWall) {
  Place({S});
  Place({S});
  Place({M});
  Place({L});
  Task(ScrollMode::Scroll, {{HOType::Key, 2}, {HOType::Apple, 1}});
  int inits = 0;
  // Subscribed before InitLevel because the event is raised during that call.
  level->OnInit += [&] { ++inits; };
  level->InitLevel(database);
  EXPECT_EQ(inits, 1);
  ASSERT_EQ(Items().size(), 3u);
  // Items follow the order of the task: two keys at 0 and 1, then the apple at 2. The medium place
  // stays empty.
  EXPECT_EQ(Items()[0]->type, HOType::Key);
  EXPECT_EQ(Items()[2]->type, HOType::Apple);
  EXPECT_EQ(Items()[2]->size, L);  // the first template of the kind
  EXPECT_EQ(level->levelMovement()->state(), Game::MovementState::Move);
}

TEST_F(LevelFixture, PlacementPrefersTheNarrowestFittingPlaces) {
  struct Case {
    const char* name;
    std::vector<std::vector<HOSize>> places;
    HOType type;
    int count;
    // A set of indexes, because places of equal width may be picked in either order. A lemon, for
    // instance, may go to {M, L} or {S, M}, but not to {S, M, L} while one of those is free.
    std::set<size_t> allowed;  // places that may be used
    size_t used;
  };
  const std::vector<Case> cases = {
      {"single size first", {{S, M, L}, {S, M}, {S}}, HOType::Key, 1, {2}, 1},
      {"then two sizes", {{S, M, L}, {S, M}, {S}}, HOType::Key, 2, {1, 2}, 2},
      {"versatile last", {{S, M, L}, {S, M}, {S}}, HOType::Key, 3, {0, 1, 2}, 3},
      {"only fitting sizes", {{S}, {M, L}, {S, M}, {S, M, L}}, HOType::Lemon, 1, {1, 2}, 1},
      {"large wide place", {{S, M}, {S, M, L}, {S}}, HOType::Apple, 1, {1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      platform::Random::InitState(seed);
      // Destroying the root takes the previous pass's places with it, so the next FillSpawnList
      // gathers only the new ones.
      DestroyImmediate(root);
      root = &GameObject::Create("Level");
      level = &root->AddComponent<HOLevel>();
      std::vector<HOSpawn*> places;
      // The size is read before the push, so the places stand at x = 0, 1, 2 and so on.
      for (const auto& sizes : c.places)
        places.push_back(&Place(sizes, {float(places.size()), 0, 0}));
      // InitLevel is not used here, so the list CreateHO draws from has to be filled by hand once
      // the places exist.
      level->FillSpawnList();
      const HOTemplate* t = nullptr;
      // Stops at the first match, which for Key is the small template rather than the large one.
      for (const auto& d : database)
        if (d.type == c.type && !t) t = &d;
      EXPECT_EQ(level->CreateHO(*t, c.count), c.count);
      size_t used = 0;
      for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i]->isBusy) continue;
        ++used;
        EXPECT_TRUE(c.allowed.count(i)) << "place " << i;
        ASSERT_TRUE(places[i]->hiddenObject);
        EXPECT_EQ(places[i]->hiddenObject->transform().parent(), &places[i]->transform());
      }
      EXPECT_EQ(used, c.used);
    }
  }
}

TEST_F(LevelFixture, PlacedItemTakesThePlacesLayerScaleAndPosition) {
  HOSpawn& place = Place({S}, {2, 3, 0});
  // Set before CreateHO, because the item takes these values when it is placed.
  place.sortingSettings = {Game::SLayer::tower, 7};
  place.scaleFactor = 0.5f;
  level->FillSpawnList();
  level->CreateHO(database[0], 1);
  HiddenObject& ho = *place.hiddenObject;
  EXPECT_EQ(ho._sprRenderer->sortingLayerName(), "tower");
  EXPECT_EQ(ho._sprRenderer->sortingOrder(), 7);
  EXPECT_EQ(ho._shadow->sortingOrder(), 7);
  EXPECT_FLOAT_EQ(ho.transform().localScale().x, 0.5f);
  EXPECT_NEAR(ho.transform().position().x, 2, 1e-5f);
  EXPECT_NEAR(ho.transform().position().y, 3, 1e-5f);
}

// Mended: a task asking for more items than there are places used to stop
// the set-up; the surplus is now skipped and the task asks only for what was
// placed, so the level can still be completed and graded.
TEST_F(LevelFixture, MoreItemsThanPlacesAreSkippedAndNotAskedFor) {
  struct Case {
    ScrollMode mode;
    int asked;
    ResultValues count;
    int expectStars;
  };
  const Case cases[] = {
      {ScrollMode::Scroll, 5, {0, 60, 30}, 3},
      {ScrollMode::Static, 5, {0, 3, 5}, 3},  // thresholds above the 2 placed are lowered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    DestroyImmediate(root);
    root = &GameObject::Create("Level");
    level = &root->AddComponent<HOLevel>();
    Place({S});
    Place({S, M});
    Place({M});  // medium only: the small key cannot lie here
    // In the scroll case FindAll steps 3 s for two items, far below the 30 s limit, hence three
    // stars. In the static case 3 and 5 both drop to 2, which two finds reach.
    Task(c.mode, {{HOType::Key, c.asked}}, {0, 60, 30}, c.count);
    level->InitLevel(database);
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(level->GetEtalonTask().objectTasks.front().count, 2);
    Panel();
    int completions = 0;
    level->OnComplete += [&] { ++completions; };
    FindAll();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(level->IsLevelComplete());
    EXPECT_EQ(level->GetStarsCount(), c.expectStars);
    // The panel is not under the level's root, so it has to be destroyed separately before the
    // next case builds its own.
    platform::DestroyImmediate(&ui->gameObject());
  }
}

TEST_F(LevelFixture, ScrollFindFliesToItsCellAndCountsAfterTheFade) {
  Place({S}, {-3, 0, 0});
  Place({S}, {3, 0, 0});
  Place({M}, {0, 2, 0});
  Task(ScrollMode::Scroll, {{HOType::Key, 2}, {HOType::Lemon, 1}});
  level->InitLevel(database);
  Panel();
  Game::PanelCell* keys = Cell(HOType::Key);
  // Moved before the tap so that the flight has a known end: the cell's position plus the item's
  // own offset.
  keys->transform().position({5, 5, 0});
  int finds = 0, completions = 0;
  level->OnItemFind += [&] { ++finds; };
  level->OnComplete += [&] { ++completions; };

  HiddenObject* key = Items()[0];
  // The reference turns null when the item is destroyed, whereas the raw pointer must not be used
  // after landing.
  const Ref<HiddenObject> keyRef = key;
  const Vec3 target = Vec3{5, 5, 0} + key->GetOffset();
  key->OnMouseDown();
  // The find is announced at the tap, well before the item lands or the task counts it.
  EXPECT_EQ(finds, 1);
  w.StepSeconds(0.7f);  // punch 0.25 s + move 0.5 s: nearly there
  ASSERT_TRUE(keyRef);
  EXPECT_NEAR(keyRef->transform().position().x, target.x, 0.3f);
  w.StepSeconds(0.1f);
  EXPECT_FALSE(keyRef);  // landed and destroyed
  // The cell counts down what is left: two keys asked for, one landed, one to go.
  EXPECT_EQ(keys->counterValue, 1);
  EXPECT_EQ(Found(HOType::Key), 0);  // the cell's fade is still running
  w.StepSeconds(0.6f);
  EXPECT_EQ(Found(HOType::Key), 1);
  EXPECT_EQ(completions, 0);

  FindAll();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Cell(HOType::Lemon)->counterValue, 0);
  // The furniture no longer answers.
  for (const auto& place : level->levelSpawns()) {
    EXPECT_FALSE(place->transform()
                     .parent()
                     ->gameObject()
                     .GetComponent<platform::BoxCollider2D>()
                     ->enabled());
  }
  // A loose lower bound: 1.4 s were stepped above, the second key takes another 1.5 s, and the
  // lemon still has to fly.
  EXPECT_GE(level->completedTime(), 2.0f);
}

TEST_F(LevelFixture, ASecondTapCompletesTheFirstFlightAtOnce) {
  Place({S});
  Place({S});
  Task(ScrollMode::Scroll, {{HOType::Key, 2}});
  level->InitLevel(database);
  Panel();
  const Ref<HiddenObject> first = Items()[0];
  // Fetched before the first tap, since indexes shift as found items leave the list.
  HiddenObject* second = Items()[1];
  first->OnMouseDown();
  w.Step(3);
  second->OnMouseDown();
  EXPECT_EQ(level->allExistingHO().size(), 1u);  // the first one's flight ended
  EXPECT_EQ(Cell(HOType::Key)->counterValue, 1);
  // The list and the cell are already updated within the second tap; the object's destruction is
  // checked only after a frame has run.
  w.Step();
  EXPECT_FALSE(first);
  w.StepSeconds(2);
  EXPECT_EQ(Found(HOType::Key), 2);
  EXPECT_TRUE(level->IsLevelComplete());
}

TEST_F(LevelFixture, StaticPlacesOnlyTheFirstKindAndCountsAtOnce) {
  Place({S});
  Place({S});
  Place({M});
  // A lemon is asked for and a medium place is free, yet only the two keys appear, because Static
  // places the first kind alone.
  Task(ScrollMode::Static, {{HOType::Key, 2}, {HOType::Lemon, 1}});
  level->InitLevel(database);
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_NE(level->levelMovement()->state(), Game::MovementState::Move);
  Panel();
  Items()[0]->OnMouseDown();
  // Just past the 0.75 s flight. In Scroll the task still shows 0 at this moment, as it waits for
  // the fade; here it already shows 1.
  w.StepSeconds(0.8f);
  EXPECT_EQ(ui->GetProgressIndicator()->_counter, 1);
  EXPECT_EQ(Found(HOType::Key), 1);
  int completions = 0;
  level->OnComplete += [&] { ++completions; };
  FindAll();
  EXPECT_EQ(Found(HOType::Key), 2);
  EXPECT_EQ(completions, 0);  // the unplaced lemon keeps it open: the timer ends it
  EXPECT_FALSE(level->IsLevelComplete());
}

TEST_F(LevelFixture, StarsByTimeTruncateTheCompletionTime) {
  struct Case {
    float idle;  // seconds before the only tap; without a panel the find takes 0.75 s
    int stars;
  };
  // Thresholds 2 s and 5 s: 2.25 s truncates to exactly the three-star value.
  const Case cases[] = {{0, 3}, {1.5f, 2}, {4.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idle);
    DestroyImmediate(root);
    root = &GameObject::Create("Level");
    level = &root->AddComponent<HOLevel>();
    Place({S});
    // A time must be below a limit to earn its stars; reaching it is not enough. With limits 5 and
    // 2, 0.75 s becomes 0 and gives three stars, 2.25 s becomes 2 and gives two, 5.25 s becomes 5
    // and gives one.
    Task(ScrollMode::Scroll, {{HOType::Key, 1}}, {0, 5, 2});
    level->InitLevel(database);
    w.StepSeconds(c.idle);
    FindAll();
    ASSERT_TRUE(level->IsLevelComplete());
    EXPECT_EQ(level->GetStarsCount(), c.stars);
  }
}

TEST_F(LevelFixture, StarsByCountUseTheFirstKindsFinds) {
  // Unlike times, counts include the threshold: exactly 2 finds give two stars and exactly 4 give
  // three. No finds still give one star. With five keys placed, grading is read here before the
  // level is complete.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}};
  for (auto [finds, stars] : cases) {
    SCOPED_TRACE(finds);
    DestroyImmediate(root);
    root = &GameObject::Create("Level");
    level = &root->AddComponent<HOLevel>();
    for (int i = 0; i < 5; ++i) Place({S});
    Task(ScrollMode::Static, {{HOType::Key, 5}}, {}, {0, 2, 4});
    level->InitLevel(database);
    for (int i = 0; i < finds; ++i) {
      // Read afresh on each pass: the 1 s step lets the found item leave the list, so index 0 is
      // then the next one.
      Items()[0]->OnMouseDown();
      w.StepSeconds(1);
    }
    EXPECT_EQ(level->GetStarsCount(), stars);
  }
}

TEST_F(LevelFixture, NearestHintPicksTheItemClosestToTheCamera) {
  // Distances from the camera's axis are 4, about 1.41 and about 4.24, so the item at (1, 1) must
  // win although it is neither first nor last in the list.
  Place({S}, {-4, 0, 0});
  Place({S}, {1, 1, 0});
  Place({S}, {3, -3, 0});
  Task(ScrollMode::Scroll, {{HOType::Key, 3}});
  level->InitLevel(database);
  w.Step();
  level->NearestHint();
  int hinted = 0;
  for (HiddenObject* ho : Items()) {
    // A running tween on the item's transform is what marks it as hinted.
    if (platform::Tweens::IsTweening(&ho->transform())) {
      ++hinted;
      EXPECT_NEAR(ho->transform().position().x, 1, 1e-4f);
    }
  }
  EXPECT_EQ(hinted, 1);
}

TEST_F(LevelFixture, RandomHintShowsOneRemainingItem) {
  for (int i = 0; i < 4; ++i) Place({S}, {float(i), 0, 0});
  Task(ScrollMode::Scroll, {{HOType::Key, 4}});
  level->InitLevel(database);
  w.Step();
  level->RandomHint();
  int hinted = 0;
  // Which item is chosen is left open; only the number of animated items is fixed, each adding one
  // to the sum.
  for (HiddenObject* ho : Items()) hinted += platform::Tweens::IsTweening(&ho->transform());
  EXPECT_EQ(hinted, 1);
}

TEST_F(LevelFixture, HintsWithNoItemLeftDoNothing) {
  Task(ScrollMode::Scroll, {{HOType::Key, 0}});
  level->InitLevel(database);
  // Compared with a count taken beforehand, so tweens already running for other reasons do not
  // matter.
  const int before = platform::Tweens::PlayingCount();
  level->NearestHint();
  level->RandomHint();
  EXPECT_EQ(platform::Tweens::PlayingCount(), before);
}

TEST_F(LevelFixture, ShowCountAvailableSizesCountsFreePlacesPerSize) {
  Place({S});
  Place({S, M});
  Place({M, L});
  Place({S, M, L});
  // Busy, so it must not be counted; otherwise Large would come to 3.
  Place({L}).isBusy = true;
  // A place counts once for each size it accepts: Small in the first, second and fourth, Medium in
  // the second to fourth, Large in the third and fourth.
  const HOLevel::SizeCounts counts = level->CountAvailableSizes();
  EXPECT_EQ(counts.small, 3);
  EXPECT_EQ(counts.medium, 3);
  EXPECT_EQ(counts.large, 2);
  level->ShowCountAvailableSizes();
  EXPECT_TRUE(
      w.log().Contains("Warning: Small_count => 3 => Medium_count => 3 => Large_count => 2"));
}

TEST_F(LevelFixture, DeactiveAllHOHidesTheRemainingItems) {
  Place({S});
  Place({S});
  Task(ScrollMode::Static, {{HOType::Key, 2}});
  level->InitLevel(database);
  level->DeactiveAllHO();
  // activeSelf is the object's own flag, so the items themselves must be switched off, not just a
  // parent.
  for (HiddenObject* ho : Items()) EXPECT_FALSE(ho->gameObject().activeSelf());
}

}  // namespace
