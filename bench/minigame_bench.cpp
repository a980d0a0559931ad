// Frame cost of a mini-game-like scene: three characters idling, four
// draggables waiting for a finger, and a helper item counting down to its tips.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/kit/aim_mark.h"
#include "content/kit/family.h"
#include "content/kit/pictures.h"
#include "content/kit/tip_hand.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"

namespace {

namespace kit = content::kit;
using platform::GameObject;

// Must stay at least 1: the first box's helper is the one handed to the helper item after the
// loop, and with no boxes that reference would be empty.
constexpr int kDraggables = 4;

void BuildScene(platform::Scene& scene) {
  GameObject& camera = GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, -10});
  camera.AddComponent<platform::Camera>().isMain(true);

  GameObject& manager = GameObject::Create("Manager", scene);
  auto& characters = manager.AddComponent<Game::Characters::BrumoCharactersManager>();
  const kit::FamilyMember members[] = {kit::FamilyMember::Brumo, kit::FamilyMember::Dadedu,
                                       kit::FamilyMember::Grandmother};
  // The three characters land at x = -6, -3.5 and -1, with orders 0, 100 and 200, so each has a
  // range of 100 to itself.
  float x = -6;
  int order = 0;
  for (kit::FamilyMember m : members) {
    kit::MakeFamilyCharacter(m, {x, -3, 0}, &manager.transform(), order);
    x += 2.5f;
    order += 100;
  }

  GameObject& shelf = GameObject::Create("Shelf", scene);
  shelf.transform().position({5, 1, 0});
  platform::Ref<Game::SimpleDragHelper> first_helper;
  for (int i = 0; i < kDraggables; ++i) {
    GameObject& box = GameObject::Create("Box", scene);
    // Centres fall at x = -1, 0.6, 2.2 and 3.8; with colliders 1.3 wide, neighbours keep a gap of
    // 0.3 and do not overlap.
    box.transform().position({-1.0f + 1.6f * i, -2.4f, 0});
    box.AddComponent<platform::SpriteRenderer>(kit::RoundedBox(120, 110, 14, {}))
        .sortingLayerName("Interactive");
    box.AddComponent<platform::BoxCollider2D>(platform::Vec2{1.3f, 1.3f});
    auto& drag = box.AddComponent<Game::SimpleDragController>();
    // All four boxes share the one shelf as their target.
    drag._targetObject = shelf;
    drag._aimSprite = kit::AimMark();
    auto& helper = box.AddComponent<Game::SimpleDragHelper>();
    helper._characters = characters;
    // Takes the box's position as it is now, so the box has to be placed before this call.
    helper._tipObject = kit::MakeTipHand(nullptr, box.transform().position());
    if (i == 0) first_helper = helper;
  }
  GameObject& helper_object = GameObject::Create("Helper", scene);
  auto& game_helper = helper_object.AddComponent<Game::AGameHelper>();
  // Counting down, far from its first tip for the length of the benchmark.
  game_helper.InitiateHelperItem(first_helper);
}

// Builds the scene once and times bare engine steps. No input is injected, so the draggables stay
// waiting throughout.
void BM_MiniGameScene(benchmark::State& state) {
  platform::Log::SetStderr(false);
  platform::PlatformOptions options;
  options.open_prefs = false;
  options.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(options);
  // The localization manager is process-wide state, so it is set up here before the scene loads
  // and reset after the loop, while the platform still exists.
  Kelto::Localization::LocalizationManager::Initialize(
      std::make_unique<Kelto::Localization::LocalizationResources>(), Kelto::Language::English);
  boot.engine().scenes().Register("Bench", BuildScene);
  boot.engine().scenes().LoadScene("Bench");
  // Thirty untimed frames keep the scene's building and first-frame work out of the measurement.
  for (int i = 0; i < 30; ++i) boot.engine().Step();
  for (auto _ : state) boot.engine().Step();
  Kelto::Localization::LocalizationManager::Reset();
  // The log switch is global too: left off, it would silence whatever benchmark runs next.
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_MiniGameScene);

}  // namespace
