// Game 1: the gate to the attic. A tall plank gate stands in the middle of
// the attic room, its padlock hanging high on the free edge, out of Brumo's
// reach even from the bucket; a red bucket stands at the right and a long
// stick leans against the right wall.
//
//   Props/Gate                   the gate (FadeThings over the leaf, the hasp
//                                and the padlock); the script opens it
//     Leaf/Hasp/Padlock          GatesLockController, LockHelper: a tap opens it
//   Props/Bucket                 BucketController, SimpleDragHelper
//   Props/BucketPlace            under the padlock, turned over (the flight
//                                and the bucket's own half turn agree), with
//                                a ghost of the bucket standing on its rim
//   Props/Stick                  StickController, SimpleDragHelper
//   Props/StickPlace             a glow by Brumo up on the bucket
//   Clouds/BucketCloud, StickCloud, LockCloud   over the family
//   Tips/...                     the hands of the three helper items
//   Points/...                   the manager's spots
//
// Decisions: the bucket, the stick and the padlock are still (collider off)
// until their stage; only a drag counts as play, so an idle child is carried
// through by the helpers after their three tips. The bucket's drop cheers
// (Brumo's joy line, which the stick stage waits out); the stick's does not,
// as the padlock stage speaks at once. Layers: the gate on Interior, the
// stick on Default at rest (Character 11 while dragged), the bucket and the
// padlock on Interactive, the bucket on Foreground while dragged.
#include "content/scenes/game1.h"

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/pictures.h"
#include "content/kit/props/bucket.h"
#include "content/kit/props/gate.h"
#include "content/kit/props/padlock.h"
#include "content/kit/props/stick.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/games/game1/game1_helper.h"
#include "game/minigames/games/game1/game1_manager.h"
#include "game/minigames/games/game1/lock_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::Game1::BucketController;
using Game::Game1::GatesLockController;
using Game::Game1::StickController;

constexpr float kFloorY = kit::kMinigameFloorY;

// The family comes in from the left and looks into the room.
constexpr Vec3 kBrumoAt{-3, kFloorY, 0};
constexpr Vec3 kDadeduAt{-5, kFloorY, 0};
constexpr Vec3 kBrumoHomeAt{-2.4f, kFloorY, 0};

// The gate in the middle; its padlock hangs from the hasp's ring.
constexpr Vec3 kGateAt{1.0f, kFloorY, 0};
constexpr Vec3 kPadlockOnHasp{0, 0.3f, 0};

// The bucket: at the right, and its place under the padlock. Its centre is
// half its height above the floor, upright or on its rim.
constexpr float kBucketCenterY = kFloorY + props::kBucketHeight / 2;
constexpr Vec3 kBucketAt{4.4f, kBucketCenterY, 0};
constexpr Vec3 kBucketPlaceAt{0.35f, kBucketCenterY, 0};
constexpr float kBucketDropDistance = 1.5f;
constexpr float kGhostAlpha = 0.4f;

// The stick leans on the right wall, tip up; its place is Brumo's left hand
// once he stands on the bucket, turned the way he will hold it (sloping down
// beside him, until his jump swings it up at the padlock). The stick's own
// slope is props::kStickAngle; these turns add to it.
constexpr Vec3 kStickAt{5.3f, kFloorY + 0.3f, 0};
constexpr float kStickLean = 70 - props::kStickAngle;  // tip up and to the right
constexpr Vec3 kStickPlaceAt{0.1f, -1.0f, 0};
constexpr float kStickPlaceTurn = 0;
constexpr float kStickIconTurn = 55 - props::kStickAngle;
constexpr float kStickDropDistance = 1.6f;
constexpr int kGlowSize = 150;  // pixels
constexpr Color kGlow = Color::Hex(0xFFE28A).WithAlpha(0.55f);

// The manager's spots.
constexpr Vec3 kUpBucketAt{kBucketPlaceAt.x, kFloorY + props::kBucketHeight, 0};
constexpr Vec3 kRightBucketAt{1.5f, kFloorY, 0};
constexpr Vec3 kRightBucketNearAt{2.9f, kFloorY, 0};
// Dadedu puts the bucket down here, out of the way, standing a little in
// front of it (see Game1Manager::bucket_put_down_dx / _dy).
constexpr Vec3 kLeftBucketAt{-1.6f, kBucketCenterY, 0};
constexpr Vec3 kGatesDownAt{0.7f, kFloorY, 0};
constexpr Vec3 kGatesLeftAt{-0.5f, kFloorY, 0};

// The bubbles: the bucket's over the family, the stick's and the padlock's
// over Brumo up on the bucket; the thinker stands to their lower right.
constexpr Vec3 kBucketCloudAt{-3.8f, 1.3f, 0};
constexpr Vec3 kStickCloudAt{-2.8f, 2.5f, 0};

// The padlock's tip hand comes from above (the hand points up-left unturned).
constexpr float kLockHandTurn = 180;

// Drag and tap layers.
constexpr int kBucketDragOrder = 30;
constexpr int kPlaceOrder = 5;

// What the two draggables share.
template <class Drag>
void SetUpDrag(Drag& drag, GameObject& place, float distance) {
  drag.IsActive = false;
  drag._targetObject = Ref<GameObject>(place);
  drag._distanceToSuccessDrop = distance;
  drag._aimSprite = kit::AimMark();
  drag._useSacleEffect = true;
}

GameObject& Place(Transform& parent, const char* name, Vec3 at, float turn) {
  GameObject& place = GameObject::Create(name, &parent);
  place.transform().position(at);
  place.transform().localEulerAngles({0, 0, turn});
  return place;
}

// A drag helper on the draggable's own object, its hand gliding to the place.
Game::SimpleDragHelper& DragHelper(GameObject& object, Game::Characters::BrumoCharactersManager& c,
                                   Transform& tips, Vec3 from, Vec3 to, bool joy) {
  auto& helper = object.AddComponent<Game::SimpleDragHelper>();
  helper._characters = Ref<Game::Characters::BrumoCharactersManager>(&c);
  helper._joyOnDrop = joy;
  GameObject& hand = kit::MakeTipHand(&tips, from);
  hand.GetComponent<kit::TipHandMotion>()->dragTo = to;
  helper._tipObject = Ref<GameObject>(hand);
  return helper;
}

}  // namespace

void BuildGame1(Scene& scene) {
  kit::MinigameSetup setup;
  setup.room = kit::kAtticRoom;
  setup.brumoAt = kBrumoAt;
  setup.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, setup);
  auto [manager, helper] = kit::AddGame<Game::Game1::Game1Manager, Game::Game1::Game1Helper>(s);
  auto& characters = *s.characters;
  Transform& tips = GameObject::Create("Tips", scene).transform();
  Transform& clouds = GameObject::Create("Clouds", scene).transform();

  // The gate and its padlock.
  props::GateProp gate = props::MakeGate(*s.props, kGateAt);
  props::PadlockProp padlock = props::MakePadlock(*gate.hasp, kPadlockOnHasp);
  gate.fade->_sprites.emplace_back(padlock.picture);
  auto& lock = padlock.root->AddComponent<GatesLockController>();
  lock._characters = Ref<Game::Characters::BrumoCharactersManager>(&characters);
  lock._gatesFadeController = Ref<Game::FadeThings>(gate.fade);
  lock._gatesController = Ref<Game::OpenThingByTouch>(gate.gate);
  auto& lockHelper = padlock.root->AddComponent<Game::Game1::LockHelper>();
  lockHelper._gatesLockController = Ref<GatesLockController>(&lock);
  lockHelper._characters = lock._characters;
  const Vec3 padlockCenter = padlock.root->transform().TransformPoint(
      {padlock.collider->offset().x, padlock.collider->offset().y, 0});
  // Pointing down at it from above, clear of Brumo's face below.
  GameObject& lockHand = kit::MakeTipHand(&tips, padlockCenter);
  lockHand.transform().localEulerAngles({0, 0, kLockHandTurn});
  lockHelper._tipObject = Ref<GameObject>(lockHand);

  // The bucket and its place.
  GameObject& bucketPlace = Place(*s.props, "BucketPlace", kBucketPlaceAt, 180);
  GameObject& ghost = GameObject::Create("Ghost", &bucketPlace.transform());
  ghost.transform().localEulerAngles({0, 0, 180});
  auto& ghostPicture = ghost.AddComponent<SpriteRenderer>(props::BucketUpsideDownSprite());
  ghostPicture.sortingLayerName("Interactive");
  ghostPicture.sortingOrder(kPlaceOrder);
  ghostPicture.color(ghostPicture.color().WithAlpha(kGhostAlpha));
  bucketPlace.SetActive(false);
  props::BucketProp bucketProp = props::MakeBucket(*s.props, kBucketAt);
  auto& bucket = bucketProp.root->AddComponent<BucketController>();
  SetUpDrag(bucket, bucketPlace, kBucketDropDistance);
  // Turned over only once it is down (see BucketController).
  bucket._useRotation = false;
  bucket._otherSortingLayer = true;
  bucket._restoreOtherSortingLayer = true;
  bucket._onDragSortingLayer = "Foreground";
  bucket._onDragOrderLayer = kBucketDragOrder;
  bucket._upDownSprite = Ref<SpriteRenderer>(bucketProp.upsideDown);
  auto& bucketHelper =
      DragHelper(*bucketProp.root, characters, tips, kBucketAt, kBucketPlaceAt, true);

  // The stick and its place.
  GameObject& stickPlace = Place(*s.props, "StickPlace", kStickPlaceAt, kStickPlaceTurn);
  GameObject& glow = GameObject::Create("Glow", &stickPlace.transform());
  auto& glowPicture = glow.AddComponent<SpriteRenderer>(kit::WhiteDisc(kGlowSize));
  glowPicture.color(kGlow);
  glowPicture.sortingLayerName("Interactive");
  glowPicture.sortingOrder(kPlaceOrder);
  stickPlace.SetActive(false);
  props::StickProp stickProp = props::MakeStick(*s.props, kStickAt, kStickLean);
  auto& stick = stickProp.root->AddComponent<StickController>();
  SetUpDrag(stick, stickPlace, kStickDropDistance);
  // Carried as it leans; the flight turns it into the hand's pose.
  stick._useRotation = false;
  stick._characters = Ref<Game::Characters::BrumoCharactersManager>(&characters);
  const Vec3 stickCenter = stickProp.root->transform().TransformPoint(
      {stickProp.collider->offset().x, stickProp.collider->offset().y, 0});
  auto& stickHelper =
      DragHelper(*stickProp.root, characters, tips, stickCenter, kStickPlaceAt, false);

  // The manager's spots and bubbles.
  manager._bucketController = Ref<BucketController>(&bucket);
  manager._stickController = Ref<StickController>(&stick);
  manager._gatesLockController = Ref<GatesLockController>(&lock);
  manager._upBucketPoint = s.Point("UpBucket", kUpBucketAt);
  manager._rightBucketPoint = s.Point("RightBucket", kRightBucketAt);
  manager._rightBucketNearPoint = s.Point("RightBucketNear", kRightBucketNearAt);
  manager._leftBucketPoint = s.Point("LeftBucket", kLeftBucketAt);
  manager._gatesDownPosition = s.Point("GatesDown", kGatesDownAt);
  manager._gatesLeftPosition = s.Point("GatesLeft", kGatesLeftAt);
  manager._gatesLockLookPosition = s.Point("GatesLockLook", padlockCenter);
  manager._brumoDefautPosition = s.Point("BrumoHome", kBrumoHomeAt);
  auto cloud = [&](const char* name, Vec3 at, SpritePtr picture, float turn) {
    kit::CloudBubble bubble = kit::MakeCloudBubble(&clouds, at, std::move(picture), true);
    bubble.root->name(name);
    // Turned about the picture's own centre, so that it stays in the cloud.
    Transform& content = *bubble.content;
    if (auto* r = content.gameObject().GetComponent<SpriteRenderer>(); r && r->sprite()) {
      const Vec3 centre = r->sprite()->bounds().center;
      const Vec3 scaled{centre.x * content.localScale().x, centre.y * content.localScale().y, 0};
      content.localEulerAngles({0, 0, turn});
      content.localPosition(content.localPosition() + scaled -
                            Quat::Euler({0, 0, turn}).Rotate(scaled));
    }
    return Ref<Game::CloudHint>(bubble.hint);
  };
  manager._bucketCloudHint = cloud("BucketCloud", kBucketCloudAt, props::BucketSprite(), 0);
  manager._StickCloudHint =
      cloud("StickCloud", kStickCloudAt, props::StickSprite(), kStickIconTurn);
  manager._StickCloudLock = cloud("LockCloud", kStickCloudAt, props::PadlockSprite(), 0);

  helper._bucketHelper = Ref<Game::SimpleDragHelper>(&bucketHelper);
  helper._stickHelper = Ref<Game::SimpleDragHelper>(&stickHelper);
  helper._lockHelper = Ref<Game::Game1::LockHelper>(&lockHelper);
}

}  // namespace content
