// Game 5, the key in the chest in the cupboard:
//
//   Props
//     Door          the way upstairs (kit), Dadedu waiting in front of it;
//                   KeyPlace, the key's place at Dadedu's hand (shown while
//                   the key is dragged)
//     DoorJambs     the door's frame over its doorway: in front of the family
//                   once they leave through it
//     Garland       pennants over the door, taken down as the family leaves
//     Cupboard      Leaf: CupboardDoorController (shut; touchable once Brumo
//                   stands on the chair). Inside: Bear, Drum, Ball
//                   (HideItemByTouch) and Chest (ChestController,
//                   SimpleTouchHelper) on the top shelf, whose
//                   Contents/Key is the key (SimpleDragController,
//                   SimpleDragHelper), still until it has dropped out
//     ChairPlace    at the cupboard's left foot (shown while the chair is
//                   dragged)
//     Chair         SimpleDragController, SimpleDragHelper; still until the
//                   intro line has ended
//     ChairCloud, DoorCloud, ChestCloud, KeyCloud   the bubbles (scale 0)
//     ChairTip, ChestTip, KeyTip                    the helpers' hands
//   Points          DoorLook, OnChair, NearChair0-1, NearTheDoor0-1,
//                   BrumoExit0-1, DadeduExit0-1
//
// A child who only waits still gets through: once the chest's tips are used
// up, its helper first opens a cupboard that is still shut and then opens
// the chest itself.
#include "content/scenes/game5.h"

#include <array>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/ho_items.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/painted.h"
#include "content/kit/props/chair.h"
#include "content/kit/props/chest.h"
#include "content/kit/props/cupboard.h"
#include "content/kit/props/door.h"
#include "content/kit/props/door_jambs.h"
#include "content/kit/props/garland.h"
#include "content/kit/props/key.h"
#include "content/kit/tip_hand.h"
#include "game/characters/sounds.h"
#include "game/minigames/games/game5/chest_controller.h"
#include "game/minigames/games/game5/cupboard_door_controller.h"
#include "game/minigames/games/game5/game5_helper.h"
#include "game/minigames/games/game5/game5_manager.h"
#include "game/minigames/interaction/hide_item_by_touch.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::HOSize;
using Game::HOType;
using Game::Game5::ChestController;
using Game::Game5::CupboardDoorController;
using Game::Game5::Game5Helper;
using Game::Game5::Game5Manager;
using Game::Speeches::Sound;

// The room, left to right: the cupboard with the chair's place at its left
// foot, Brumo, the chair, Dadedu at the door upstairs.
constexpr float kFloor = kit::kMinigameFloorY;
constexpr Vec3 kBrumoAt{-0.6f, kFloor, 0};
constexpr Vec3 kCupboardAt{-3.4f, kFloor, 0};
constexpr Vec3 kChairPlace{-4.9f, kFloor, 0};
constexpr Vec3 kChairAt{1.3f, kFloor, 0};
constexpr float kChairReach = 1.5f;  // how near its place a dropped chair snaps
constexpr Vec3 kDoorAt{4.4f, kFloor, 0};
constexpr Vec3 kDadeduAt{kDoorAt.x + 0.4f, kFloor, 0};
constexpr Vec3 kGarlandAt{kDoorAt.x, 1.85f, 0};
constexpr Vec3 kDoorLook{kDoorAt.x, -0.6f, 0};

// In the cupboard: the chest on the top shelf, right of where Brumo's head
// comes; the things on the lower shelves.
constexpr float kChestX = -0.2f;  // from the cupboard's middle
constexpr float kBearX = 0.65f;
constexpr float kDrumX = -0.7f;
constexpr float kBallX = 0.35f;
constexpr int kThingOrder = props::kCupboardInsideOrder + 2;
// The key lies nearer the camera than the chest, so a touch where both are
// reaches the key.
constexpr float kKeyNearer = -0.3f;
constexpr float kKeyReach = 1.3f;
// The key's place: Dadedu's raised left hand.
constexpr Vec3 kKeyPlace{kDadeduAt.x - 0.45f, kFloor + 1.1f, 0};

// Brumo's ways: to the chair's right and up; down, and to the door beside
// Dadedu; both of them through the doorway at the end.
constexpr Vec3 kNearChair0{-2.0f, kFloor, 0};
constexpr Vec3 kNearChair1{kChairPlace.x + 1.3f, kFloor, 0};
constexpr Vec3 kOnChair{kChairPlace.x + props::kChairSeat.x, kFloor + props::kChairSeat.y, 0};
constexpr Vec3 kNearTheDoor0{kChairPlace.x + 1.4f, kFloor, 0};
constexpr Vec3 kNearTheDoor1{kDoorAt.x - 2.0f, kFloor, 0};
constexpr Vec3 kBrumoExit0{kDoorAt.x - 0.5f, kFloor + 0.1f, 0};
constexpr Vec3 kBrumoExit1{kDoorAt.x - 0.2f, kFloor + 0.5f, 0};
constexpr Vec3 kDadeduExit0{kDoorAt.x + 0.1f, kFloor + 0.15f, 0};
constexpr Vec3 kDadeduExit1{kDoorAt.x + 0.3f, kFloor + 0.55f, 0};

// The bubbles: over Brumo at the start, then over the cupboard's top, at
// his right, while he stands on the chair.
constexpr Vec3 kCloudAt{kBrumoAt.x + 1.7f, 1.9f, 0};
constexpr Vec3 kChairCloudAt{kCupboardAt.x + 1.9f, 3.3f, 0};

const std::array<HOType, 3> kThings{HOType::Bear, HOType::Drum, HOType::Ball};

// A bubble whose picture sits in its middle whatever the picture's pivot
// (the props' pivots are at their feet or hinges).
Game::CloudHint* Bubble(Transform& parent, const char* name, Vec3 at, SpritePtr picture) {
  kit::CloudBubble cloud = kit::MakeCloudBubble(&parent, at, picture);
  cloud.root->name(name);
  if (cloud.content) {
    const Vec3 middle = picture->bounds().center;
    const float s = cloud.content->localScale().x;
    const Vec3 rest = cloud.content->localPosition();
    cloud.content->localPosition({rest.x - middle.x * s, rest.y - middle.y * s, rest.z});
  }
  return cloud.hint;
}

GameObject& Place(Transform& parent, const char* name, Vec3 at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().position(at);
  o.SetActive(false);
  return o;
}

// A toy on a shelf that fades when tapped, touchable only while the
// cupboard is open.
Game::HideItemByTouch& MakeThing(Transform& shelf, HOType type, float x) {
  const HOSize size = HOSize::Medium;
  const float half = static_cast<float>(kit::HOItemPixels(size)) / kit::kPaintedPpu / 2;
  GameObject& o = GameObject::Create(Game::ToString(type), &shelf);
  o.transform().localPosition({x, half * 0.8f, 0});
  kit::Put(o, kit::HOItemPicture(type, size), "Default", kThingOrder);
  o.AddComponent<BoxCollider2D>(kit::HOItemColliderSize(size), Vec2{0, 0}).enabled(false);
  auto& thing = o.AddComponent<Game::HideItemByTouch>();
  thing._sound = Sound::ObjectClick;
  return thing;
}

}  // namespace

void BuildGame5(Scene& scene) {
  kit::MinigameScene s = kit::BuildMinigameScene(
      scene, {.room = {}, .brumoAt = kBrumoAt, .dadeduAt = kDadeduAt, .dadeduFacesLeft = true});
  auto [manager, helper] = kit::AddGame<Game5Manager, Game5Helper>(s);
  Transform& room = *s.props;

  // The door upstairs, its frame that the family passes behind, the garland.
  props::DoorProp door = props::MakeDoor(room, kDoorAt, {.name = "Door"});
  manager._doorController = door.door;
  SpriteRenderer& jambs = props::MakeDoorJambs(room, kDoorAt, {.name = "DoorJambs"});
  manager._spritesBeforeBrumo = {Ref<SpriteRenderer>(&jambs)};
  manager._bannerObject = &props::MakeGarland(room, kGarlandAt);
  manager._door = s.Point("DoorLook", kDoorLook);

  // The cupboard, its door, the things and the chest inside.
  props::CupboardProp cupboard = props::MakeCupboard(room, kCupboardAt);
  auto& cupboardDoor = cupboard.leaf->AddComponent<CupboardDoorController>();
  cupboardDoor._openBy = Game::OpenThingByTouch::Axis::Y;
  cupboardDoor._closeAngle = 0;
  cupboardDoor._openAngle = props::kCupboardOpenAngle;
  cupboardDoor._moveDuration = props::kCupboardTurnSeconds;
  cupboardDoor._sound = Sound::OpenDoor_2;
  manager._cupboardDoorController = &cupboardDoor;
  cupboardDoor._stuffs = {
      Ref<Game::HideItemByTouch>(&MakeThing(*cupboard.shelves[1], kThings[0], kBearX)),
      Ref<Game::HideItemByTouch>(&MakeThing(*cupboard.shelves[1], kThings[1], kDrumX)),
      Ref<Game::HideItemByTouch>(&MakeThing(*cupboard.shelves[0], kThings[2], kBallX)),
  };

  props::ChestProp chest = props::MakeChest(*cupboard.shelves[2], {kChestX, 0, 0});
  props::KeyProp key = props::MakeKey(*chest.contents, {0, 0, kKeyNearer});
  auto& keyController = key.root->AddComponent<Game::SimpleDragController>();
  keyController.IsActive = false;
  keyController._movableSpriteRenderer = key.picture;
  keyController._distanceToSuccessDrop = kKeyReach;
  keyController._aimSprite = kit::AimMark();
  keyController._otherSortingLayer = true;
  keyController._restoreOtherSortingLayer = true;
  keyController._onDragSortingLayer = "Foreground";
  keyController._onDragOrderLayer = 10;
  keyController._useSacleEffect = true;
  GameObject& keyPlace = Place(room, "KeyPlace", kKeyPlace);
  keyController._targetObject = &keyPlace;

  // The chest is made after the key, so that it knows the key's spot.
  auto& chestController = chest.root->AddComponent<ChestController>();
  chestController._keyController = &keyController;
  chestController._contentDropAnimator = chest.animator;
  chestController._thing = chest.lid;
  chestController._openBy = Game::OpenThingByTouch::Axis::X;
  chestController._closeAngle = 0;
  chestController._openAngle = props::kChestLidOpenAngle;
  chestController._moveDuration = props::kChestTurnSeconds;
  chestController._sound = Sound::Box;
  cupboardDoor._chestController = &chestController;
  manager._chestController = &chestController;

  // The chair and its place.
  GameObject& chairPlace = Place(room, "ChairPlace", kChairPlace);
  props::ChairProp chair = props::MakeChair(room, kChairAt);
  auto& chairController = chair.root->AddComponent<Game::SimpleDragController>();
  chairController.IsActive = false;
  chairController._targetObject = &chairPlace;
  chairController._movableSpriteRenderer = chair.picture;
  chairController._distanceToSuccessDrop = kChairReach;
  chairController._aimSprite = kit::AimMark();
  // Dragged in front of everyone; once placed the manager keeps it there.
  chairController._otherSortingLayer = true;
  chairController._restoreOtherSortingLayer = false;
  chairController._onDragSortingLayer = Game5Manager::chair_sorting_layer;
  chairController._onDragOrderLayer = 10;
  chairController._useSacleEffect = true;

  // Brumo's and Dadedu's spots.
  manager._onChairPoint = s.Point("OnChair", kOnChair);
  manager._nearChairPath = s.Path("NearChair", {kNearChair0, kNearChair1});
  manager._nearTheDoorPath = s.Path("NearTheDoor", {kNearTheDoor0, kNearTheDoor1});
  manager._brumoExitPath = s.Path("BrumoExit", {kBrumoExit0, kBrumoExit1});
  manager._dadeduExitPath = s.Path("DadeduExit", {kDadeduExit0, kDadeduExit1});

  // The bubbles.
  manager._cloudHintChair = Bubble(room, "ChairCloud", kCloudAt, props::ChairPicture());
  manager._cloudHintDoor = Bubble(room, "DoorCloud", kChairCloudAt, props::CupboardDoorPicture());
  manager._cloudHintChest = Bubble(room, "ChestCloud", kChairCloudAt, props::ChestPicture());
  manager._cloudHintKey = Bubble(room, "KeyCloud", kChairCloudAt, props::KeyPicture());

  // The helpers and their hands.
  auto& chairHelper = chair.root->AddComponent<Game::SimpleDragHelper>();
  chairHelper._dragController = &chairController;
  chairHelper._characters = s.characters;
  GameObject& chairTip = kit::MakeTipHand(&room, kChairAt + Vec3{0, props::kChairSeatHeight, 0});
  chairTip.name("ChairTip");
  chairTip.GetComponent<kit::TipHandMotion>()->dragTo =
      kChairPlace + Vec3{0, props::kChairSeatHeight, 0};
  chairHelper._tipObject = &chairTip;
  helper._chairHelper = &chairHelper;

  // The chest's hand points where the chest is, which is on the cupboard's
  // door while it is shut: the same spot is tapped twice.
  const Vec3 chestAt = chest.root->transform().position() +
                       Vec3{0, (props::kChestBodyHeight + props::kChestLidHeight) / 2, 0};
  auto& chestHelper = chest.root->AddComponent<Game::SimpleTouchHelper>();
  chestHelper._mouseHandler = &chestController;
  chestHelper._characters = s.characters;
  GameObject& chestTip = kit::MakeTipHand(&room, chestAt);
  chestTip.name("ChestTip");
  chestHelper._tipObject = &chestTip;
  helper._chestHelper = &chestHelper;
  {
    Ref<Game::SimpleTouchHelper> item(&chestHelper);
    Ref<CupboardDoorController> shut(&cupboardDoor);
    chestHelper.TimeOut += [item, shut] {
      // The time-out that acts for the child: the chest can only be opened
      // with the cupboard open.
      if (!item || !shut || item->_showTipsCount > 0 || !item->_doInstadePlayer) return;
      if (!shut->IsOpen()) shut->OnTouchDown();
    };
  }

  const Vec3 keyOut = chest.root->transform().position() +
                      Vec3{props::kChestContentsOut.x, props::kChestContentsOut.y, 0};
  auto& keyHelper = key.root->AddComponent<Game::SimpleDragHelper>();
  keyHelper._dragController = &keyController;
  keyHelper._characters = s.characters;
  GameObject& keyTip = kit::MakeTipHand(&room, keyOut);
  keyTip.name("KeyTip");
  keyTip.GetComponent<kit::TipHandMotion>()->dragTo = kKeyPlace;
  keyHelper._tipObject = &keyTip;
  helper._keyHelper = &keyHelper;
}

}  // namespace content
