// The level scenes ("Game1" .. "Game13"), headless:
//   BM_LevelFrameMidScript/N  one frame of level N with its first draggable
//                             held and circling under the finger while Brumo
//                             talks: the characters, the drag, the hints and
//                             the interface all at work
//   BM_LevelBuild/N           building level N's scene (load and first frame)
// Under valgrind each frame benchmark first runs kCountedFrames frames between
// callgrind's start and stop requests, so
//   valgrind --tool=callgrind --collect-atstart=no minigame_levels_bench
//       --benchmark_filter=MidScript/N
// counts the instructions of those frames alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/counted_block.h"
#include "content/build_templates.h"
#include "content/scenes/game1.h"
#include "content/scenes/game10.h"
#include "content/scenes/game11.h"
#include "content/scenes/game12.h"
#include "content/scenes/game13.h"
#include "content/scenes/game2.h"
#include "content/scenes/game3.h"
#include "content/scenes/game4.h"
#include "content/scenes/game5.h"
#include "content/scenes/game6.h"
#include "content/scenes/game7.h"
#include "content/scenes/game8.h"
#include "content/scenes/game9.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/boot/platform.h"
#include "platform/device/input.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kLineSeconds = 3600;  // Brumo talks for the whole run
constexpr int kClipRate = 100;
constexpr float kStageWithinSeconds = 60;
constexpr float kCircleRadius = 60;  // screen pixels
constexpr float kCircleStep = 0.05f;
constexpr int kCountedFrames = 1000;

constexpr void (*kBuilders[])(platform::Scene&) = {
    content::BuildGame1,  content::BuildGame2,  content::BuildGame3,  content::BuildGame4,
    content::BuildGame5,  content::BuildGame6,  content::BuildGame7,  content::BuildGame8,
    content::BuildGame9,  content::BuildGame10, content::BuildGame11, content::BuildGame12,
    content::BuildGame13,
};
constexpr int kLevels = static_cast<int>(std::size(kBuilders));

platform::SceneBuilder BuilderOf(int level) {
  return kBuilders[level - 1];
}

class Level {
 public:
  explicit Level(int level) : boot_(Options()) {
    platform::Log::SetStderr(false);
    platform::Resources::RegisterAsset<platform::AudioClip>(
        "Sounds/NonLanguage/bench-line",
        platform::AudioClip::Create("bench-line", static_cast<int>(kLineSeconds * kClipRate), 1,
                                    kClipRate, {}));
    Kelto::Localization::LocalizationManager::Initialize(
        std::make_unique<Kelto::Localization::LocalizationResources>(), Kelto::Language::English);
    content::RegisterTemplates();
    engine().scenes().Register("Level", BuilderOf(level));
  }
  ~Level() {
    Kelto::Localization::LocalizationManager::Reset();
    platform::Log::SetStderr(true);
  }

  platform::Engine& engine() { return boot_.engine(); }
  void Load() {
    engine().scenes().LoadScene("Level");
    engine().Step();
  }

  // The first draggable the script has made touchable; null until then.
  static platform::Collider2D* TouchableDraggable() {
    for (platform::Collider2D* c : platform::Collider2D::all())
      if (c->enabled() && c->gameObject().activeInHierarchy() &&
          c->gameObject().GetComponent<Game::SimpleDragController>())
        return c;
    return nullptr;
  }

  // The `turn`-th of the tappable things that are not draggables (a drawer
  // the food lies in, a parrot), round and round; null when there is none.
  static platform::Collider2D* TouchableOther(int turn) {
    std::vector<platform::Collider2D*> others;
    for (platform::Collider2D* c : platform::Collider2D::all())
      if (c->enabled() && c->gameObject().activeInHierarchy() &&
          !c->gameObject().GetComponent<Game::SimpleDragController>())
        others.push_back(c);
    return others.empty() ? nullptr : others[static_cast<size_t>(turn) % others.size()];
  }

  static Vec2 OnScreen(const platform::Collider2D& c) {
    const Vec3 s = platform::Camera::main()->WorldToScreenPoint(c.bounds().center);
    return {s.x, s.y};
  }

  // Steps the script to its first drag stage, tapping what must be opened
  // first, and puts a finger on the thing.
  bool GrabFirstDraggable() {
    constexpr int kTapEvery = 60;
    const int frames = static_cast<int>(kStageWithinSeconds * 60);
    for (int i = 0; i < frames && !TouchableDraggable(); ++i) {
      platform::Collider2D* other =
          i % kTapEvery == kTapEvery - 1 ? TouchableOther(i / kTapEvery) : nullptr;
      if (other) {
        platform::Input::InjectPointerDown(0, OnScreen(*other));
        engine().Step();
        platform::Input::InjectPointerUp(0, OnScreen(*other));
      }
      engine().Step();
    }
    platform::Collider2D* c = TouchableDraggable();
    if (!c) return false;
    centre_ = OnScreen(*c);
    platform::Input::InjectPointerDown(0, centre_);
    engine().Step();
    return true;
  }

  // One measured frame: the finger moves on, Brumo keeps talking.
  void Frame() {
    angle_ += kCircleStep;
    platform::Input::InjectPointerMove(0, {centre_.x + kCircleRadius * std::cos(angle_),
                                           centre_.y + kCircleRadius * std::sin(angle_)});
    engine().Step();
  }

  void Talk() {
    for (platform::GameObject* root : engine().scenes().activeScene()->GetRootGameObjects())
      if (auto* m = root->GetComponent<Game::Characters::BrumoCharactersManager>())
        if (m->BrumoModel) m->BrumoModel->Talk("bench-line");
  }

 private:
  static platform::PlatformOptions Options() {
    platform::PlatformOptions options;
    options.open_prefs = false;
    options.resources_dir = BRUMO_RESOURCES_DIR;
    return options;
  }

  platform::Platform boot_;
  Vec2 centre_;
  float angle_ = 0;
};

void BM_LevelFrameMidScript(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  level.Load();
  if (!level.GrabFirstDraggable()) {
    state.SkipWithError("no draggable became touchable");
    return;
  }
  level.Talk();
  for (int i = 0; i < 30; ++i) level.Frame();
  bool counted = false;  // every level is counted
  bench::CountInstructions(counted, kCountedFrames, [&] { level.Frame(); });
  for (auto _ : state) level.Frame();
  state.counters["colliders"] = static_cast<double>(platform::Collider2D::all().size());
}
BENCHMARK(BM_LevelFrameMidScript)->DenseRange(1, kLevels)->Unit(benchmark::kMicrosecond);

void BM_LevelBuild(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  level.Load();  // pictures painted once, as in a run after the first visit
  for (auto _ : state) level.Load();
}
BENCHMARK(BM_LevelBuild)->DenseRange(1, kLevels)->Unit(benchmark::kMillisecond);

}  // namespace
