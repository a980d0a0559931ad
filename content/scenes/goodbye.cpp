#include "content/scenes/goodbye.h"

#include <string>

#include "content/kit/family.h"
#include "content/kit/living_room_set.h"
#include "content/kit/menu_ui.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/parent/goodbye_manager.h"
#include "game/scene_loader.h"
#include "game/switch_back_to_scene.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;

constexpr float kFloorY = kit::kRoomFloorY;
// The night over the room: a veil of night blue over the room's pieces
// (Brumo, the window's night and the lamp's light lie above it). The camera
// clears to the wall's colour under the veil, so the wall between its stripes
// matches.
constexpr float kDimAlpha = 0.42f;
constexpr int kDimWidth = 2400;
constexpr int kDimHeight = 1300;
// A window larger than the day's, so the night is the scene's picture: the
// frame (under the veil), the pane, its bars, the moon and the stars.
constexpr Vec3 kWindowAt{-3.5f, 1.25f, 0};
constexpr int kFrameWidth = 440;
constexpr int kFrameHeight = 380;
constexpr int kPaneWidth = 390;
constexpr int kPaneHeight = 330;
constexpr Color kPaneNight = Color::Hex(0x1F2C52);
constexpr Vec3 kMoonFromWindow{0.9f, 0.75f, 0};
constexpr float kMoonScale = 0.7f;
constexpr Color kMoonLight = Color::Hex(0xFFF3C4);
constexpr Vec3 kStarsFromWindow[] = {{-1.3f, 1.05f, 0},  {-0.55f, 0.55f, 0}, {-1.45f, -0.2f, 0},
                                     {-0.6f, -0.95f, 0}, {0.45f, -0.55f, 0}, {1.35f, -1.0f, 0},
                                     {0.2f, 1.2f, 0}};
constexpr int kStarDiameter = 34;
// Brumo just right of the window, looking out at the moon.
constexpr Vec3 kBrumoAt{-0.7f, kFloorY, 0};
// The lamp's warm light around its shade (the set's lamp, on the right):
// rings of falling strength, and the shade itself lit.
constexpr Vec3 kLampShadeAt{7.9f, kFloorY + 3.2f, 0};
constexpr int kShadeWidth = 120;
constexpr int kShadeHeight = 80;
constexpr Color kLampLight{1.0f, 0.84f, 0.42f, 1.0f};
constexpr int kGlowRings = 12;
constexpr int kGlowInner = 140;
constexpr int kGlowStep = 40;
constexpr float kGlowAlpha = 0.04f;
// The corner buttons, as in the other scenes.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kHomeAt{24, -8};
constexpr float kCornerButton = 170;
constexpr Vec2 kSayItAgainAt{-24, -8};
constexpr float kSayItAgainDiameter = 150;

kit::Look Flat(Color fill) {
  return {.fill = fill, .shine = 0, .outline = 0, .shadow = 0};
}

SpriteRenderer& Put(const std::string& name, Transform& parent, SpritePtr sprite, Vec3 at,
                    const char* layer, int order, Color tint = Color::White()) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().position(at);
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  r.color(tint);
  return r;
}

Color Veiled(Color c) {
  return Color::Lerp(c, pal::kNight, kDimAlpha);
}

// The day's window goes; the night's window takes its wall.
void NightWindow(kit::LivingRoomSet& set, Transform& room, Transform& night) {
  for (const char* day : {"Window", "Sky", "Hill", "Sun", "Mullion"})
    if (Transform* t = set.root->Find(day)) t->gameObject().SetActive(false);
  Put("WindowFrame", room,
      kit::RoundedBox(kFrameWidth, kFrameHeight, 36,
                      {.fill = pal::kWoodLight, .shine = 0.25f, .outline = 8, .shadow = 10}),
      kWindowAt, "Interior", 0);
  Put("Pane", night,
      kit::RoundedBox(kPaneWidth, kPaneHeight, 26,
                      {.fill = kPaneNight, .shine = 0.15f, .outline = 5, .shadow = 0}),
      kWindowAt, "Default", 2);
  SpriteRenderer& moon =
      Put("Moon", night, kit::MoonIcon(), kWindowAt + kMoonFromWindow, "Default", 4, kMoonLight);
  moon.transform().localScale(Vec3::One() * kMoonScale);
  int i = 0;
  for (Vec3 from : kStarsFromWindow) {
    const float size = (i % 3 == 0) ? 1.0f : 0.7f;
    SpriteRenderer& star =
        Put("Star" + std::to_string(i), night,
            kit::Star(kStarDiameter, 5,
                      {.fill = pal::kYellow, .shine = 0.3f, .outline = 2, .shadow = 0}),
            kWindowAt + from, "Default", 4);
    star.transform().localScale(Vec3::One() * size);
    ++i;
  }
  // The bars over the night, in the frame's wood.
  Put("BarUp", night,
      kit::RoundedBox(18, kPaneHeight - 10, 6,
                      {.fill = Veiled(pal::kWoodLight), .shine = 0, .outline = 3, .shadow = 0}),
      kWindowAt, "Default", 5);
  Put("BarAcross", night,
      kit::RoundedBox(kPaneWidth - 10, 18, 6,
                      {.fill = Veiled(pal::kWoodLight), .shine = 0, .outline = 3, .shadow = 0}),
      kWindowAt, "Default", 5);
}

void LampLight(Transform& night) {
  for (int ring = 0; ring < kGlowRings; ++ring) {
    Put("Glow" + std::to_string(ring), night, kit::WhiteDisc(kGlowInner + ring * kGlowStep),
        kLampShadeAt, "Default", 1, kLampLight.WithAlpha(kGlowAlpha));
  }
  Put("LitShade", night,
      kit::RoundedBox(kShadeWidth, kShadeHeight, 24,
                      {.fill = kLampLight, .shine = 0.35f, .outline = 6, .shadow = 0}),
      kLampShadeAt, "Default", 6);
}

}  // namespace

void BuildGoodbye(Scene& scene) {
  kit::MakeMainCamera(scene, Veiled(pal::kCream));
  kit::LivingRoomSet set = kit::BuildLivingRoomSet(scene);

  Transform& night = GameObject::Create("Night", scene).transform();
  Put("Dim", night, kit::RoundedBox(kDimWidth, kDimHeight, 0, Flat(Color::White())), {0, 0, 0},
      "Default", 0, pal::kNight.WithAlpha(kDimAlpha));
  NightWindow(set, *set.root, night);
  LampLight(night);

  Transform& family = GameObject::Create("Family", scene).transform();
  kit::FamilyCharacter brumo =
      kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoAt, &family, 0);
  (void)brumo.root;

  GameObject& canvas = kit::MakeOverlayCanvas("Interface");
  Transform& safe = kit::MakeSafeArea(canvas.transform());
  kit::RoundButton home = kit::MakeRoundButton("HomeButton", safe, kTopLeft, kHomeAt, kCornerButton,
                                               pal::kWoodLight, kit::HomeIcon(), 0.6f);
  home.button->onClick += [] { Game::SceneLoader::SwitchToScene(Game::Scenes::MainMenu); };
  kit::MakeSayItAgainButton(safe, {1, 1}, kSayItAgainAt, kSayItAgainDiameter);

  GameObject::Instantiate("Goodbye Manager", nullptr, [&](GameObject& o) {
    o.AddComponent<Game::Parent::GoodbyeManager>().brumo = brumo.model;
    o.AddComponent<Game::SwitchBackToScene>().target_scene = Game::Scenes::MainMenu;
    o.AddComponent<Game::SceneBackgroundMusic>("music_goodbye");
  });
  (void)scene;
}

}  // namespace content
