/*
 * Builds the introduction in two stages: first the camera, room, characters, marker objects and
 * skip button, then one manager object that is handed references to them. The coordinates at the
 * top become marker transforms, and LivingRoomManager receives those instead of vectors. Character
 * models reach it through BrumoCharactersManager, which sits on the same object. Nothing is moved
 * here; the wiring comes last because it uses what the earlier steps made.
 */
#include "content/scenes/living_room.h"

#include <string>
#include <vector>

#include "content/kit/family.h"
#include "content/kit/living_room_set.h"
#include "content/kit/menu_ui.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/progress/living_room_camera_move.h"
#include "game/progress/living_room_manager.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

using namespace platform;
using namespace Game::Characters;
namespace pal = kit::palette;

constexpr float kFloorY = kit::kRoomFloorY;
// The ear button, top right inside the safe area.
constexpr Vec2 kSayItAgainAt{-24, -8};
constexpr float kSayItAgainDiameter = 150;
// The children start outside the door and run in.
constexpr Vec3 kBrumoStart{-10.5f, kFloorY, 0};
// Brumo goes from x -10.5 through -7 to -1.6. Dadedu starts 2 units behind him, yet his last
// point, 0.9, lies 2.5 units further into the room, so the two do not stop on one spot.
constexpr Vec3 kBrumoPath[] = {{-7, kFloorY, 0}, {-1.6f, kFloorY, 0}};
constexpr Vec3 kDadeduStart{-12.5f, kFloorY, 0};
constexpr Vec3 kDadeduPath[] = {{-8, kFloorY, 0}, {0.9f, kFloorY, 0}};
constexpr Vec3 kGrandmotherAt = kit::kArmchairAt;
// Eye targets: Grandmother's face, the children's faces.
constexpr Vec3 kGrandmaEyesLook{5.5f, -0.8f, 0};
constexpr Vec3 kChildrenEyesLook{-0.6f, -1.3f, 0};
// Camera points (the sizes are the manager's).
constexpr Vec3 kToyPhotoCamera{2.2f, 1.0f, 0};
// Shares its x of -0.6 with the children's eye target, between their stopping places at -1.6 and
// 0.9.
constexpr Vec3 kChildrenCamera{-0.6f, -0.9f, 0};
constexpr Vec3 kGrandmaCamera{3.6f, -1.1f, 0};
constexpr float kCameraMoveSeconds = 0.5f;
// UI (canvas units).
constexpr float kSkipDiameter = 160;
constexpr Vec2 kSkipAt{-40, 40};

// Sets the world position after parenting, so the constants above stay in world units wherever the
// parent stands.
Ref<Transform> Point(const std::string& name, Transform& parent, Vec3 at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().position(at);
  return Ref<Transform>(&o.transform());
}

// The order of the list is the order of the path, and the index goes into the name: "BrumoPoint"
// with two points gives BrumoPoint0 and BrumoPoint1.
std::vector<Ref<Transform>> Path(const std::string& name, Transform& parent,
                                 std::initializer_list<Vec3> points) {
  std::vector<Ref<Transform>> path;
  int i = 0;
  for (const Vec3& p : points) path.push_back(Point(name + std::to_string(i++), parent, p));
  return path;
}

}  // namespace

void BuildLivingRoom(Scene& scene) {
  GameObject& camera = kit::MakeMainCamera(scene, pal::kCream).gameObject();
  auto& mover = camera.AddComponent<Game::LivingRoomCameraMove>();
  mover._moveDuration = kCameraMoveSeconds;

  kit::BuildLivingRoomSet(scene);

  Transform& family = GameObject::Create("Family", scene).transform();
  auto brumo = kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoStart, &family, 0);
  auto dadedu = kit::MakeFamilyCharacter(kit::FamilyMember::Dadedu, kDadeduStart, &family, 100);
  auto grandma =
      kit::MakeFamilyCharacter(kit::FamilyMember::Grandmother, kGrandmotherAt, &family, 300);
  // False turns a model to the right, the way both children run from the door.
  brumo.model->SetFaceDirection(false);
  dadedu.model->SetFaceDirection(false);

  Transform& points = GameObject::Create("Points", scene).transform();
  // The array elements are listed by hand, so a point added to kBrumoPath or kDadeduPath reaches
  // the manager only if it is added here too.
  auto brumoPath = Path("BrumoPoint", points, {kBrumoPath[0], kBrumoPath[1]});
  auto dadeduPath = Path("DadeduPoint", points, {kDadeduPath[0], kDadeduPath[1]});
  auto grandmaLook = Point("GrandmaEyesLook", points, kGrandmaEyesLook);
  auto childrenLook = Point("ChildrenEyesLook", points, kChildrenEyesLook);
  auto toyCamera = Point("ToyPhotoCamera", points, kToyPhotoCamera);
  auto childrenCamera = Point("TuvaCamera", points, kChildrenCamera);
  auto grandmaCamera = Point("GrandmaCamera", points, kGrandmaCamera);

  GameObject& canvas = kit::MakeOverlayCanvas("Skip Canvas");
  Transform& safe = kit::MakeSafeArea(canvas.transform());
  kit::RoundButton skip = kit::MakeRoundButton("SkipButton", safe, {1, 0}, kSkipAt, kSkipDiameter,
                                               pal::kYellow, kit::SkipIcon(), 0.55f);
  skip.rect->gameObject().SetActive(false);
  kit::MakeSayItAgainButton(safe, {1, 1}, kSayItAgainAt, kSayItAgainDiameter);

  GameObject::Instantiate("Living Room Manager", nullptr, [&](GameObject& o) {
    auto& characters = o.AddComponent<BrumoCharactersManager>();
    // The kit hands back a common model type, and static_cast does not check the real one. Each
    // cast must therefore match the FamilyMember passed to MakeFamilyCharacter above; changing one
    // without the other gives undefined behaviour.
    characters.BrumoModel =
        Ref<BrumoCharacterModel>(static_cast<BrumoCharacterModel*>(brumo.model));
    characters.DadeduModel =
        Ref<DadeduCharacterModel>(static_cast<DadeduCharacterModel*>(dadedu.model));
    characters.GrandmotherModel =
        Ref<GrandmotherCharacterModel>(static_cast<GrandmotherCharacterModel*>(grandma.model));
    auto& manager = o.AddComponent<Game::LivingRoomManager>();
    // Both components live on this object, so the pointer refers to a sibling, while the camera
    // mover below belongs to the camera's object.
    manager._characters = &characters;
    manager._cameraMove = &mover;
    manager._skipButton = skip.button;
    manager._brumoDefaultPoint = brumoPath;
    manager._dadeduDefaultPoint = dadeduPath;
    manager._grandmaPositionEyesLook = grandmaLook;
    manager._childrenPositionEyesLook = childrenLook;
    manager._toyPhotoCameraPosition = toyCamera;
    manager._TuvaCameraPosition = childrenCamera;
    manager._GrandmaCameraPosition = grandmaCamera;
    o.AddComponent<Game::SceneBackgroundMusic>("music_living_room");
  });
  (void)scene;
}

}  // namespace content
