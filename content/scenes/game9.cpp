// Game 9, the roof hatch: an attic with a hatch in its ceiling, the way up
// to the roof, far above the family. A rolling ladder stands at the right.
// The child pushes it under the hatch; Dadedu climbs it; the child taps the
// hatch's cord, Dadedu jumps and pulls it, the lid swings down and the
// hatch's own ladder slides to the floor.
//
//   Props
//     RoofHatch             the kit's roof hatch on the ceiling line
//       Lid                 Animator, RoofHatchController (the opening's last
//                           frame stops the animator with the lid open)
//         Cord              `_hatchThread`: MouseEventHandler (a touch runs
//                           Tutorial_OpenHatch), SimpleTouchHelper; off
//                           until Dadedu stands on the rolling ladder
//       Ladder              OpenThingByTouchVector: only the script slides it
//     RollingLadder         SimpleDragController (along x only), SimpleDragHelper
//     RollingLadderPlace    under the cord, with a ghost of the ladder
//     Banner                bunting on the wall, hidden before leaving
//   Clouds/LadderCloud, HatchCloud   over the family
//   Tips/...                the hands of the two helper items
//   Points/...              the manager's spots; the hand point rides on
//                           the cord (Props/RoofHatch/Lid/Cord/HatchHand)
//
// Decisions: the rolling ladder and the cord are still (collider off) until
// their stage; only the ladder's drag counts as play, so an idle child is
// carried through by the two helpers after their tips. The ladder rolls on
// the floor, so it is dragged along x only. The cord is the only touch
// target of the hatch: the lid and the sliding ladder take no touches.
// Layers: ceiling, hatch and its ladder on Interior (the lid over the
// folded ladder), the rolling ladder and the cord on Interactive, the
// rolling ladder on Foreground while dragged.
#include "content/scenes/game9.h"

#include <string>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "content/kit/props/rolling_ladder.h"
#include "content/kit/props/roof_hatch.h"
#include "content/kit/tip_hand.h"
#include "game/characters/sounds.h"
#include "game/minigames/games/game9/game9_helper.h"
#include "game/minigames/games/game9/game9_manager.h"
#include "game/minigames/games/game9/roof_hatch_controller.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::Game9::Game9Helper;
using Game::Game9::Game9Manager;
using Game::Game9::RoofHatchController;

constexpr float kFloorY = kit::kMinigameFloorY;

// The family at the left, looking into the room.
constexpr Vec3 kBrumoAt{-3.6f, kFloorY, 0};
constexpr Vec3 kDadeduAt{-5.6f, kFloorY, 0};

// The hatch a little right of the middle, in a ceiling well above the
// family's reach; its ladder slides down to the floor.
constexpr float kCeilingY = 3.2f;
constexpr Vec3 kHatchAt{1.0f, kCeilingY, 0};
constexpr float kCeilingWidth = 26;
constexpr float kLadderSlideSeconds = 1.0f;

// The rolling ladder: at the right, and its place just right of the cord,
// clear of the hatch's ladder.
constexpr Vec3 kRollingLadderAt{5.3f, kFloorY, 0};
constexpr Vec3 kRollingLadderPlaceAt{2.6f, kFloorY, 0};
constexpr float kLadderDropDistance = 1.5f;
constexpr float kGhostAlpha = 0.4f;
constexpr int kLadderDragOrder = 30;
constexpr int kPlaceOrder = 5;

// The manager's spots. Dadedu walks to the ladder from the left and climbs
// onto its top step; hanging on the cord his feet are this far under its
// knob (so that, the lid hanging open, they are on the floor); he then steps
// to the foot of the hatch's ladder, which leads up into the hatch.
constexpr Vec3 kNearLadderAt{1.5f, kFloorY, 0};
constexpr float kHangBelowKnob = 2.9f;
constexpr Vec3 kHatchEndAt{kHatchAt.x + props::kRoofHatchLadderX, kFloorY, 0};
constexpr Vec3 kRoofHatchAt{kHatchEndAt.x, kCeilingY + 0.6f, 0};

// The cord's tip hand points at the knob from the upper right, clear of
// Dadedu's face below it (the hand points up-left unturned).
constexpr float kCordHandTurn = 90;

// The bubbles over the family; the thinker stands to their lower right.
constexpr Vec3 kLadderCloudAt{-4.7f, 1.2f, 0};
constexpr Vec3 kHatchCloudAt{-4.7f, 1.2f, 0};

// The bunting along the left wall, under the ceiling.
constexpr Vec3 kBannerAt{-4.4f, 2.5f, 0};
constexpr float kBannerWidth = 4.4f;
constexpr int kBannerFlags = 7;
constexpr float kBannerFlag = 0.55f;  // a flag's height
constexpr float kBannerSag = 0.3f;
constexpr int kBannerOrder = 6;

SpritePtr BannerPicture() {
  const float w = kBannerWidth, h = kBannerFlag + kBannerSag + 0.1f;
  return kit::Painted(
      "Props/Banner_" + std::to_string(kBannerFlags) + "_" +
          std::to_string(static_cast<int>(w * 100)) + "_" +
          std::to_string(static_cast<int>(kBannerFlag * 100)),
      w, h, {w / 2, h}, [=](kit::Pen& d) {
        const Color colours[] = {kit::palette::kRed, kit::palette::kYellow, kit::palette::kTeal,
                                 kit::palette::kViolet};
        auto stringY = [&](float x) {
          const float t = x / w * 2 - 1;
          return h - 0.05f - kBannerSag * (1 - t * t);
        };
        for (float x = 0; x < w; x += 0.1f)
          d.Flat(d.Capsule(x, stringY(x), x + 0.1f, stringY(x + 0.1f), 0.025f),
                 kit::palette::kOutline);
        const float step = w / kBannerFlags;
        for (int i = 0; i < kBannerFlags; ++i) {
          const float x0 = step * (static_cast<float>(i) + 0.15f);
          const float x1 = step * (static_cast<float>(i) + 0.85f);
          const float xm = (x0 + x1) / 2;
          const Shape flag =
              d.Poly({{x0, stringY(x0)}, {x1, stringY(x1)}, {xm, stringY(xm) - kBannerFlag}});
          kit::Shade(d, flag);
          d.Part(flag, colours[i % 4], 0.25f, 5);
        }
      });
}

}  // namespace

void BuildGame9(Scene& scene) {
  kit::MinigameSetup setup;
  setup.room = kit::kAtticRoom;
  setup.room.beams = false;  // the hatch is the ceiling's one feature
  setup.brumoAt = kBrumoAt;
  setup.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, setup);
  auto [manager, helper] = kit::AddGame<Game9Manager, Game9Helper>(s);
  auto characters = Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  Transform& tips = GameObject::Create("Tips", scene).transform();
  Transform& clouds = GameObject::Create("Clouds", scene).transform();

  // The hatch: its lid opens by the animator, its ladder by a slide.
  props::RoofHatchOptions hatchOptions;
  hatchOptions.ceilingWidth = kCeilingWidth;
  hatchOptions.ladderReach = kCeilingY - kFloorY;
  props::RoofHatchProp hatch = props::MakeRoofHatch(*s.props, kHatchAt, hatchOptions);
  auto& lid = hatch.lid->AddComponent<RoofHatchController>();
  lid._animator = Ref<Animator>(hatch.animator);
  manager._atticHatchController = Ref<RoofHatchController>(&lid);

  auto& slide = hatch.ladder->AddComponent<Game::OpenThingByTouchVector>();
  slide._closed = hatch.ladderClosed;
  slide._opened = hatch.ladderOpened;
  slide._moveDuration = kLadderSlideSeconds;
  slide._sound = Game::Speeches::Sound::Stairs;
  manager._ladderController = Ref<Game::OpenThingByTouchVector>(&slide);

  // The cord: its touch (or its helper acting) pulls the hatch open.
  auto& cord = hatch.cord->AddComponent<Game::MouseEventHandler>();
  cord.MouseDown += Bind<void()>(&manager, &Game9Manager::Tutorial_OpenHatch);
  manager._hatchThread = Ref<Collider2D>(hatch.cordCollider);
  auto& cordHelper = hatch.cord->AddComponent<Game::SimpleTouchHelper>();
  cordHelper._mouseHandler = Ref<Game::MouseEventHandler>(&cord);
  cordHelper._characters = characters;
  const Vec3 knob = hatch.root->transform().TransformPoint(hatch.knob);
  GameObject& cordHand = kit::MakeTipHand(&tips, knob);
  cordHand.transform().localEulerAngles({0, 0, kCordHandTurn});
  cordHelper._tipObject = Ref<GameObject>(cordHand);
  helper._hatchThreadHelper = Ref<Game::SimpleTouchHelper>(&cordHelper);

  // The rolling ladder and its place.
  GameObject& place = GameObject::Create("RollingLadderPlace", s.props);
  place.transform().localPosition(kRollingLadderPlaceAt);
  GameObject& ghost = GameObject::Create("Ghost", &place.transform());
  auto& ghostPicture = ghost.AddComponent<SpriteRenderer>(props::RollingLadderSprite());
  ghostPicture.sortingLayerName("Interactive");
  ghostPicture.sortingOrder(kPlaceOrder);
  ghostPicture.color(ghostPicture.color().WithAlpha(kGhostAlpha));
  place.SetActive(false);
  props::RollingLadderProp rolling = props::MakeRollingLadder(*s.props, kRollingLadderAt);
  auto& drag = rolling.root->AddComponent<Game::SimpleDragController>();
  drag.IsActive = false;
  drag._targetObject = Ref<GameObject>(place);
  drag._distanceToSuccessDrop = kLadderDropDistance;
  drag._aimSprite = kit::AimMark();
  drag._useSacleEffect = true;
  drag._useRotation = false;
  drag._onlyByAxis = true;
  drag._axis = Game::DragNDrop3S::Axis::X;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = "Foreground";
  drag._onDragOrderLayer = kLadderDragOrder;
  // Once in place Dadedu stands on it: deaf from then on.
  drag.ToTargetMoved += [dragRef = Ref<Game::SimpleDragController>(&drag)] {
    if (dragRef) dragRef->SetColliderActive(false);
  };
  auto& ladderHelper = rolling.root->AddComponent<Game::SimpleDragHelper>();
  ladderHelper._characters = characters;
  ladderHelper._joyOnDrop = true;
  const Vec3 ladderMiddle{kRollingLadderAt.x, kFloorY + props::kRollingLadderHeight / 2, 0};
  GameObject& ladderHand = kit::MakeTipHand(&tips, ladderMiddle);
  ladderHand.GetComponent<kit::TipHandMotion>()->dragTo =
      Vec3{kRollingLadderPlaceAt.x, ladderMiddle.y, 0};
  ladderHelper._tipObject = Ref<GameObject>(ladderHand);
  helper._rollingLadderHelper = Ref<Game::SimpleDragHelper>(&ladderHelper);

  // The banner.
  GameObject& banner = GameObject::Create("Banner", s.props);
  banner.transform().localPosition(kBannerAt);
  kit::Put(banner, BannerPicture(), "Interior", kBannerOrder);
  manager._banner = Ref<GameObject>(banner);

  // The spots and the bubbles.
  const Vec3 upLadder{kRollingLadderPlaceAt.x, kFloorY + props::kRollingLadderHeight, 0};
  manager._nearLadderPoint = s.Point("NearLadder", kNearLadderAt);
  manager._upLadderPoint = s.Point("UpLadder", upLadder);
  // Under the knob on the cord itself: Dadedu hangs on and rides the cord
  // down as the lid swings open.
  GameObject& hang = GameObject::Create("HatchHand", &hatch.cord->transform());
  hang.transform().position({knob.x, knob.y - kHangBelowKnob, 0});
  manager._hatchHandPoint = Ref<Transform>(hang.transform());
  manager._hatchEndPoint = s.Point("HatchEnd", kHatchEndAt);
  manager._roofHatchPoint = s.Point("RoofHatch", kRoofHatchAt);
  kit::CloudBubble ladderCloud =
      kit::MakeCloudBubble(&clouds, kLadderCloudAt, props::RollingLadderSprite(), true);
  ladderCloud.root->name("LadderCloud");
  // The ladder's picture stands on its foot: centred in the cloud by its middle.
  if (auto* r = ladderCloud.content->gameObject().GetComponent<SpriteRenderer>();
      r && r->sprite()) {
    const Vec3 centre = r->sprite()->bounds().center;
    const Vec3 scale = ladderCloud.content->localScale();
    ladderCloud.content->localPosition(ladderCloud.content->localPosition() -
                                       Vec3{centre.x * scale.x, centre.y * scale.y, 0});
  }
  manager._cloudHintLadder = Ref<Game::CloudHint>(ladderCloud.hint);
  kit::CloudBubble hatchCloud =
      kit::MakeCloudBubble(&clouds, kHatchCloudAt, props::RoofHatchLidSprite(), true);
  hatchCloud.root->name("HatchCloud");
  manager._cloudHintRoofDoor = Ref<Game::CloudHint>(hatchCloud.hint);
}

}  // namespace content
