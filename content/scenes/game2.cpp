// Game 2, the key on the cactus:
//
//   Props
//     Door          the locked door (kit); under Leaf/Keyhole: KeyPlace, the
//                   key's place (shown while the key is dragged), and
//                   LockMask, the cover shown as Dadedu opens the lock
//     Tap           on the wall; Tap/Water runs while the tap is on
//     ScoopPlace    under the spout (shown while the scoop is dragged)
//     Cactus        a touch here has Dadedu try for the key; Arm/Hook/Key is
//                   the key (SimpleDragController, SimpleDragHelper), still
//                   until the door's stage
//     Scoop         BailerController, SimpleDragHelper; still until the intro
//                   line has ended
//     ScoopCloud, KeyCloud   the bubbles over Brumo (scale 0)
//     TipHand       the helpers' hands, gliding each thing to its place
//   Points          ScoopTakePoint, WateringPoint, ScoopPutPoint, DoorNear0-2
#include "content/scenes/game2.h"

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/pictures.h"
#include "content/kit/props/cactus.h"
#include "content/kit/props/door.h"
#include "content/kit/props/key.h"
#include "content/kit/props/scoop.h"
#include "content/kit/props/tap.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/games/game2/bailer_controller.h"
#include "game/minigames/games/game2/game2_helper.h"
#include "game/minigames/games/game2/game2_manager.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::Game2::BailerController;
using Game::Game2::Game2Helper;
using Game::Game2::Game2Manager;

// The room, left to right: the family, the tap on the wall with the scoop's
// place under it, the scoop on the floor, the cactus with the key, the door.
constexpr float kFloor = kit::kMinigameFloorY;
constexpr Vec3 kBrumoAt{-3.4f, kFloor, 0};
constexpr Vec3 kDadeduAt{-5.3f, kFloor, 0};
constexpr Vec3 kTapAt{-1.7f, -0.35f, 0};
// Under the spout, standing on the floor.
constexpr Vec3 kScoopPlace{kTapAt.x + props::kTapSpout.x, kFloor + 0.42f, 0};
constexpr Vec3 kScoopAt{0.8f, kFloor - 0.15f, 0};
constexpr float kScoopReach = 1.2f;  // how near its place a dropped scoop snaps
constexpr Vec3 kCactusAt{2.8f, kFloor + 0.05f, 0};
constexpr Vec3 kDoorAt{5.3f, kFloor, 0};
constexpr float kHandleHeight = 1.9f;  // above a little one's reach
constexpr float kKeyReach = 1.2f;
// Hung nearer the camera than the cactus, so that a touch on the key, once
// it may be taken, reaches the key and not the cactus behind it.
constexpr float kKeyNearer = -0.2f;

// Brumo's spots: beside the scoop's place (where he takes it and, at the
// end, where it is put down), before the cactus, and where he sets it down.
constexpr Vec3 kScoopTakePoint{kScoopPlace.x - 0.9f, kFloor - 0.1f, 0};
constexpr Vec3 kWateringPoint{kCactusAt.x - 1.8f, kFloor, 0};
constexpr Vec3 kScoopPutPoint{kScoopPlace.x - 0.2f, kFloor, 0};
// Dadedu's way to the door: past the cactus, under the lock, a step on.
constexpr Vec3 kDoorNear0{kCactusAt.x + 1.3f, kFloor, 0};
constexpr Vec3 kDoorNear1{kDoorAt.x - 0.1f, kFloor, 0};
constexpr Vec3 kDoorNear2{kDoorAt.x + 0.4f, kFloor, 0};

// The bubble over Brumo's head.
constexpr Vec3 kCloudAt{-1.7f, 1.9f, 0};

// The round brass cover that closes over the keyhole once the key has
// turned, just in front of the door's keyhole plate (Interior 12).
constexpr int kLockMaskSize = 44;  // pixels
constexpr Color kLockMaskColor = Color::Hex(0xE8AE2C);
constexpr int kLockMaskOrder = 13;

// A touch on the cactus (or the key hanging on it): Dadedu tries for the key.
class CactusTouch : public Component {
 public:
  Ref<Game2Manager> manager;

  void OnTouchDown() override {
    if (manager) manager->DadeduTryTakeKey();
  }
};

GameObject& Place(Transform& parent, const char* name, Vec3 at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().position(at);
  o.SetActive(false);
  return o;
}

}  // namespace

void BuildGame2(Scene& scene) {
  kit::MinigameScene s =
      kit::BuildMinigameScene(scene, {.room = {}, .brumoAt = kBrumoAt, .dadeduAt = kDadeduAt});
  auto [manager, helper] = kit::AddGame<Game2Manager, Game2Helper>(s);
  Transform& room = *s.props;

  // The door and its lock.
  props::DoorProp door = props::MakeDoor(
      room, kDoorAt, {.name = "Door", .handleHeight = kHandleHeight, .keyhole = true});
  manager._doorController = door.door;
  GameObject& keyPlace = Place(*door.keyhole, "KeyPlace", door.keyhole->position());
  keyPlace.transform().localPosition({-props::kKeyTipReach, 0, 0});
  GameObject& lockMask = GameObject::Create("LockMask", door.keyhole);
  auto& mask = lockMask.AddComponent<SpriteRenderer>(kit::Disc(
      kLockMaskSize, {.fill = kLockMaskColor, .shine = 0.35f, .outline = 5, .shadow = 0}));
  mask.sortingLayerName("Interior");
  mask.sortingOrder(kLockMaskOrder);
  lockMask.SetActive(false);
  manager._doorLockMask = &lockMask.transform();

  // The tap and the scoop's place under it.
  props::TapProp tap = props::MakeTap(room, kTapAt);
  manager.craneWaterParticle = tap.water;
  GameObject& scoopPlace = Place(room, "ScoopPlace", kScoopPlace);
  scoopPlace.transform().localEulerAngles({0, 0, props::kScoopTurn});

  // The cactus with the key on its arm.
  props::CactusProp cactus = props::MakeCactus(room, kCactusAt);
  manager.cactusAnimator = cactus.animator;
  manager.wateringParticle = cactus.watering;
  cactus.root->AddComponent<CactusTouch>().manager = &manager;

  props::KeyProp key =
      props::MakeKey(*cactus.hook, {0, -props::kKeyHangDrop, kKeyNearer}, props::kKeyHangAngle);
  auto& keyController = key.root->AddComponent<Game::SimpleDragController>();
  keyController.IsActive = false;
  keyController._targetObject = &keyPlace;
  keyController._movableSpriteRenderer = key.picture;
  keyController._distanceToSuccessDrop = kKeyReach;
  keyController._aimSprite = kit::AimMark();
  keyController._otherSortingLayer = true;
  keyController._restoreOtherSortingLayer = true;
  keyController._onDragSortingLayer = "Foreground";
  keyController._onDragOrderLayer = 10;
  keyController._useSacleEffect = true;
  manager.keyController = &keyController;

  // The scoop.
  props::ScoopProp scoop = props::MakeScoop(room, kScoopAt);
  auto& bailer = scoop.root->AddComponent<BailerController>();
  bailer.IsActive = false;
  bailer._targetObject = &scoopPlace;
  bailer._movableSpriteRenderer = scoop.picture;
  bailer._distanceToSuccessDrop = kScoopReach;
  bailer._aimSprite = kit::AimMark();
  bailer._otherSortingLayer = true;
  bailer._restoreOtherSortingLayer = true;
  bailer._onDragSortingLayer = "Foreground";
  bailer._onDragOrderLayer = 10;
  bailer._useSacleEffect = true;
  bailer._endPositonPoint = s.Point("ScoopTakePoint", kScoopTakePoint);
  manager.bailerController = &bailer;

  // Brumo's and Dadedu's spots.
  manager.wateringCactusPosition = s.Point("WateringPoint", kWateringPoint);
  manager._bailerEndPoint = s.Point("ScoopPutPoint", kScoopPutPoint);
  manager.doorNearPath = s.Path("DoorNear", {kDoorNear0, kDoorNear1, kDoorNear2});

  // The hints: a bubble for each stage, a hand gliding each thing to its place.
  kit::CloudBubble scoopCloud = kit::MakeCloudBubble(&room, kCloudAt, props::ScoopPicture());
  scoopCloud.root->name("ScoopCloud");
  manager._bailerCloudHint = scoopCloud.hint;
  kit::CloudBubble keyCloud = kit::MakeCloudBubble(&room, kCloudAt, props::KeyPicture());
  keyCloud.root->name("KeyCloud");
  manager._keyCloudHint = keyCloud.hint;

  auto& scoopHelper = scoop.root->AddComponent<Game::SimpleDragHelper>();
  scoopHelper._characters = s.characters;
  GameObject& scoopTip = kit::MakeTipHand(&room, kScoopAt);
  scoopTip.GetComponent<kit::TipHandMotion>()->dragTo = kScoopPlace;
  scoopHelper._tipObject = &scoopTip;
  helper._bailerHelper = &scoopHelper;

  const Vec3 keyAt{kCactusAt.x + props::kCactusHookGrown.x,
                   kCactusAt.y + props::kCactusHookGrown.y - props::kKeyHangDrop, 0};
  auto& keyHelper = key.root->AddComponent<Game::SimpleDragHelper>();
  keyHelper._characters = s.characters;
  GameObject& keyTip = kit::MakeTipHand(&room, keyAt);
  keyTip.GetComponent<kit::TipHandMotion>()->dragTo = keyPlace.transform().position();
  keyHelper._tipObject = &keyTip;
  helper._doorsKeyHelper = &keyHelper;
}

}  // namespace content
