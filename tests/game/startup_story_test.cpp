// From process start to the first scene: the build's scenes, templates and
// settings, the start-up calls, and the first switch out of "InitScene".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/build_scenes.h"
#include "content/startup.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/next_frame_call.h"
#include "game/scene_loader.h"
#include "platform/boot/startup_hooks.h"
#include "platform/scene/scene.h"
#include "scenes/ads_link.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"
#include "tests/common/world.h"

namespace {

using Kelto::SceneManagement::SceneLoaderBase;
using Kelto::SceneManagement::ServiceFade;

// Plays the program's start-up in a simulated world with the build's real scenes and resources,
// and follows the first switch from the initial scene to the main menu. The fixture clears the
// static state, registers scenes and start-up calls, and leaves it to each test to start the first
// scene. One test records events, progress values and log lines during the switch and compares
// them with an exact sequence; the other checks how scene names map to the enum. The clearing runs
// before and after each test, because loader, fade, hooks and settings are static and outlive the
// world.
void ResetRun() {
  Kelto::KeltoSettings::Reset();
  Kelto::KeltoDebugExtensions::Reset();
  Kelto::NextFrameCall::Clear();
  platform::StartupHooks::Clear();
  SceneLoaderBase::Reset();
  ServiceFade::Reset();
  Kelto::SceneManagement::AdsLink::Reset();
  Kelto::SceneManagement::SceneLinks::Reset();
  Game::SceneLoader::Reset();
}

class StartupStoryTest : public ::testing::Test {
 protected:
  // The order counts. Clearing comes first, since it resets the debug switches and startup hooks;
  // scenes, the loader's log channel and the start-up calls are set up after it, and all of them
  // before a test starts the first scene.
  StartupStoryTest() : world_(Options()) {
    ResetRun();
    content::RegisterBuildScenes(world_.scenes());
    Kelto::KeltoDebugExtensions::SetEnabled(Kelto::KeltoDebug::SceneLoader, true);
    content::RegisterStartup();
  }
  ~StartupStoryTest() override { ResetRun(); }
  // Static because it supplies the argument for building world_, when no member of the fixture
  // exists yet.
  static testing_support::WorldOptions Options() {
    testing_support::WorldOptions o;
    o.resources_dir = BRUMO_RESOURCES_DIR;
    return o;
  }
  testing_support::World world_;
};

TEST_F(StartupStoryTest, TheFirstSceneBecomesActiveBehindTheFadeAndTheFadeClears) {
  std::vector<std::string> events;
  std::vector<float> progress;
  SceneLoaderBase::OnScreenObscured() += Kelto::Action([&] { events.push_back("obscured"); });
  SceneLoaderBase::OnLoadProgressChange() += [&](float p) {
    // Progress is reported many times, so only the first report enters the event list. That keeps
    // the expected sequence independent of the number of frames, while every value still goes into
    // the progress list.
    if (progress.empty()) events.push_back("progress");
    progress.push_back(p);
  };
  Game::SceneLoader::AddOnSceneLoaded([&](Game::Scenes from, Game::Scenes to) {
    events.push_back(std::string("active ") + std::string(Game::ToString(from)) + "->" +
                     std::string(Game::ToString(to)));
  });
  world_.scenes().activeSceneChanged += [&](platform::Scene*, platform::Scene* to) {
    if (to && to->name() == "MainMenu")
      events.push_back(ServiceFade::alpha() == 1 ? "covered" : "seen");
  };

  ASSERT_TRUE(world_.platform().StartFirstScene("InitScene"));
  // Waiting for the load to begin is a step of its own: the condition of the next wait could
  // already hold before the switch starts, and would then end it too early.
  ASSERT_TRUE(world_.StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 0.5f));
  // Both parts are needed, as the fade may still cover the screen after the loader has finished.
  ASSERT_TRUE(world_.StepUntil(
      [] { return !SceneLoaderBase::IsLoadingLevel() && !ServiceFade::covering(); }, 5));
  events.push_back("complete");

  EXPECT_EQ(Game::SceneLoader::GetCurrentScene(), Game::Scenes::MainMenu);
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
  // InitScene is not a member of the game's scenes: None.
  EXPECT_EQ(events, (std::vector<std::string>{"active None->None", "obscured", "progress",
                                              "active None->MainMenu", "covered", "complete"}));
  // Guards the front and back calls below, which are undefined on an empty vector.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress.front(), 0.01f);
  // Equal neighbours pass; only a step backwards fails.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);

  std::vector<std::string> lines;
  for (const auto& l : world_.log().lines()) {
    // The prefix takes 22 bytes, not 20, because the arrow is three bytes long in UTF-8: 18 before
    // it, 3 for it and 1 for the space. A changed prefix needs a changed offset.
    if (l.text.rfind("Kelto SceneLoader ► ", 0) == 0) lines.push_back(l.text.substr(22));
  }
  const std::vector<std::string> expected = {
      "Started in InitScene: switch to the first scene MainMenu at the end of the frame",
      "Apply TransitionHandlerMain: MainMenu", "Prepare default transition",
      "Call Screen Obscured event",
      // The game's offers registered off a phone: the interstitial and the
      // session's end (the rate-me offer is empty there).
      "Initialize Scene Offers count: 2", "Check Scene Offers found: 2",
      "All Offers are checked and skipped", "Start load action of TransitionHandlerMain: MainMenu",
      // The shipped settings load the English text table before the first scene.
      "Load resources for scene count: 1", "Load resources for scene: LanguageText/Textenglish",
      "Load resources for scene done!", "Load target scene: MainMenu",
      "Complete TransitionHandlerMain: MainMenu"};
  // Compares the whole list, so an added, missing or reordered loader message fails the test.
  EXPECT_EQ(lines, expected);
}

TEST_F(StartupStoryTest, TheFacadeNamesScenesByTheEnum) {
  ASSERT_TRUE(world_.platform().StartFirstScene("InitScene"));
  world_.Step();
  EXPECT_EQ(Game::SceneLoader::GetCurrentScene(), Game::Scenes::None);  // "InitScene"
  ASSERT_TRUE(world_.StepUntil(
      [] { return Game::SceneLoader::GetCurrentScene() == Game::Scenes::MainMenu; }, 5));
  // Parsing ignores case, at least for this name. A name outside the enum gives an empty optional,
  // whereas the current-scene query answers None for the same scene.
  EXPECT_EQ(Game::ParseScenes("mainmenu"), Game::Scenes::MainMenu);
  EXPECT_EQ(Game::ParseScenes("InitScene"), std::nullopt);
  EXPECT_EQ(Game::ToString(Game::Scenes::LivingRoomEnd), "LivingRoomEnd");
}

}  // namespace
