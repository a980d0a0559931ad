// Game 4, the door handle too high: the living room with its door in the
// middle, the handle far above the children, and a fireplace on the right
// with the fire iron standing by it. The child brings the iron to Dadedu.
//
//   Props
//     Door            the kit's door; Leaf/HandleMount/Handle carries the
//                     DoorLockController and its own collider, tappable from
//                     the start (a tap only rattles it); the leaf itself is
//                     never tappable, the script opens it
//     Fireplace       the kit's fireplace, crackling
//     FireIron        the grip (`_ironHandler`); Iron: SimpleDragController,
//                     SimpleDragHelper (the tip: the hand gliding to Dadedu);
//                     deaf once it has landed
//     IronTarget      beside Dadedu, where the iron lands upright (shown
//                     while dragged, with the aim)
//     TipHand, CloudBubble (over Dadedu, the iron in it)
//   Points            FireIronNear, PathToDoor0.., PathToDoorNear0..
#include "content/scenes/game4.h"

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/props/door.h"
#include "content/kit/props/fire_iron.h"
#include "content/kit/props/fireplace.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/games/game4/door_lock_controller.h"
#include "game/minigames/games/game4/game4_helper.h"
#include "game/minigames/games/game4/game4_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/physics2d/box_collider2d.h"

namespace content {
namespace {

using platform::Vec3;
namespace props = kit::props;

constexpr float kFloor = kit::kMinigameFloorY;

// The family on the left, facing the room.
constexpr Vec3 kBrumoAt{-2.7f, kFloor, 0};
constexpr Vec3 kDadeduAt{-5.4f, kFloor, 0};

// The door in the middle third; its handle above even Brumo's reach.
constexpr Vec3 kDoorFoot{0.6f, kFloor, 0};
constexpr float kHandleHeight = 3.45f;
constexpr float kHandleTarget = 1.3f;  // the handle's touch target, square

// The fireplace on the right; the iron leans a little towards it.
constexpr Vec3 kFireplaceFoot{4.6f, kFloor, 0};
constexpr float kIronLean = -8;

// The iron is brought to Dadedu: it lands upright on its knob a step in
// front of him, and a drop within kIronDropDistance of that counts.
constexpr Vec3 kIronTargetFoot{-4.3f, kFloor + 0.02f, 0};
constexpr float kIronDropDistance = 1.5f;
// Dadedu stands here to pick it up; his walk there (at least as long as the
// iron's 0.6 s flight with the take's first half) leaves the iron landed.
constexpr Vec3 kFireIronNear{-4.5f, kFloor, 0};
// Dadedu's way to the door, ending under the handle so that the hook
// reaches it when he jumps.
constexpr Vec3 kPathToDoor[] = {{-1.2f, kFloor, 0}, {0.45f, kFloor, 0}};
// Brumo's way to the open door at the end.
constexpr Vec3 kPathToDoorNear[] = {{-1.6f, kFloor, 0}, {-0.8f, kFloor, 0}};

constexpr Vec3 kCloudAt{-4.0f, 1.3f, 0};
constexpr float kCloudIronDegrees = -135;  // the iron shown slanting, hook up

// The iron on the drag layer while dragged, over the family.
constexpr const char* kDragLayer = "Foreground";
constexpr int kDragOrder = 10;

}  // namespace

void BuildGame4(platform::Scene& scene) {
  kit::MinigameSetup options;
  options.brumoAt = kBrumoAt;
  options.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, options);
  auto game = kit::AddGame<Game::Game4::Game4Manager, Game::Game4::Game4Helper>(s);
  Game::Game4::Game4Manager& manager = game.manager;

  // The door. The lock controller moves its handle's local y absolutely, so
  // the handle rests at 0 on a mount at the handle's spot.
  props::DoorOptions doorOptions;
  doorOptions.handleHeight = kHandleHeight;
  doorOptions.sound = Game::Speeches::Sound::OpenDoor_3;
  props::DoorProp door = props::MakeDoor(*s.props, kDoorFoot, doorOptions);
  door.handle->gameObject().AddComponent<platform::BoxCollider2D>(
      platform::Vec2{kHandleTarget, kHandleTarget});
  manager._doorLockController =
      door.handle->gameObject().AddComponent<Game::Game4::DoorLockController>();
  manager._doorController = door.door;

  props::FireplaceProp fireplace = props::MakeFireplace(*s.props, kFireplaceFoot);

  // The fire iron and where it goes.
  const Vec3 ironAt = props::FireIronGripStandingAt(fireplace.ironSpot->position(), kIronLean);
  props::FireIronProp iron = props::MakeFireIron(*s.props, ironAt, kIronLean);
  platform::GameObject& target = platform::GameObject::Create("IronTarget", s.props);
  const Vec3 targetAt = props::FireIronGripStandingAt(kIronTargetFoot, 0);
  target.transform().position(targetAt);
  target.SetActive(false);

  auto& drag = iron.iron->AddComponent<Game::SimpleDragController>();
  drag.IsActive = false;
  drag._movableObject = *iron.root;
  drag._movableSpriteRenderer = *iron.renderer;
  drag._targetObject = target;
  drag._aimSprite = kit::AimMark();
  drag._distanceToSuccessDrop = kIronDropDistance;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = kDragLayer;
  drag._onDragOrderLayer = kDragOrder;
  drag._useSacleEffect = true;
  // Once landed the iron is Dadedu's: deaf, so that in his hand by the door
  // it cannot take the taps meant for the handle.
  drag.ToTargetMoved += [dragRef = platform::Ref<Game::SimpleDragController>(&drag)] {
    if (dragRef) dragRef->SetColliderActive(false);
  };
  manager._ironController = drag;
  manager._ironHandler = *iron.root;

  auto& helper = iron.iron->AddComponent<Game::SimpleDragHelper>();
  helper._characters = *s.characters;
  platform::GameObject& tip = kit::MakeTipHand(s.props, ironAt);
  tip.GetComponent<kit::TipHandMotion>()->dragTo = targetAt;
  helper._tipObject = tip;
  game.helper._fireIronHelper = helper;

  manager._fireIronNear = s.Point("FireIronNear", kFireIronNear);
  manager._pathToDoor = s.Path("PathToDoor", {kPathToDoor[0], kPathToDoor[1]});
  manager._pathToDoorNear = s.Path("PathToDoorNear", {kPathToDoorNear[0], kPathToDoorNear[1]});

  kit::CloudBubble cloud = kit::MakeCloudBubble(s.props, kCloudAt, props::FireIronPicture());
  cloud.content->localEulerAngles({0, 0, kCloudIronDegrees});
  manager._cloudHint = *cloud.hint;
}

}  // namespace content
