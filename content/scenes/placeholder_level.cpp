/*
 * Builds a level whose star button and delayed call lead to the same Finish(), which saves
 * progress and then loads another scene. RegisterPlaceholderLevels() hands the scene manager a
 * builder for each free level name, and that builder runs BuildPlaceholderLevel() with its own
 * enum value. IsPlaceholderScene() later recognises the result by the name of its manager object,
 * so the name ties the builder to the check.
 */
#include "content/scenes/placeholder_level.h"

#include <string>

#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "game/helpers/qdo_virtual.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;

constexpr Vec2 kReference{1920, 1080};
constexpr float kPlaySeconds = 3;  // nobody taps: the level ends by itself
constexpr float kStarSize = 360;   // canvas units (3.3 world units)
constexpr const char* kManagerName = "PlaceholderLevel";

class PlaceholderLevel : public Component {
 public:
  Game::Scenes level = Game::Scenes::None;

  void Start() override {
    // The delayed call holds a Ref and tests it, so a call that arrives after the component is
    // gone does nothing.
    Ref<PlaceholderLevel> self(this);
    auto_ = Game::Helpers::QDOVirtual::DelayedCall(kPlaySeconds, [self] {
      if (self) self->Finish();
    });
  }
  void OnDestroy() override { Game::Helpers::QDOVirtual::KillTween(auto_); }

  void Finish() {
    // A tap and the timer can both get here. The first one wins, so progress is saved and the
    // switch requested once.
    if (finished_) return;
    finished_ = true;
    Game::Helpers::QDOVirtual::KillTween(auto_);
    Game::MapController::SaveCurrentLevel();
    // A negative build index means the scene is absent; the last level then returns to the map
    // like the others.
    const bool last = level == Game::Scenes::Game13 &&
                      SceneManager::Get().GetBuildIndexByName("LivingRoomEnd") >= 0;
    Game::SceneLoader::SwitchToScene(last ? Game::Scenes::LivingRoomEnd : Game::Scenes::Map);
  }

 private:
  Tween auto_;
  bool finished_ = false;
};

}  // namespace

void BuildPlaceholderLevel(Scene& scene, Game::Scenes level) {
  kit::MakeMainCamera(scene, pal::kCream);

  GameObject& canvas = GameObject::Create("Canvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution(kReference);
  canvas.AddComponent<GraphicRaycaster>();

  GameObject& star = GameObject::Create("Finish", &canvas.transform());
  RectTransform& rt = RectTransform::Of(star);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.sizeDelta({kStarSize, kStarSize});
  auto& image = star.AddComponent<Image>();
  kit::Look look;
  look.fill = pal::kYellow;
  image.sprite(kit::Star(static_cast<int>(kStarSize), 5, look));
  auto& button = star.AddComponent<Button>();
  button.targetGraphic(&image);

  GameObject& manager = GameObject::Create(kManagerName);
  auto& placeholder = manager.AddComponent<PlaceholderLevel>();
  placeholder.level = level;
  button.onClick += Bind<void()>(&placeholder, &PlaceholderLevel::Finish);
}

void RegisterPlaceholderLevels(SceneManager& scenes) {
  for (Game::Scenes s : Game::EnumValues(Game::Scenes{})) {
    const std::string name(Game::ToString(s));
    // A name that already has a build index keeps its scene. "Map" and "LivingRoomEnd" fail the
    // prefix test.
    if (!name.starts_with("Game") || scenes.GetBuildIndexByName(name) >= 0) continue;
    // The enum value is captured by copy because the builder outlives this loop pass.
    scenes.Register(name, [s](Scene& scene) { BuildPlaceholderLevel(scene, s); });
  }
}

bool IsPlaceholderScene(Scene& scene) {
  // Works because the manager object is created without a parent.
  return scene.FindRoot(kManagerName) != nullptr;
}

}  // namespace content
