// Game 11, the dark room and the mirror: a room in the dark, a tall
// standing mirror in its middle under a red quilt, a feather duster on the
// floor, the door at the right. The child taps the quilt, which falls; the
// glass under it is dirty. The child brings the duster to Brumo, who wipes
// the glass, and the clean mirror throws its light into the room; then the
// child opens the door.
//
//   Props
//     Mirror                the standing mirror (kit), Brumo beside it
//       Dirt                `_mirrorDirt`: fades away as Brumo wipes
//       Heap                the fallen quilt at the mirror's foot
//       Blanket             MouseEventHandler (a touch makes it fall, once),
//                           SimpleTouchHelper (`_mirrorHelper`: acting for an
//                           idle child is this touch-down), Animator and
//                           BlanketController (the fall's last frame stops
//                           the animator with the quilt down and runs
//                           Tutorial_Duster); deaf until the intro line ends
//     Duster                SimpleDragController, SimpleDragHelper; still
//                           until the fall is over
//     DusterPlace           at Brumo's hand (shown while the duster is dragged)
//     Door                  the kit's door; Leaf: OpenThingByTouch (its
//                           opening runs Tutorial_Joy), SimpleTouchHelper
//                           (`_doorHelper`); deaf until the door step
//     ShutteredWindow       high on the wall; its Beam of daylight falls on
//                           the mirror (over the dark)
//     MirrorRays            `_fromMirrorRays`: the glow and the rays, alpha 0
//     RoomDark              `_roomDark`: the dark over the room, fading away
//   Clouds/MirrorCloud, DusterCloud   over Brumo (scale 0)
//   Tips/...                the hands of the three helper items
//
// Decisions: only the duster's drag counts as play, so an idle child is
// carried through by the three helpers after their tips. A tap on the quilt
// while Brumo still speaks does nothing: its stage (touch, hint, bubble)
// begins when his line ends. The dark is dim, not black: it lies over the
// room, the mirror, the door and the family, while the two things a child
// uses, the quilt and the duster, are drawn over it. The rays lie behind
// the family and come out as the dark goes.
// Layers: the mirror, the window and the door on Interior, the rays on
// Default, the dark on Character over both characters and the window's
// beam over the dark, the quilt and the duster on
// Interactive, the duster on Foreground while dragged.
#include "content/scenes/game11.h"

#include <vector>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/pictures.h"
#include "content/kit/props/door.h"
#include "content/kit/props/duster.h"
#include "content/kit/props/room_light.h"
#include "content/kit/props/shuttered_window.h"
#include "content/kit/props/standing_mirror.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/games/game11/blanket_controller.h"
#include "game/minigames/games/game11/game11_helper.h"
#include "game/minigames/games/game11/game11_manager.h"
#include "game/minigames/interaction/mouse_event_handler.h"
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
using Game::Game11::BlanketController;
using Game::Game11::Game11Helper;
using Game::Game11::Game11Manager;

constexpr float kFloorY = kit::kMinigameFloorY;

// A bedroom with lilac wallpaper, seen in the dark.
constexpr Color kWall = Color::Hex(0xE6DCF0);
constexpr Color kStripe = Color::Hex(0xDACDE8);

// Dadedu at the left; Brumo right beside the mirror, facing it, so that
// his stretch reaches the glass without a step.
constexpr Vec3 kDadeduAt{-5.2f, kFloorY, 0};
constexpr Vec3 kBrumoAt{-1.9f, kFloorY, 0};
constexpr Vec3 kMirrorAt{-0.1f, kFloorY, 0};

// The duster lies on the floor between the mirror and the door, its
// feathers to the right; it lands in Brumo's hand, where he holds it out
// to the mirror.
constexpr Vec3 kDusterGrip{1.5f, kFloorY + 0.25f, 0};
constexpr Vec3 kDusterPlaceAt{kBrumoAt.x + 0.25f, kFloorY + 1.05f, 0};
constexpr float kDusterDropDistance = 1.5f;
constexpr const char* kDusterLayer = "Interactive";
constexpr int kDusterOrder = 5;
constexpr const char* kDusterDragLayer = "Foreground";
constexpr int kDusterDragOrder = 20;

constexpr Vec3 kDoorFoot{4.9f, kFloorY, 0};

// The dark: over the whole room and both characters (their pieces are
// ordered from 0 and 100), dim enough that the room still reads.
constexpr float kDarkAlpha = 0.6f;
constexpr Vec2 kDarkSize{40, 14};
constexpr const char* kDarkLayer = "Character";
constexpr int kDarkOrder = 900;

// The rays fan out from the glass, behind the family.
const std::vector<float> kRayAngles = {-20, 12, 42, 72, 108, 138, 168, 200};
constexpr const char* kRaysLayer = "Default";
constexpr int kRaysOrder = 0;

// The shuttered window high on the right: its crack's thin beam falls on
// the mirror and lies over the dark.
constexpr Vec3 kWindowAt{2.9f, 2.5f, 0};
constexpr const char* kBeamLayer = "Character";
constexpr int kBeamOrder = 950;

// The bubbles over Brumo, the thinker to their lower right.
constexpr Vec3 kCloudAt{-3.7f, 1.7f, 0};

// The tips: a tap on the quilt, a glide from the duster's middle to Brumo's
// hand, a tap on the door's leaf at a child's height.
constexpr Vec3 kBlanketTipAt{kMirrorAt.x + 0.3f, kFloorY + 1.8f, 0};
constexpr Vec3 kDusterTipAt{kDusterGrip.x + props::kDusterLength * 0.6f, kDusterGrip.y, 0};
constexpr Vec3 kDoorTipAt{kDoorFoot.x + 0.3f, kFloorY + 1.4f, 0};

// A picture whose pivot is not its middle, centred in its bubble.
void CentreInCloud(const kit::CloudBubble& cloud) {
  auto* r = cloud.content->gameObject().GetComponent<SpriteRenderer>();
  if (!r || !r->sprite()) return;
  const Vec3 centre = r->sprite()->bounds().center;
  const Vec3 scale = cloud.content->localScale();
  cloud.content->localPosition(cloud.content->localPosition() -
                               Vec3{centre.x * scale.x, centre.y * scale.y, 0});
}

}  // namespace

void BuildGame11(Scene& scene) {
  kit::MinigameSetup setup;
  setup.room = {.wall = kWall, .stripe = kStripe, .floor = kit::palette::kWoodLight};
  setup.brumoAt = kBrumoAt;
  setup.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, setup);
  auto [manager, helper] = kit::AddGame<Game11Manager, Game11Helper>(s);
  auto characters = Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  Transform& tips = GameObject::Create("Tips", scene).transform();
  Transform& clouds = GameObject::Create("Clouds", scene).transform();

  // The mirror under its quilt.
  props::StandingMirrorProp mirror = props::MakeStandingMirror(*s.props, kMirrorAt);
  manager._mirrorDirt = Ref<SpriteRenderer>(mirror.dirt);
  auto& blanket = mirror.blanket->AddComponent<BlanketController>();
  blanket._animator = Ref<Animator>(mirror.animator);
  blanket.AnimationTriggered += Bind<void()>(&manager, &Game11Manager::Tutorial_Duster);
  auto& blanketTouch = mirror.blanket->AddComponent<Game::MouseEventHandler>();
  // Once: the first touch-down (the child's, or the hint's) makes the quilt
  // deaf before it falls.
  blanketTouch.MouseDown += [touch = Ref<Game::MouseEventHandler>(&blanketTouch),
                             fall = Ref<BlanketController>(&blanket)] {
    if (!touch || !touch->IsActive() || !fall) return;
    touch->SetActive(false);
    fall->FallBlanket();
  };
  auto& mirrorHelper = mirror.blanket->AddComponent<Game::SimpleTouchHelper>();
  mirrorHelper._mouseHandler = Ref<Game::MouseEventHandler>(&blanketTouch);
  mirrorHelper._characters = characters;
  mirrorHelper._tipObject = Ref<GameObject>(kit::MakeTipHand(&tips, kBlanketTipAt));
  helper._mirrorHelper = Ref<Game::SimpleTouchHelper>(&mirrorHelper);

  // The duster and its place at Brumo's hand.
  GameObject& place = GameObject::Create("DusterPlace", s.props);
  place.transform().position(kDusterPlaceAt);
  place.SetActive(false);
  props::DusterProp duster = props::MakeDuster(*s.props, kDusterGrip, kDusterLayer, kDusterOrder);
  auto& drag = duster.root->AddComponent<Game::SimpleDragController>();
  drag.IsActive = false;
  drag._movableSpriteRenderer = Ref<SpriteRenderer>(duster.picture);
  drag._targetObject = Ref<GameObject>(place);
  drag._distanceToSuccessDrop = kDusterDropDistance;
  drag._aimSprite = kit::AimMark();
  drag._useSacleEffect = true;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = kDusterDragLayer;
  drag._onDragOrderLayer = kDusterDragOrder;
  // Brumo's from the drop on: deaf at once.
  drag.DragComplete += [dragRef = Ref<Game::SimpleDragController>(&drag)] {
    if (dragRef) dragRef->SetColliderActive(false);
  };
  // Back on its own layer in Brumo's hand, however it got there (a
  // toddler-mode tap leaves it on the drag layer).
  drag.ToTargetMoved += [dragRef = Ref<Game::SimpleDragController>(&drag)] {
    if (dragRef) dragRef->ChangeOrderLayer(false);
  };
  auto& dusterHelper = duster.root->AddComponent<Game::SimpleDragHelper>();
  dusterHelper._characters = characters;
  GameObject& dusterHand = kit::MakeTipHand(&tips, kDusterTipAt);
  dusterHand.GetComponent<kit::TipHandMotion>()->dragTo = kDusterPlaceAt;
  dusterHelper._tipObject = Ref<GameObject>(dusterHand);
  helper._dusterHelper = Ref<Game::SimpleDragHelper>(&dusterHelper);

  // The door.
  props::DoorProp door = props::MakeDoor(*s.props, kDoorFoot);
  door.door->Opened += Bind<void()>(&manager, &Game11Manager::Tutorial_Joy);
  auto& doorHelper = door.door->gameObject().AddComponent<Game::SimpleTouchHelper>();
  doorHelper._mouseHandler = Ref<Game::MouseEventHandler>(door.door);
  doorHelper._characters = characters;
  doorHelper._tipObject = Ref<GameObject>(kit::MakeTipHand(&tips, kDoorTipAt));
  helper._doorHelper = Ref<Game::SimpleTouchHelper>(&doorHelper);

  // The light: the window's beam on the glass, the rays from the glass,
  // unseen yet, and the dark.
  const Vec3 glass = mirror.root->transform().TransformPoint(mirror.glass);
  props::ShutteredWindowOptions window;
  window.beamLayer = kBeamLayer;
  window.beamOrder = kBeamOrder;
  props::MakeShutteredWindow(*s.props, kWindowAt, glass, window);
  props::MirrorRaysProp rays =
      props::MakeMirrorRays(*s.props, glass, kRayAngles, 0, kRaysLayer, kRaysOrder);
  for (SpriteRenderer* ray : rays.pictures) manager._fromMirrorRays.emplace_back(ray);
  props::RoomDarkProp dark =
      props::MakeRoomDark(*s.props, {0, 0, 0}, kDarkSize, kDarkAlpha, kDarkLayer, kDarkOrder);
  manager._roomDark = Ref<SpriteRenderer>(dark.picture);

  // The bubbles.
  kit::CloudBubble mirrorCloud =
      kit::MakeCloudBubble(&clouds, kCloudAt, props::MirrorSprite(), true);
  mirrorCloud.root->name("MirrorCloud");
  manager._cloudHintMirror = Ref<Game::CloudHint>(mirrorCloud.hint);
  kit::CloudBubble dusterCloud =
      kit::MakeCloudBubble(&clouds, kCloudAt, props::DusterSprite(), true);
  dusterCloud.root->name("DusterCloud");
  CentreInCloud(dusterCloud);
  manager._cloudHintDustCleaner = Ref<Game::CloudHint>(dusterCloud.hint);
}

}  // namespace content
