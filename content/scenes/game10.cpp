// Game 10, the key on the wardrobe: a room with a tall wardrobe at the
// left, the door key lying on its top, far above the family's reach, and
// the room's door at the right. Three cardboard boxes of clearly different
// sizes stand in the front left corner, a soft sack hidden behind the big
// one. The child stacks the boxes into a pyramid beside the wardrobe, big,
// medium, small; Dadedu climbs it; the child taps the key and Dadedu takes
// it; the child drags the sack under the pile, Dadedu jumps down onto it,
// walks to the door and turns the key in its lock; the child taps the door.
//
//   Props
//     Wardrobe              two doors shut for good; the key on its top
//     Key                   on the wardrobe's top: `_keyController`
//                           (MouseEventHandler; its touch runs
//                           Tutorial_Sack), SimpleTouchHelper; off until
//                           Dadedu stands on the pile
//     BigBox, MediumBox, SmallBox
//                           SimpleDragController, SimpleDragHelper each;
//                           one at a time, from the big one up
//     BigBoxPlace, MediumBoxPlace, SmallBoxPlace
//                           the pyramid's layers, each with a ghost of its box
//     Sack                  SimpleDragController, SimpleDragHelper; off
//                           until Dadedu is afraid to jump
//     SackPlace             under the pile's right side, with a ghost
//     Dust                  `_dustParticle`, a burst where Dadedu lands on it
//     Door                  the kit's door; Leaf: OpenThingByTouch (its
//                           opening runs Tutorial_Joy), SimpleTouchHelper;
//                           Leaf/Keyhole/Lock: Animator ("Closed", then on
//                           the trigger "Open" the one-pass "Opening", whose
//                           last frame calls AnimationLastFrame),
//                           LockController (stops the animator with the key
//                           turned; the scene then makes the door tappable),
//                           LockPose (the key's end turns, the handle dips)
//   Clouds/BoxesCloud, KeyCloud, PillowCloud   over Brumo
//   Tips/...                the hands of the six helper items
//   Points/...              ClimOn0-3 up the pile, ClimDown0-1 onto the
//                           sack and off it, NearDoor
//
// Decisions: the family stands right of the pile, Brumo looking up at
// Dadedu, so Dadedu, who faces the wardrobe as he climbs, turns right to
// him. Everything is still (collider off) until its stage; the boxes' and
// the sack's drags are play, the key's and the door's taps are not, so an
// idle child is carried through by the helpers after their tips. The door
// becomes tappable only when its lock has turned (the lock's last frame),
// the door's helper counting from the moment Dadedu reaches for the lock.
// Layers: the door on Interior; the wardrobe, the boxes and the sack on
// Default, in front of it and behind the family (Dadedu stands on the
// pile); the key on Interactive; what is dragged on Foreground.
#include "content/scenes/game10.h"

#include <algorithm>
#include <string>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/one_shot_animator.h"
#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "content/kit/props/boxes.h"
#include "content/kit/props/door.h"
#include "content/kit/props/door_lock.h"
#include "content/kit/props/key.h"
#include "content/kit/props/pallet.h"
#include "content/kit/props/wardrobe.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/framework/animation_trigger.h"
#include "game/minigames/games/game10/game10_helper.h"
#include "game/minigames/games/game10/game10_manager.h"
#include "game/minigames/games/game10/lock_controller.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/component.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::Game10::Game10Helper;
using Game::Game10::Game10Manager;
using Game::Game10::LockController;

constexpr float kFloorY = kit::kMinigameFloorY;

// The family right of the pile, looking into the room (left).
constexpr Vec3 kDadeduAt{2.7f, kFloorY, 0};
constexpr Vec3 kBrumoAt{3.9f, kFloorY, 0};

// The wardrobe left of the middle; the key on its top, near the pile's side.
constexpr Vec3 kWardrobeAt{-2.4f, kFloorY, 0};
constexpr float kKeyOnTop = 0.14f;  // the key's centre above the top
constexpr Vec3 kKeyAt{kWardrobeAt.x + 0.9f, kFloorY + props::kWardrobeHeight + kKeyOnTop, 0};
constexpr float kKeyTilt = 6;

// The boxes, clearly big, medium and small.
constexpr float kBigW = 1.9f, kBigH = 1.35f;
constexpr float kMediumW = 1.45f, kMediumH = 1.05f;
constexpr float kSmallW = 1.05f, kSmallH = 0.8f;
constexpr int kBoxOrder = 40;  // in front of the wardrobe
constexpr int kBoxDragOrder = 30;
constexpr float kBoxDropDistance = 1.4f;

// The pyramid, against the wardrobe's right side; each box set a little
// towards the wardrobe, so the pile steps up from the right.
constexpr float kPileX = kWardrobeAt.x + props::kWardrobeWidth / 2 + 0.1f + kBigW / 2;
constexpr Vec3 kBigPlaceAt{kPileX, kFloorY + kBigH / 2, 0};
constexpr Vec3 kMediumPlaceAt{kPileX - 0.15f, kFloorY + kBigH + kMediumH / 2, 0};
constexpr Vec3 kSmallPlaceAt{kPileX - 0.3f, kFloorY + kBigH + kMediumH + kSmallH / 2, 0};
constexpr float kPileTop = kFloorY + kBigH + kMediumH + kSmallH;

// Where they stand at first: the front left corner, a little nearer the
// viewer than the floor line.
constexpr Vec3 kBigAt{-5.4f, kFloorY - 0.25f + kBigH / 2, 0};
constexpr Vec3 kMediumAt{-3.9f, kFloorY - 0.55f + kMediumH / 2, 0};
constexpr Vec3 kSmallAt{-5.9f, kFloorY - 1.0f + kSmallH / 2, 0};
constexpr int kMediumOrderAt = kBoxOrder + 2;  // the nearer ones in front
constexpr int kSmallOrderAt = kBoxOrder + 3;

// The sack: hidden behind the big box, then under the pile's right side.
constexpr float kSackScale = 1.0f;  // below 1 its collider would be under the touch target
constexpr float kSackHalf = props::kSackSize.y * kSackScale / 2;
constexpr Vec3 kSackAt{kBigAt.x + 0.1f, kFloorY - 0.32f + kSackHalf, 0};
constexpr Vec3 kSackPlaceAt{kPileX + kBigW / 2 + 0.75f, kFloorY - 0.1f + kSackHalf, 0};
constexpr float kSackDropDistance = 1.4f;
constexpr int kSackOrder = kBoxOrder - 2;  // behind the big box
constexpr int kSackDragOrder = 30;

constexpr float kGhostAlpha = 0.35f;
constexpr int kGhostOrder = 35;

// Dadedu's climb: from the pile's right foot up its three steps, facing the
// wardrobe at the top; and down onto the sack (sinking into it), then off it.
constexpr Vec3 kClimOn0{kPileX + kBigW / 2 + 0.2f, kFloorY, 0};
constexpr Vec3 kClimOn1{kPileX + 0.45f, kFloorY + kBigH, 0};
constexpr Vec3 kClimOn2{kMediumPlaceAt.x + 0.2f, kFloorY + kBigH + kMediumH, 0};
constexpr Vec3 kClimOn3{kSmallPlaceAt.x, kPileTop, 0};
constexpr Vec3 kClimDown0{kSackPlaceAt.x, kSackPlaceAt.y + kSackHalf - 0.35f, 0};
constexpr Vec3 kClimDown1{kSackPlaceAt.x + 0.9f, kFloorY, 0};

// The door at the right, its handle above a little one's reach; Dadedu
// stands just left of its lock.
constexpr Vec3 kDoorAt{5.4f, kFloorY, 0};
constexpr float kHandleHeight = 1.9f;
constexpr Vec3 kNearDoorAt{kDoorAt.x + 0.4f, kFloorY, 0};

// The lock's turn: the key's end shows in the slot and turns a quarter,
// then the handle dips once.
constexpr const char* kLockClosed = "Closed";
constexpr const char* kLockOpening = "Opening";
constexpr float kLockTurnSeconds = 1.0f;
constexpr float kLockKeyTurn = -90;
constexpr float kLockTurnShare = 0.6f;  // of the state: the key's turn
constexpr float kHandleDip = -25;
constexpr int kKeyEndOrder = props::kLockLOrder + 1;

// The dust where Dadedu lands.
constexpr Color kDust = Color::Hex(0xD9C7A6);
constexpr int kDustBurst = 14;
constexpr float kDustLifetime = 0.7f;
constexpr float kDustSize = 0.22f;
constexpr float kDustSpeed = 1.6f;

// The bubbles over Brumo, thinking at their lower right.
constexpr Vec3 kCloudAt{2.5f, 1.9f, 0};

// The door's tip hand on the leaf's upper panel, clear of Dadedu, who
// stands before the lock.
constexpr Vec3 kDoorHandAt{kDoorAt.x - 0.7f, kFloorY + 3.65f, 0};

// The lock's pose follows its animator: the key's end turns, then the
// handle dips and comes back. Stopped on the last frame, it stays turned.
class LockPose : public Component {
 public:
  Ref<Animator> animator;
  Ref<Transform> keyEnd;
  Ref<Transform> handle;

  void Update() override {
    if (!animator) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    float t = 0;
    if (state.IsName(kLockOpening))
      t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    else if (!state.IsName(kLockClosed))
      t = 1;
    if (keyEnd) {
      keyEnd->gameObject().SetActive(t > 0);
      const float turn = std::min(t / kLockTurnShare, 1.0f);
      keyEnd->localEulerAngles({0, 0, kLockKeyTurn * turn * turn * (3 - 2 * turn)});
    }
    if (handle) {
      const float dip = t <= kLockTurnShare ? 0 : (t - kLockTurnShare) / (1 - kLockTurnShare);
      handle->localEulerAngles({0, 0, kHandleDip * 4 * dip * (1 - dip)});
    }
  }
};

std::shared_ptr<const AnimatorController> LockAnimator() {
  return kit::OneShotAnimator("DoorLock", LockController::OPEN_TRIGGERNAME, kLockClosed,
                              kLockOpening, kLockTurnSeconds);
}

GameObject& Place(Transform& parent, const std::string& name, Vec3 at, SpritePtr ghost,
                  float scale = 1) {
  GameObject& place = GameObject::Create(name, &parent);
  place.transform().localPosition(at);
  GameObject& g = GameObject::Create("Ghost", &place.transform());
  g.transform().localScale({scale, scale, 1});
  SpriteRenderer& picture = kit::Put(g, std::move(ghost), "Default", kGhostOrder);
  picture.color(picture.color().WithAlpha(kGhostAlpha));
  place.SetActive(false);
  return place;
}

// A draggable that flies onto its place and, once there, takes no touches.
Game::SimpleDragController& SetUpDrag(GameObject& object, GameObject& place, float reach,
                                      int dragOrder) {
  auto& drag = object.AddComponent<Game::SimpleDragController>();
  drag.IsActive = false;
  drag._targetObject = Ref<GameObject>(place);
  drag._distanceToSuccessDrop = reach;
  drag._aimSprite = kit::AimMark();
  drag._useSacleEffect = true;
  drag._useRotation = false;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = "Foreground";
  drag._onDragOrderLayer = dragOrder;
  drag.ToTargetMoved += [dragRef = Ref<Game::SimpleDragController>(&drag)] {
    if (dragRef) dragRef->SetColliderActive(false);
  };
  return drag;
}

Game::SimpleDragHelper& DragHelper(GameObject& object, const kit::MinigameScene& s, Transform& tips,
                                   Vec3 from, Vec3 to) {
  auto& helper = object.AddComponent<Game::SimpleDragHelper>();
  helper._characters = Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  helper._joyOnDrop = true;
  GameObject& tip = kit::MakeTipHand(&tips, from);
  tip.GetComponent<kit::TipHandMotion>()->dragTo = to;
  helper._tipObject = Ref<GameObject>(tip);
  return helper;
}

Ref<Game::SimpleDragHelper> AddBox(const kit::MinigameScene& s, Transform& tips,
                                   const std::string& name, float w, float h, Vec3 at, int order,
                                   Vec3 placeAt) {
  GameObject& place =
      Place(*s.props, name + "Place", placeAt, props::CardboardBoxPicture(w, h, false, true));
  props::BoxProp box = props::MakeCardboardBox(*s.props, at,
                                               {.name = name,
                                                .width = w,
                                                .height = h,
                                                .interactive = true,
                                                .collider = true,
                                                .layer = "Default",
                                                .order = order});
  SetUpDrag(*box.root, place, kBoxDropDistance, kBoxDragOrder);
  return Ref<Game::SimpleDragHelper>(&DragHelper(*box.root, s, tips, at, placeAt));
}

kit::CloudBubble Cloud(Transform& clouds, const char* name, SpritePtr picture) {
  kit::CloudBubble cloud = kit::MakeCloudBubble(&clouds, kCloudAt, std::move(picture), true);
  cloud.root->name(name);
  return cloud;
}

}  // namespace

void BuildGame10(Scene& scene) {
  kit::MinigameSetup setup;
  setup.brumoAt = kBrumoAt;
  setup.dadeduAt = kDadeduAt;
  setup.brumoFacesLeft = true;
  setup.dadeduFacesLeft = true;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, setup);
  auto [manager, helper] = kit::AddGame<Game10Manager, Game10Helper>(s);
  auto characters = Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  Transform& room = *s.props;
  Transform& tips = GameObject::Create("Tips", scene).transform();
  Transform& clouds = GameObject::Create("Clouds", scene).transform();

  // The wardrobe, and the key on its top.
  props::MakeWardrobe(room, kWardrobeAt);
  props::KeyProp key = props::MakeKey(room, kKeyAt, kKeyTilt, {.name = "Key"});
  auto& keyTouch = key.root->AddComponent<Game::MouseEventHandler>();
  keyTouch.MouseDown += Bind<void()>(&manager, &Game10Manager::Tutorial_Sack);
  manager._keyController = Ref<Game::MouseEventHandler>(&keyTouch);
  auto& keyHelper = key.root->AddComponent<Game::SimpleTouchHelper>();
  keyHelper._mouseHandler = Ref<Game::MouseEventHandler>(&keyTouch);
  keyHelper._characters = characters;
  keyHelper._tipObject = Ref<GameObject>(kit::MakeTipHand(&tips, kKeyAt));
  helper._keyHelper = Ref<Game::SimpleTouchHelper>(&keyHelper);

  // The boxes, big, medium, small.
  helper._bigBoxHelper = AddBox(s, tips, "BigBox", kBigW, kBigH, kBigAt, kBoxOrder, kBigPlaceAt);
  helper._mediumBoxHelper =
      AddBox(s, tips, "MediumBox", kMediumW, kMediumH, kMediumAt, kMediumOrderAt, kMediumPlaceAt);
  helper._smallBoxHelper =
      AddBox(s, tips, "SmallBox", kSmallW, kSmallH, kSmallAt, kSmallOrderAt, kSmallPlaceAt);

  // The sack and its place under the pile, with the dust of the landing.
  GameObject& sackPlace = Place(room, "SackPlace", kSackPlaceAt,
                                props::PalletThingPicture(props::PalletThing::Sack), kSackScale);
  props::PalletThingProp sack =
      props::MakePalletThing(room, props::PalletThing::Sack, kSackAt, 0, "Default", kSackOrder);
  sack.root->transform().localScale({kSackScale, kSackScale, 1});
  SetUpDrag(*sack.root, sackPlace, kSackDropDistance, kSackDragOrder);
  helper._sackHelper =
      Ref<Game::SimpleDragHelper>(&DragHelper(*sack.root, s, tips, kSackAt, kSackPlaceAt));
  GameObject& dust = GameObject::Create("Dust", &room);
  dust.transform().localPosition(kClimDown0);
  auto& dustParticle = dust.AddComponent<ParticleSystem>();
  dustParticle.playOnAwake(false);
  dustParticle.loop(false);
  dustParticle.burstCount(kDustBurst);
  dustParticle.emissionRate(0);
  dustParticle.startColor(kDust.WithAlpha(0.85f));
  dustParticle.startSize(kDustSize);
  dustParticle.startSpeed(kDustSpeed);
  dustParticle.startLifetime(kDustLifetime);
  dustParticle.gravityModifier(0.05f);
  dustParticle.direction(90);
  dustParticle.spreadAngle(150);
  dustParticle.shapeRadius(0.4f);
  manager._dustParticle = Ref<ParticleSystem>(&dustParticle);

  // The door and its lock.
  props::DoorProp door = props::MakeDoor(
      room, kDoorAt, {.name = "Door", .handleHeight = kHandleHeight, .keyhole = true});
  door.door->Opened += Bind<void()>(&manager, &Game10Manager::Tutorial_Joy);
  auto& doorHelper = door.leaf->gameObject().AddComponent<Game::SimpleTouchHelper>();
  doorHelper._mouseHandler = Ref<Game::MouseEventHandler>(door.door);
  doorHelper._characters = characters;
  doorHelper._tipObject = Ref<GameObject>(kit::MakeTipHand(&tips, kDoorHandAt));
  helper._doorHelper = Ref<Game::SimpleTouchHelper>(&doorHelper);

  GameObject& lockObject = GameObject::Create("Lock", door.keyhole);
  props::DoorLockProp lock = props::MakeDoorLock(lockObject.transform());
  if (auto* keyEnd = lock.keyInDoor->gameObject().GetComponent<SpriteRenderer>())
    keyEnd->sortingOrder(kKeyEndOrder);
  lock.keyInDoor->gameObject().SetActive(false);
  auto& animator = lockObject.AddComponent<Animator>(LockAnimator());
  auto& lockController = lockObject.AddComponent<LockController>();
  lockController._animator = Ref<Animator>(&animator);
  auto& pose = lockObject.AddComponent<LockPose>();
  pose.animator = Ref<Animator>(&animator);
  pose.keyEnd = Ref<Transform>(lock.keyInDoor);
  pose.handle = Ref<Transform>(door.handle);
  // The lock turned: the door can be opened.
  lockController.AnimationTriggered += [collider = Ref<BoxCollider2D>(door.collider)] {
    if (collider) collider->enabled(true);
  };
  manager._lockController = Ref<LockController>(&lockController);

  // The spots and the bubbles.
  manager._climOnPath = s.Path("ClimOn", {kClimOn0, kClimOn1, kClimOn2, kClimOn3});
  manager._climDownPath = s.Path("ClimDown", {kClimDown0, kClimDown1});
  manager._nearDoorPoint = s.Point("NearDoor", kNearDoorAt);
  manager._cloudHintBoxes = Ref<Game::CloudHint>(
      Cloud(clouds, "BoxesCloud", props::CardboardBoxPicture(kBigW, kBigH, false, true)).hint);
  manager._cloudHintKey = Ref<Game::CloudHint>(Cloud(clouds, "KeyCloud", props::KeyPicture()).hint);
  manager._cloudHintPillow = Ref<Game::CloudHint>(
      Cloud(clouds, "PillowCloud", props::PalletThingPicture(props::PalletThing::Sack)).hint);
}

}  // namespace content
