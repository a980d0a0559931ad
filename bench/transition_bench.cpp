// A full default transition between two empty scenes, headless: fade out,
// obscured, offers, load, activation, fade in. Headless frames never wait for
// the clock, so the time measured is frames x frame cost, without the fades'
// simulated seconds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/next_frame_call.h"
#include "platform/boot/platform.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"

namespace {

using Kelto::SceneManagement::SceneLoaderBase;
using Kelto::SceneManagement::ServiceFade;

// Starts fully transparent with its "Loading" child inactive. The fade component goes on last,
// when the group, image and child already exist.
void BuildFade(platform::GameObject& root) {
  platform::RectTransform::Of(root).SetAnchors({0, 0}, {1, 1});
  root.AddComponent<platform::CanvasGroup>().alpha(0);
  root.AddComponent<platform::Image>();
  platform::GameObject::Create("Loading", &root.transform()).SetActive(false);
  root.AddComponent<Kelto::Linker::ServiceFade>();
}

// Both conditions must hold: a finished load does not count while the fade still covers the
// screen.
bool Idle() {
  return !SceneLoaderBase::IsLoadingLevel() && !ServiceFade::covering();
}

void BM_DefaultTransition(benchmark::State& state) {
  // This state is static and the library may call the function several times per process, so each
  // call clears what the previous one left.
  Kelto::KeltoSettings::Reset();
  Kelto::KeltoDebugExtensions::Reset();
  Kelto::NextFrameCall::Clear();
  SceneLoaderBase::Reset();
  ServiceFade::Reset();
  platform::PlatformOptions options;
  options.open_prefs = false;
  platform::Platform boot(options);
  platform::Resources::RegisterTemplate("FadeScreen", BuildFade);
  platform::SceneManager& scenes = boot.engine().scenes();
  scenes.Register("InitScene", [](platform::Scene&) {});
  scenes.Register("A", [](platform::Scene&) {});
  scenes.Register("B", [](platform::Scene&) {});
  scenes.LoadScene("A");
  // Brings scene A in before timing, so the first measured switch, to B, is a real change.
  boot.engine().Step();

  bool to_b = true;
  int64_t frames = 0;
  for (auto _ : state) {
    SceneLoaderBase::SwitchToScene(to_b ? "B" : "A", -1);
    // Steps at least once before testing, so a request that has not yet taken effect is not
    // mistaken for a finished transition.
    do {
      boot.engine().Step();
      ++frames;
    } while (!Idle());
    to_b = !to_b;
  }
  // Averaged over iterations: 300 frames in 10 transitions would report 30.
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  // Runs while boot is still alive, since it is destroyed only on return.
  SceneLoaderBase::Reset();
  ServiceFade::Reset();
}
BENCHMARK(BM_DefaultTransition)->Unit(benchmark::kMicrosecond);

}  // namespace
