/*
 * Builds the frame that a mini-game runs in and returns a struct of pointers to the parts a game
 * fills in or wires up. BuildMinigameScene makes the camera and painted room first, then the empty
 * Props and Points parents, the two characters, the manager that receives their models, the music,
 * and finally the interface. The room's colours decide both its picture and the name it is kept
 * under. Point and Path hang spots under the Points object, so they need a struct the builder has
 * already filled.
 */
#include "content/kit/minigame_scene.h"

#include <cstdio>
#include <string>

#include "content/kit/dialogue_panel.h"
#include "content/kit/menu_ui.h"
#include "content/kit/painted.h"
#include "content/kit/parent_gate.h"
#include "content/kit/scene_camera.h"
#include "core/pause_manager.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/scene_loader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "ui/dialogue_panel.h"
#include "ui/pause_button.h"
#include "ui/pause_panel.h"
#include "ui/safe_area_container.h"

namespace content::kit {
namespace {

using namespace platform;
namespace pal = palette;

// The room: one low-resolution picture scaled up, wide enough for 21:9.
constexpr float kRoomWidth = 24;
constexpr float kRoomBottom = -5.2f;
constexpr float kRoomTop = 5.2f;
// At 22 pixels a unit the 24 by 10.4 room comes to 528 by 229 pixels.
constexpr float kRoomPpu = 22;
constexpr float kWainscotTop = kMinigameWallFootY + 1.6f;
constexpr float kRail = 0.14f;
constexpr float kSkirting = 0.24f;
constexpr float kStripeStep = 1.6f;
constexpr float kPlankStep = 2.4f;
constexpr int kPlankRows = 5;
constexpr float kBeamStep = 4.8f;
constexpr float kPost = 0.4f;
constexpr float kTieBeamY = 3.9f;
constexpr float kTieBeam = 0.36f;
constexpr Color kBeam = Color::Hex(0x77492B);

// Interface (canvas units of the 1920x1080 reference, 108 a world unit).
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBackAt{24, -8};
constexpr Vec2 kPauseAt{-24, -8};
// Left of the pause button, a little smaller than the corner buttons.
constexpr Vec2 kSayItAgainAt{-24 - 170 - 24, -8};
// The pause button's inset of 24, its width of 170 and a gap of 24 make the offset of -218 above.
// The 170 is written out there, so a new kCornerButton has to be carried over by hand.
constexpr float kSayItAgainButton = 150;
constexpr float kCornerButton = 170;
constexpr float kPanelButton = 220;
// Distance of each button's centre from the middle: 150 either way leaves 300 - 220 = 80 between
// the two discs.
constexpr float kPanelButtonSpacing = 150;
// Just above kMinTouchTarget, which is 1.2 * 108 = 129.6.
constexpr float kPanelParentButton = 130;

// Six hex digits for use in a name; 0.5 becomes 127.5 + 0.5 = 128, so "80". Channels must lie in
// 0..1 to keep to two digits each and fit the buffer. Alpha is left out.
std::string Hex(Color c) {
  auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// The name holds everything the painter reads from `room`, since the picture is kept by name. A
// new field that changes the drawing must join the name too, or two different rooms would share
// one.
SpritePtr RoomPicture(const MinigameRoom& room) {
  const float w = kRoomWidth, h = kRoomTop - kRoomBottom;
  const std::string name = "Props/Room_" + Hex(room.wall) + "_" + Hex(room.stripe) + "_" +
                           Hex(room.floor) + (room.beams ? "_b" : "");
  return Painted(
      name, w, h, {w / 2, h / 2},
      [&](Pen& d) {
        // World height to picture height, which starts at 0 on the bottom edge: -5.2 gives 0 and
        // 5.2 gives 10.4.
        auto y = [](float world) { return world - kRoomBottom; };
        const float line = 2;
        const float out = 1;  // past the side edges: no outline there
        const float foot = y(kMinigameWallFootY);
        d.Flat(d.Box(-out, foot, w + 2 * out, h, 0),
               Paint::Linear(d.At(0, foot), d.At(0, h), Darker(room.wall, 0.04f),
                             Lighter(room.wall, 0.08f)));
        // Starting half a step in keeps the stripes symmetric: the first is centred on 0.8 and the
        // last on 23.2 of 24.
        for (float x = kStripeStep / 2; x < w; x += kStripeStep)
          d.Flat(d.Box(x - 0.22f, y(kWainscotTop), 0.44f, h, 0), room.stripe.WithAlpha(0.5f));
        d.Flat(d.Box(-out, foot, w + 2 * out, kWainscotTop - kMinigameWallFootY, 0),
               Darker(room.wall, 0.1f));
        // Centred on the top of the wainscot, so it covers the seam where the stripes start.
        d.Part(d.Box(-out, y(kWainscotTop) - kRail / 2, w + 2 * out, kRail, 0), pal::kWoodLight,
               0.2f, line);
        // Later shapes cover earlier ones: the tie beam crosses the posts, the dark roof hides
        // their tops above it, and the skirting drawn afterwards runs over their feet.
        if (room.beams) {
          for (float x = kBeamStep / 2; x < w; x += kBeamStep)
            d.Part(d.Box(x - kPost / 2, foot, kPost, h, 0), kBeam, 0.1f, line);
          d.Part(d.Box(-out, y(kTieBeamY) - kTieBeam / 2, w + 2 * out, kTieBeam, 0), kBeam, 0.15f,
                 line);
          d.Part(d.Box(-out, y(kTieBeamY) + kTieBeam / 2, w + 2 * out, h, 0), Darker(kBeam, 0.1f),
                 0.1f, line);
        }
        d.Part(d.Box(-out, foot, w + 2 * out, kSkirting, 0), Lighter(pal::kWoodLight, 0.15f), 0.2f,
               line);
        // Boards across the floor, nearer rows a little darker, joints staggered.
        const float rowH = foot / kPlankRows;
        // Row 0 touches the wall and row 4 ends at the picture's bottom edge, darkened by 4 *
        // 0.035 = 0.14.
        for (int row = 0; row < kPlankRows; ++row) {
          const float y0 = foot - static_cast<float>(row + 1) * rowH;
          d.Flat(d.Box(-out, y0, w + 2 * out, rowH, 0),
                 Darker(room.floor, 0.035f * static_cast<float>(row)));
          d.Flat(d.Box(-out, y0 + rowH - 0.05f, w + 2 * out, 0.05f, 0), Darker(room.floor, 0.35f));
          // Even rows have joints at 0, 2.4, 4.8 and so on, odd rows at 1.2, 3.6 and so on.
          const float shift = static_cast<float>(row % 2) * kPlankStep / 2;
          for (float x = shift; x <= w; x += kPlankStep)
            d.Flat(d.Box(x - 0.03f, y0, 0.06f, rowH, 0), Darker(room.floor, 0.3f));
        }
        // A soft shadow at the foot of the wall, fading out downwards; it comes last so that it
        // tints the boards and their joints.
        d.Flat(d.Box(-out, foot - 0.18f, w + 2 * out, 0.18f, 0),
               Paint::Linear(d.At(0, foot - 0.18f), d.At(0, foot), Color(0, 0, 0, 0),
                             Color(0.16f, 0.1f, 0.05f, 0.25f)));
      },
      kRoomPpu, 0);
}

// Fills the panel template's body with the resume, map and parent buttons. If the template can't
// be instantiated, the scene simply goes without a pause panel.
void PausePanel(Transform& parent) {
  GameObject* root = Resources::Instantiate(kPausePanelTemplate, &parent);
  if (!root) return;
  root->name("PausePanel");
  auto* panel = root->GetComponent<Kelto::PausePanel>();
  Transform& body = panel->pannel->transform();
  RoundButton resume = MakeRoundButton("Resume", body, {0.5f, 0.5f}, {kPanelButtonSpacing, 0},
                                       kPanelButton, pal::kGrass, PlayIcon(), 0.5f);
  resume.rect->pivot({0.5f, 0.5f});
  resume.button->gameObject().AddComponent<Kelto::PauseButton>().pause = false;
  RoundButton map = MakeRoundButton("Map", body, {0.5f, 0.5f}, {-kPanelButtonSpacing, 0},
                                    kPanelButton, pal::kWoodLight, HomeIcon(), 0.6f);
  map.rect->pivot({0.5f, 0.5f});
  // The grown-ups' way to the parent page, small in the card's corner.
  MakeParentButton(body, {1, 0}, {-20, 20}, kPanelParentButton);
  // The map's fade resumes the game: leaving while paused must not leave the
  // next scene frozen.
  map.button->onClick += [] {
    Kelto::PauseManager::SetPause(false);
    Game::SceneLoader::SwitchToScene(Game::Scenes::Map);
  };
}

}  // namespace

// `at` is a world position, set after the parent so that it holds wherever "Points" stands.
Ref<Transform> MinigameScene::Point(const std::string& name, Vec3 at) const {
  GameObject& o = GameObject::Create(name, points);
  o.transform().position(at);
  return Ref<Transform>(&o.transform());
}

// Path("Hop", {a, b}) makes "Hop0" at a and "Hop1" at b; an empty list gives an empty path.
std::vector<Ref<Transform>> MinigameScene::Path(const std::string& name,
                                                std::initializer_list<Vec3> spots) const {
  std::vector<Ref<Transform>> path;
  int i = 0;
  for (const Vec3& p : spots) path.push_back(Point(name + std::to_string(i++), p));
  return path;
}

MinigameScene BuildMinigameScene(Scene& scene, const MinigameSetup& options) {
  MinigameScene s;
  MakeMainCamera(scene, options.room.wall);

  GameObject& room = GameObject::Create("Room", scene);
  auto& wall = room.AddComponent<SpriteRenderer>(RoomPicture(options.room));
  wall.sortingLayerName("Bg");
  s.props = &GameObject::Create("Props", scene).transform();
  s.points = &GameObject::Create("Points", scene).transform();

  Transform& family = GameObject::Create("Family", scene).transform();
  s.brumo = MakeFamilyCharacter(FamilyMember::Brumo, options.brumoAt, &family, 0);
  s.dadedu = MakeFamilyCharacter(FamilyMember::Dadedu, options.dadeduAt, &family, 100);
  s.brumo.model->SetFaceDirection(options.brumoFacesLeft);
  s.dadedu.model->SetFaceDirection(options.dadeduFacesLeft);

  s.managerObject = &GameObject::Create("Manager", scene);
  s.characters = &s.managerObject->AddComponent<Game::Characters::BrumoCharactersManager>();
  // static_cast checks nothing at run time: each cast relies on the FamilyMember passed to
  // MakeFamilyCharacter above, so the two must change together.
  s.characters->BrumoModel = Ref<Game::Characters::BrumoCharacterModel>(
      static_cast<Game::Characters::BrumoCharacterModel*>(s.brumo.model));
  s.characters->DadeduModel = Ref<Game::Characters::DadeduCharacterModel>(
      static_cast<Game::Characters::DadeduCharacterModel*>(s.dadedu.model));
  // Stays empty here; AddGame puts the game's helper on it.
  s.helperObject = &GameObject::Create("Helper", scene);
  GameObject::Create("Music", scene).AddComponent<Game::SceneBackgroundMusic>("music_games");

  GameObject& canvas = MakeOverlayCanvas("Interface");
  Transform& safe = MakeSafeArea(canvas.transform());
  RoundButton back = MakeRoundButton("BackButton", safe, kTopLeft, kBackAt, kCornerButton,
                                     pal::kWoodLight, HomeIcon(), 0.6f);
  back.button->onClick += [] { Game::SceneLoader::SwitchToScene(Game::Scenes::Map); };
  s.back = back.button;
  RoundButton pause = MakeRoundButton("PauseButton", safe, kTopRight, kPauseAt, kCornerButton,
                                      pal::kTeal, PauseIcon(), 0.55f);
  // The same component as on the panel's resume button, with the flag the other way round.
  pause.button->gameObject().AddComponent<Kelto::PauseButton>().pause = true;
  s.pause = pause.button;
  MakeSayItAgainButton(safe.transform(), kTopRight, kSayItAgainAt, kSayItAgainButton);
  // Goes on the canvas itself, not in the safe area that holds the corner buttons.
  PausePanel(canvas.transform());
  return s;
}

}  // namespace content::kit
