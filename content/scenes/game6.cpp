// Game 6, the key pushed out of the lock onto a newspaper:
//
//   Props
//     Door          the locked door (kit); under Leaf/Keyhole the lock plate
//                   in two halves (LockL, LockR) and KeyInDoor, the end of
//                   the key in the lock on the far side
//     Key           the key itself, behind the door at the keyhole (hidden
//                   by the leaf); SimpleDragController that never becomes
//                   active, SimpleDragHelper that nothing initiates
//     Newspaper     on the floor by the family; SimpleDragController,
//                   SimpleDragHelper; still until the intro line has ended
//     NewspaperPlace  on the floor before Dadedu, right of the door
//     Box           a cardboard box with the pen on it
//     Pen           SimpleDragController, SimpleDragHelper; still until the
//                   pen's stage
//     PenPlace      in front of Brumo, where he takes it
//     NewspaperCloud, PenCloud   the bubbles over Brumo (scale 0)
//     TipHand       the helpers' hands, gliding each thing to its place
//   Points          UnderDoor, FromDoor (the newspaper's spots), KeyDown
//                   (where the key lands on it), BrumoToDoor0-1
//
// Brumo works the lock from the left, Dadedu stands right of the door and
// kicks the newspaper under it and back. The newspaper slid under the door
// is on Interior -3, behind the door's frame and leaf, so only its edge
// shows below the door; the key waits behind the leaf (Interior -2) and
// lands on that edge.
#include "content/scenes/game6.h"

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/pictures.h"
#include "content/kit/props/boxes.h"
#include "content/kit/props/door.h"
#include "content/kit/props/door_lock.h"
#include "content/kit/props/key.h"
#include "content/kit/props/newspaper.h"
#include "content/kit/props/pen.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/games/game6/game6_helper.h"
#include "game/minigames/games/game6/game6_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::Game6::Game6Helper;
using Game::Game6::Game6Manager;

// The room, left to right: Brumo, the newspaper on the floor, the box with
// the pen, the door, Dadedu.
constexpr float kFloor = kit::kMinigameFloorY;
constexpr Vec3 kBrumoAt{-4.2f, kFloor, 0};
constexpr Vec3 kDadeduAt{3.6f, kFloor, 0};
constexpr Vec3 kDoorAt{1.2f, kFloor, 0};
constexpr float kHandleHeight = 1.5f;

// The newspaper: folded a little smaller on the floor, laid out full size
// by the door.
constexpr Vec3 kNewspaperAt{-2.5f, kFloor - 0.75f, 0};
constexpr float kNewspaperRestScale = 0.85f;
constexpr Vec3 kNewspaperPlaceAt{2.8f, kFloor - 0.45f, 0};
constexpr float kNewspaperReach = 1.4f;
// Under the door, below the keyhole: its upper part behind the leaf, the
// edge out in front, where the key lands.
constexpr float kUnderDoorY = kFloor - 0.18f;
constexpr float kKeyDownY = kFloor - 0.3f;
constexpr Vec3 kFromDoorAt{2.8f, kFloor - 0.5f, 0};
constexpr int kNewspaperDragOrder = 10;

// The key behind the door, at the keyhole, hidden by the leaf.
constexpr const char* kHiddenKeyLayer = "Interior";
constexpr int kHiddenKeyOrder = -2;
constexpr int kKeyHandOrder = 10;

// The pen on a box, and its place before Brumo.
constexpr float kBoxScale = 0.8f;
constexpr float kBoxHalf = props::kBoxHeight * kBoxScale / 2;
constexpr Vec3 kBoxAt{-0.9f, kFloor - 0.2f + kBoxHalf, 0};
constexpr float kBoxTop = kBoxAt.y + kBoxHalf;
constexpr Vec3 kPenAt{kBoxAt.x, kBoxTop + 0.16f, 0};
constexpr float kPenTurn = 8;
constexpr Vec3 kPenPlaceAt{kBrumoAt.x + 0.7f, kFloor + 1.3f, 0};
constexpr float kPenReach = 1.4f;
constexpr int kPenDragOrder = 10;

// Brumo's way to the lock, ending just left of the keyhole.
constexpr Vec3 kBrumoToDoor0{-1.6f, kFloor, 0};
constexpr float kBrumoAtLock = -0.8f;  // from the keyhole

// The bubble over Brumo's head.
constexpr Vec3 kCloudAt{-2.5f, 1.9f, 0};

GameObject& Place(Transform& parent, const char* name, Vec3 at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().position(at);
  o.SetActive(false);
  return o;
}

void SetUpDrag(Game::SimpleDragController& drag, SpriteRenderer* picture, GameObject* place,
               float reach, int dragOrder) {
  drag.IsActive = false;
  drag._targetObject = place;
  drag._movableSpriteRenderer = picture;
  drag._distanceToSuccessDrop = reach;
  drag._aimSprite = kit::AimMark();
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = "Foreground";
  drag._onDragOrderLayer = dragOrder;
  drag._useSacleEffect = true;
}

Game::SimpleDragHelper& DragHelper(GameObject& object, const kit::MinigameScene& s, Vec3 from,
                                   Vec3 to) {
  auto& helper = object.AddComponent<Game::SimpleDragHelper>();
  helper._characters = s.characters;
  GameObject& tip = kit::MakeTipHand(s.props, from);
  tip.GetComponent<kit::TipHandMotion>()->dragTo = to;
  helper._tipObject = &tip;
  return helper;
}

}  // namespace

void BuildGame6(Scene& scene) {
  kit::MinigameScene s = kit::BuildMinigameScene(
      scene, {.room = {}, .brumoAt = kBrumoAt, .dadeduAt = kDadeduAt, .dadeduFacesLeft = true});
  auto [manager, helper] = kit::AddGame<Game6Manager, Game6Helper>(s);
  Transform& room = *s.props;

  // The door, its lock plate and the end of the key in it.
  props::DoorProp door = props::MakeDoor(
      room, kDoorAt, {.name = "Door", .handleHeight = kHandleHeight, .keyhole = true});
  manager._doorController = door.door;
  props::DoorLockProp lock = props::MakeDoorLock(*door.keyhole);
  manager._lockL = lock.lockL;
  manager._lockR = lock.lockR;
  manager._keyInDoor = lock.keyInDoor;

  // The key on the far side: only the script ever moves it.
  props::KeyProp key = props::MakeKey(
      room, door.keyhole->position(), 0,
      {.name = "Key", .sortingLayer = kHiddenKeyLayer, .sortingOrder = kHiddenKeyOrder});
  auto& keyDrag = key.root->AddComponent<Game::SimpleDragController>();
  SetUpDrag(keyDrag, key.picture, nullptr, 0, kKeyHandOrder);

  // The newspaper and its place by the door.
  GameObject& newspaperPlace = Place(room, "NewspaperPlace", kNewspaperPlaceAt);
  props::NewspaperProp newspaper = props::MakeNewspaper(room, kNewspaperAt);
  newspaper.root->transform().localScale(
      {kNewspaperRestScale, kNewspaperRestScale, kNewspaperRestScale});
  auto& newspaperDrag = newspaper.root->AddComponent<Game::SimpleDragController>();
  SetUpDrag(newspaperDrag, newspaper.picture, &newspaperPlace, kNewspaperReach,
            kNewspaperDragOrder);
  // Once down it keeps the layer the script gives it (on the floor under the
  // leaf); only a missed drop sends it home with its own layer back.
  newspaperDrag._restoreOtherSortingLayer = false;

  // The pen on its box, and its place before Brumo.
  props::BoxProp box = props::MakeCardboardBox(room, kBoxAt, {.name = "Box"});
  box.root->transform().localScale({kBoxScale, kBoxScale, 1});
  GameObject& penPlace = Place(room, "PenPlace", kPenPlaceAt);
  props::PenProp pen = props::MakePen(room, kPenAt, kPenTurn);
  auto& penDrag = pen.root->AddComponent<Game::SimpleDragController>();
  SetUpDrag(penDrag, pen.picture, &penPlace, kPenReach, kPenDragOrder);

  // The spots of the script.
  const float keyholeX = door.keyhole->position().x;
  manager._newspaperUnderDoorPoint = s.Point("UnderDoor", {keyholeX, kUnderDoorY, 0});
  manager._newspaperFromDoorPoint = s.Point("FromDoor", kFromDoorAt);
  const Vec3 keyDownAt{keyholeX, kKeyDownY, 0};
  manager._keyDownPoint = s.Point("KeyDown", keyDownAt);
  manager._brumoToDoorPath =
      s.Path("BrumoToDoor", {kBrumoToDoor0, {keyholeX + kBrumoAtLock, kFloor, 0}});

  // The hints: a bubble for each stage, a hand gliding each thing to its place.
  kit::CloudBubble newspaperCloud =
      kit::MakeCloudBubble(&room, kCloudAt, props::NewspaperPicture());
  newspaperCloud.root->name("NewspaperCloud");
  manager._cloudHintNewspaper = newspaperCloud.hint;
  kit::CloudBubble penCloud = kit::MakeCloudBubble(&room, kCloudAt, props::PenPicture());
  penCloud.root->name("PenCloud");
  manager._cloudHintPencils = penCloud.hint;

  helper._newpaperHelepr = &DragHelper(*newspaper.root, s, kNewspaperAt, kNewspaperPlaceAt);
  helper._penHelepr = &DragHelper(*pen.root, s, kPenAt, kPenPlaceAt);
  helper._keyHelper = &DragHelper(*key.root, s, keyDownAt, keyDownAt);
}

}  // namespace content
