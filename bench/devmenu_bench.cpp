// The developer menu's costs: the test overlay on the map's idle frame (0:
// without, 1: with), building the whole menu with the framework's
// extensions, and the access code check for a right code and for entries
// wrong in the first or last digit or in length, which should cost the same.
#include <benchmark/benchmark.h>

#include <string>

#include "content/scenes/map.h"
#include "devmenu/access_code.h"
#include "devmenu/hidden_menu_extensions.h"
#include "devmenu/hidden_window.h"
#include "devmenu/test_helper.h"
#include "game/progress/map_controller.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace {

// Stepped through before the measured loop, so what the map and the overlay do in this time stays
// out of the frame figure.
constexpr float kSettleSeconds = 2;

void BM_MapIdleFrameWithOverlay(benchmark::State& state) {
  platform::Log::SetStderr(false);
  platform::PlatformOptions options;
  options.open_prefs = false;
  options.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(options);
  platform::Engine& engine = boot.engine();
  engine.scenes().Register("Map", content::BuildMap);
  engine.scenes().LoadScene("Map");
  engine.StepFrames(2);
  // Without the controller the run is reported as an error, since the call below would go through
  // a null instance.
  if (!Game::MapController::Instance) {
    state.SkipWithError("the map did not lay itself out");
    return;
  }
  Game::MapController::Instance->KillAutoRun();
  // Added before the settling time, so both variants are measured after the same number of
  // settling seconds.
  if (state.range(0)) Kelto::DevMenu::TestHelper::CheckAgent();
  engine.StepSeconds(kSettleSeconds);
  for (auto _ : state) engine.Step();
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_MapIdleFrameWithOverlay)->Arg(0)->Arg(1);

void BM_BuildTheMenu(benchmark::State& state) {
  platform::Log::SetStderr(false);
  platform::PlatformOptions options;
  options.open_prefs = false;
  options.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(options);
  platform::Engine& engine = boot.engine();
  engine.scenes().Register("Empty", [](platform::Scene&) {});
  engine.scenes().LoadScene("Empty");
  engine.StepFrames(1);
  // Registered once, outside the loop, so each iteration builds from the same extensions; the
  // Clear at the end pairs with it because the benchmark function can run several times.
  Kelto::DevMenu::RegisterHiddenMenuExtensions();
  for (auto _ : state) {
    // The menu is not assumed ready on return: frames are stepped until it reports built, so the
    // time includes those engine frames.
    auto& menu = Kelto::DevMenu::HiddenWindow::Create("Empty");
    while (!menu.built()) engine.Step();
    state.PauseTiming();
    // The menu may sit below other objects, so the climb finds the topmost one and the whole tree
    // is destroyed, not just the menu's own branch.
    platform::Transform* root = &menu.transform();
    while (root->parent()) root = root->parent();
    platform::Destroy(&root->gameObject());
    engine.Step();
    state.ResumeTiming();
  }
  Kelto::DevMenu::HiddenMenuExtensions::Clear();
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_BuildTheMenu)->Unit(benchmark::kMicrosecond);

void BM_AccessCodeMatches(benchmark::State& state) {
  // Index 1 differs in the first digit, 2 in the last, 3 is a matching prefix that is too short,
  // and 4 starts with the full code but is too long. The benchmark's range of 0 to 4 must stay
  // within this array.
  static const std::string kEntries[] = {"5827", "4827", "5828", "58", "58275827"};
  const std::string& entered = kEntries[state.range(0)];
  const std::string expected = "5827";
  for (auto _ : state)
    benchmark::DoNotOptimize(Kelto::DevMenu::AccessCode::Matches(entered, expected));
  state.SetLabel(state.range(0) == 0 ? "right" : "wrong");
}
BENCHMARK(BM_AccessCodeMatches)->DenseRange(0, 4);

}  // namespace
