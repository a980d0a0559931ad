/*
 * Builds every scroll and static level and checks its ids, tasks, places and star limits against
 * the item database. AllLevels gives the tests one list to walk, and the fixture supplies the
 * world, a camera and the database. Each test builds a level, reads or starts it, then destroys it
 * and steps a frame before building the next. The placing test goes furthest: it compares each
 * task's need with the free places, then really places the task under many random seeds.
 */
#include "content/scenes/ho_game_levels.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/result_type.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "tests/common/log_capture.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Game::HOLevel;
using Game::HOSize;
using Game::HOType;
using Game::LevelTask;
using Game::ScrollMode;
using platform::GameObject;

// Random choices among equally fitting places differ from run to run; every
// one of these runs must place the whole task.
constexpr int kSeeds = 24;

// The mode is the expected one, taken from the list the level came from, so it can be compared
// with what the built level says.
struct LevelCase {
  std::string name;
  Game::HOLevelTemplate level;
  ScrollMode mode;
};

std::vector<LevelCase> AllLevels() {
  std::vector<LevelCase> all;
  for (const auto& l : content::HOScrollLevels())
    all.push_back({"scroll " + std::to_string(l.id), l, ScrollMode::Scroll});
  for (const auto& l : content::HOStaticLevels())
    all.push_back({"static " + std::to_string(l.id), l, ScrollMode::Static});
  return all;
}

class HOGameLevelsTest : public ::testing::Test {
 protected:
  HOGameLevelsTest() {
    GameObject& camera = GameObject::Create("Main Camera");
    // Set back along z to look at the levels around z = 0; an orthographic size of 5 is half the
    // height, so the view is 10 units high.
    camera.transform().localPosition({0, 0, -10});
    camera.AddComponent<platform::Camera>().orthographicSize(5);
  }

  // The template must put the HOLevel on the root object itself. The caller destroys the level
  // when done with it.
  HOLevel& Build(const Game::HOLevelTemplate& t) {
    GameObject& g = GameObject::Instantiate("Level", nullptr, t.build);
    return *g.GetComponent<HOLevel>();
  }

  // One size per kind. If a kind came twice, emplace would keep the first; the database test
  // checks that none does.
  std::map<HOType, HOSize> SizeOf() const {
    std::map<HOType, HOSize> sizes;
    for (const auto& t : database) sizes.emplace(t.type, t.size);
    return sizes;
  }

  // Declared before the database so that the world exists when the database and its sprites are
  // made.
  testing_support::FrameworkWorld w{testing_support::Settled()};
  std::vector<Game::HOTemplate> database = content::HOGameDatabase();
};

TEST_F(HOGameLevelsTest, DatabaseHasOneTemplatePerKind) {
  std::set<HOType> kinds;
  for (const auto& t : database) {
    EXPECT_NE(t.type, HOType::Empty);
    EXPECT_TRUE(kinds.insert(t.type).second) << Game::ToString(t.type);
    EXPECT_NE(t.sprite, nullptr) << t.name;
  }
  // One less than the count, because Empty is a kind without a template.
  EXPECT_EQ(static_cast<int>(kinds.size()), Game::kHOTypeCount - 1);
}

TEST_F(HOGameLevelsTest, LevelsAreTheSixOfTheMapsPanel) {
  // Scroll and static levels both use ids 1 to 3, so the mode is part of the key; by id alone six
  // levels would shrink to three.
  std::set<std::pair<bool, int>> ids;
  for (const LevelCase& c : AllLevels()) {
    SCOPED_TRACE(c.name);
    HOLevel& level = Build(c.level);
    EXPECT_EQ(level.id, c.level.id);
    EXPECT_EQ(level.scrollMode, c.mode);
    ids.insert({c.mode == ScrollMode::Scroll, level.id});
    platform::Destroy(&level.gameObject());
    // Gives the destroyed level a frame to go before the next one is built.
    w.Step();
  }
  const std::set<std::pair<bool, int>> expected{{true, 1},  {true, 2},  {true, 3},
                                                {false, 1}, {false, 2}, {false, 3}};
  EXPECT_EQ(ids, expected);
}

// What the authors' check reports must cover every task's need per size, and
// every task must be placed whole, whichever fitting places the draws pick.
TEST_F(HOGameLevelsTest, EveryTaskOfEveryLevelFitsItsPlaces) {
  const std::map<HOType, HOSize> sizes = SizeOf();
  for (const LevelCase& c : AllLevels()) {
    // This first copy is never started with InitLevel, so its counts show the places while they
    // are all still free.
    HOLevel& probe = Build(c.level);
    // Copied, not referenced, because the probe is destroyed before the tasks are used.
    const std::vector<LevelTask> tasks = probe._levelTasks;
    testing_support::LogCapture log;
    probe.ShowCountAvailableSizes();
    const HOLevel::SizeCounts free = probe.CountAvailableSizes();
    EXPECT_TRUE(log.Contains("Warning: Small_count => " + std::to_string(free.small) +
                             " => Medium_count => " + std::to_string(free.medium) +
                             " => Large_count => " + std::to_string(free.large)))
        << c.name;
    platform::Destroy(&probe.gameObject());
    w.Step();

    ASSERT_FALSE(tasks.empty()) << c.name;
    for (size_t i = 0; i < tasks.size(); ++i) {
      SCOPED_TRACE(c.name + ", task " + std::to_string(i));
      const LevelTask& task = tasks[i];
      EXPECT_EQ(task.isForStatic, c.mode == ScrollMode::Static);
      // Adds up counts by size: two small kinds of 3 and 2 need 5 small places. A size no kind
      // uses reads as 0 and passes.
      std::map<HOSize, int> need;
      // A static level places only its first kind.
      const size_t kinds = c.mode == ScrollMode::Static ? 1 : task.objectTasks.size();
      for (size_t k = 0; k < kinds; ++k)
        need[sizes.at(task.objectTasks[k].type)] += task.objectTasks[k].count;
      EXPECT_LE(need[HOSize::Small], free.small);
      EXPECT_LE(need[HOSize::Medium], free.medium);
      EXPECT_LE(need[HOSize::Large], free.large);

      for (int seed = 0; seed < kSeeds; ++seed) {
        // Seeded before building, so the level's random draws repeat and a failure can be replayed
        // from the seed in its message.
        platform::Random::InitState(static_cast<uint64_t>(seed));
        HOLevel& level = Build(c.level);
        // Leaves InitLevel only this task to take, so each task gets tested and not just the one a
        // draw would pick.
        level._levelTasks = {task};
        level.InitLevel(database);
        const LevelTask& placed = level.GetEtalonTask();
        // Stops here on a mismatch, since the loop below indexes both lists together.
        ASSERT_EQ(placed.objectTasks.size(), task.objectTasks.size());
        int total = 0;
        for (size_t k = 0; k < kinds; ++k) {
          EXPECT_EQ(placed.objectTasks[k].count, task.objectTasks[k].count)
              << Game::ToString(task.objectTasks[k].type) << ", seed " << seed;
          total += task.objectTasks[k].count;
        }
        // The counts above describe the task; this checks the items really in the level, and
        // catches extra ones as well as missing ones.
        EXPECT_EQ(static_cast<int>(level.allExistingHO().size()), total);
        platform::Destroy(&level.gameObject());
        w.Step();
      }
    }
  }
}

TEST_F(HOGameLevelsTest, TasksUseFourToSixKindsAndStarsStayReachable) {
  for (const LevelCase& c : AllLevels()) {
    SCOPED_TRACE(c.name);
    HOLevel& level = Build(c.level);
    // Collected over all the level's tasks, so the limits at the end hold for the level as a
    // whole, not for each task.
    std::set<HOType> kinds;
    for (const LevelTask& task : level._levelTasks) {
      for (const auto& entry : task.objectTasks) kinds.insert(entry.type);
      if (c.mode == ScrollMode::Static) {
        ASSERT_EQ(task.objectTasks.size(), 1u);
        // Three stars for collecting everything the level places.
        EXPECT_EQ(task.countCollectedValues.threeStarsValue, task.objectTasks[0].count);
        // Two stars must be possible without finding everything, or that result could never be
        // told from three.
        EXPECT_LT(task.countCollectedValues.twoStarsValue, task.objectTasks[0].count);
      } else {
        // Times are limits to stay under, so the better result has the smaller value.
        EXPECT_LT(task.timeValues.threeStarsValue, task.timeValues.twoStarsValue);
        // Stars for finding everything at a small child's pace, in seconds
        // a thing: a child who finds everything does not see one star.
        int things = 0;
        for (const auto& entry : task.objectTasks) things += entry.count;
        // The limits must grow with the number of things. With 10 things, 140 seconds still earns
        // three stars, 160 earns two, and 440 must still earn two, so the three-star limit lies
        // between 14 and 16 seconds a thing.
        for (const auto& [pace, stars] : {std::pair{8, 3}, std::pair{14, 3}, std::pair{16, 2},
                                          std::pair{30, 2}, std::pair{44, 2}}) {
          EXPECT_EQ(task.GetResultStars(pace * things, Game::ResultType::ByTime), stars)
              << pace << " s a thing, " << things << " things";
        }
      }
    }
    if (c.mode == ScrollMode::Scroll) {
      EXPECT_GE(level._levelTasks.size(), 2u);
      EXPECT_GE(kinds.size(), 4u);
      EXPECT_LE(kinds.size(), 6u);
    } else {
      // A static level keeps to one kind across all its tasks, not just within each.
      EXPECT_EQ(kinds.size(), 1u);
    }
    platform::Destroy(&level.gameObject());
    w.Step();
  }
}

}  // namespace
