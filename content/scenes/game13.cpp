// Game 13, the last level, mother's toy in the chest: the attic under its
// roof beams. A locked chest stands in the middle under a pile of old
// newspapers, one more newspaper lies over the crowbar at the right, and the
// chest's key is stuck in a crack of a post beside Dadedu, under a slab of
// bark. The child taps the newspapers away (any order), takes the crowbar
// to the crack, Dadedu pries the bark off, and the child takes the key to
// the chest's padlock; Brumo opens the chest and the toy dancer hops out.
//
//   Props
//     Beam                  the post with the crack (kit beam_crack)
//       KeySlot/Key         SimpleDragController, SimpleDragHelper; still
//                           until the bark is pried off
//       Bark                Animator (trigger "TryGetKey": a wiggle; bool
//                           "Open": pried off), `_kyeLocation`:
//                           MouseEventHandler (a touch runs TryGetKey); on
//                           from the crowbar step until the crowbar is placed
//     CrowbarPlace          at the crack, the crowbar slanted into it
//     Chest                 the kit's locked chest: Animator (bool "Open"),
//                           the padlock with its KeyPlace, the toy dancer
//                           under Contents
//     Newspaper1..4         NewspaperController, SimpleTouchHelper; still
//                           until the intro's lines end
//     Crowbar               SimpleDragController, SimpleDragHelper; still
//                           until the crowbar step
//   (the crowbar and the key, once placed, are deaf: they go into a hand,
//   and a let-go crowbar lies on the scene's root)
//     Banner                a garland over the chest, hidden before leaving
//   Clouds/...              the three bubbles
//   Tips/...                the helper items' hands
//   Points/NearChest, ChestPoint, CrowbarEnd
//
// Decisions: the newspapers are the first stage, each a tap, in any order
// (only drags count as play, so an idle child is carried through by the
// newspapers' items one after the other: each cleared paper moves the hint
// on to the next; then by the crowbar's and the key's). The
// crack's touch only wiggles the key and has Brumo say it is stuck: it is
// no step of the way, so it has no helper item. The crowbar and the key
// are dragged (game mode 2 places them on a touch). Dadedu stands at the
// post, so he takes the crowbar where it is dropped; he lets it fall onto
// the floor at his feet, in front of everyone (Foreground). Every animator
// of the level runs on unscaled time, like its waits.
// Layers: the post, its crack, the key in it and the bark on Interior (the
// key between the crack and the bark, its bow above the slab); the chest on
// Default; the newspapers, the crowbar and the padlock on Interactive, the
// newspapers over the padlock; the dragged things on Foreground.
#include "content/scenes/game13.h"

#include <array>
#include <string>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/pictures.h"
#include "content/kit/props/beam_crack.h"
#include "content/kit/props/crowbar.h"
#include "content/kit/props/garland.h"
#include "content/kit/props/key.h"
#include "content/kit/props/locked_chest.h"
#include "content/kit/props/newspaper.h"
#include "content/kit/props/toy_dancer.h"
#include "content/kit/tip_hand.h"
#include "game/characters/sounds.h"
#include "game/minigames/games/game13/game13_helper.h"
#include "game/minigames/games/game13/game13_manager.h"
#include "game/minigames/games/game13/newspaper_controller.h"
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
using Game::Game13::Game13Helper;
using Game::Game13::Game13Manager;
using Game::Game13::NewspaperController;

constexpr float kFloorY = kit::kMinigameFloorY;

// Dadedu at the left by the post with the crack, Brumo a little further in.
constexpr Vec3 kDadeduAt{-5.5f, kFloorY, 0};
constexpr Vec3 kBrumoAt{-2.5f, kFloorY, 0};
constexpr Vec3 kBeamAt{-4.35f, kFloorY, 0};
constexpr float kBeamHeight = 9;
constexpr float kCrackHeight = 1.75f;  // from the floor: Dadedu's hands
constexpr float kKeyInCrack = 0.05f;   // the key's middle above the slab's top
constexpr int kKeyInCrackOrder = 4;
constexpr int kKeyDragOrder = 30;
constexpr float kKeyReach = 1.4f;

// The crowbar: under a newspaper at the right, taken to the crack slanted
// into it; Dadedu lets it fall at his feet.
constexpr Vec3 kCrowbarAt{4.9f, kFloorY + 0.12f, 0};
constexpr float kCrowbarTurn = 4;
constexpr Vec3 kCrowbarPlaceAt{-4.75f, kFloorY + kCrackHeight - 0.35f, 0};
constexpr float kCrowbarPlaceTurn = 60;
constexpr float kCrowbarReach = 1.6f;
constexpr int kCrowbarOrder = 2;
constexpr int kCrowbarDragOrder = 30;
constexpr Vec3 kCrowbarEndAt{-4.6f, kFloorY - 0.2f, 0};
constexpr float kCrowbarEndTurn = -6;

// The chest in the middle; Brumo stands at its left to open it.
constexpr Vec3 kChestAt{1.8f, kFloorY, 0};
constexpr float kChestScale = 2.0f;
constexpr Vec3 kNearChestAt{-0.2f, kFloorY, 0};
// Mother's toy, a size larger than the chest's own scale makes it.
constexpr float kToyScale = 1.3f;

// The newspapers: two over the chest's front, one over its lid, one over
// the crowbar; none's middle under another's touch area, so each can be
// tapped first. Their pictures are stacked over the padlock.
constexpr float kNewspaperScale = 1.35f;
struct Paper {
  Vec3 at;
  float turn;
};
constexpr std::array<Paper, 4> kPapers{{{{1.0f, kFloorY + 0.6f, 0}, 7},
                                        {{2.65f, kFloorY + 0.5f, 0}, -9},
                                        {{1.8f, kFloorY + 1.9f, 0}, -3},
                                        {{4.9f, kFloorY + 0.3f, 0}, 4}}};
constexpr int kNewspaperOrder = 30;

// The bubbles: the newspapers' over Brumo at his start, the crowbar's and
// the key's over Brumo at the chest.
constexpr Vec3 kNewspaperCloudAt{-3.9f, 1.4f, 0};
constexpr Vec3 kChestCloudAt{-1.5f, 1.4f, 0};

// The garland over the chest, under the tie beam.
constexpr Vec3 kBannerAt{1.8f, 2.3f, 0};
constexpr float kBannerWidth = 4.6f;

GameObject& Place(Transform& parent, const char* name, Vec3 at, float turn = 0) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().position(at);
  o.transform().eulerAngles({0, 0, turn});
  o.SetActive(false);
  return o;
}

void SetUpDrag(Game::SimpleDragController& drag, SpriteRenderer* picture, GameObject& place,
               float reach, int dragOrder) {
  drag.IsActive = false;
  drag._targetObject = &place;
  drag._movableSpriteRenderer = picture;
  drag._distanceToSuccessDrop = reach;
  drag._aimSprite = kit::AimMark();
  drag._useSacleEffect = true;
  // Dragged and once placed, in front of everyone: it goes into a hand.
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = false;
  drag._onDragSortingLayer = "Foreground";
  drag._onDragOrderLayer = dragOrder;
  // Once placed it goes into a hand: deaf from then on.
  drag.DragComplete += [ref = Ref<Game::SimpleDragController>(&drag)] {
    if (ref) ref->SetColliderActive(false);
  };
}

Game::SimpleDragHelper& DragHelper(GameObject& object, const kit::MinigameScene& s, Transform& tips,
                                   Vec3 from, Vec3 to) {
  auto& helper = object.AddComponent<Game::SimpleDragHelper>();
  helper._characters = s.characters;
  helper._joyOnDrop = true;
  GameObject& tip = kit::MakeTipHand(&tips, from);
  tip.GetComponent<kit::TipHandMotion>()->dragTo = to;
  helper._tipObject = &tip;
  return helper;
}

}  // namespace

void BuildGame13(Scene& scene) {
  kit::MinigameSetup setup;
  setup.room = kit::kAtticRoom;
  setup.brumoAt = kBrumoAt;
  setup.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, setup);
  auto [manager, helper] = kit::AddGame<Game13Manager, Game13Helper>(s);
  Transform& room = *s.props;
  Transform& tips = GameObject::Create("Tips", scene).transform();
  Transform& clouds = GameObject::Create("Clouds", scene).transform();

  // The post, its bark and the key stuck under it.
  props::BeamCrackProp beam = props::MakeBeamCrack(
      room, kBeamAt, {.name = "Beam", .height = kBeamHeight, .crackHeight = kCrackHeight});
  beam.animator->unscaledTime(true);
  manager._barkAnimator = beam.animator;
  auto& crack = beam.bark->AddComponent<Game::MouseEventHandler>();
  crack.MouseDown += Bind<void()>(&manager, &Game13Manager::TryGetKey);
  manager._kyeLocation = &crack;

  // Hanging by its bow: the bow above the slab, the bit down in the crack.
  props::KeyProp key =
      props::MakeKey(*beam.slot, {0, kKeyInCrack, 0}, props::kKeyHangAngle,
                     {.name = "Key", .sortingLayer = "Interior", .sortingOrder = kKeyInCrackOrder});

  // The chest with its padlock, and mother's toy inside.
  props::LockedChestProp chest =
      props::MakeLockedChest(room, kChestAt, {.name = "Chest", .scale = kChestScale});
  props::ToyDancerProp toy = props::MakeToyDancer(*chest.chest.contents, {0, 0, 0});
  toy.root->transform().localScale({kToyScale, kToyScale, 1});
  manager._chestAnimator = chest.animator;

  auto& keyDrag = key.root->AddComponent<Game::SimpleDragController>();
  SetUpDrag(keyDrag, key.picture, *chest.keyPlace, kKeyReach, kKeyDragOrder);
  keyDrag._collider = key.collider;
  const Vec3 keyAt = key.root->transform().position();
  const Vec3 keyholeAt = chest.keyPlace->transform().position();
  helper._keyHelper = &DragHelper(*key.root, s, tips, keyAt, keyholeAt);

  // The crowbar and its place at the crack.
  props::CrowbarProp crowbar = props::MakeCrowbar(room, kCrowbarAt, kCrowbarTurn,
                                                  {.name = "Crowbar", .order = kCrowbarOrder});
  GameObject& crowbarPlace = Place(room, "CrowbarPlace", kCrowbarPlaceAt, kCrowbarPlaceTurn);
  auto& crowbarDrag = crowbar.root->AddComponent<Game::SimpleDragController>();
  SetUpDrag(crowbarDrag, crowbar.picture, crowbarPlace, kCrowbarReach, kCrowbarDragOrder);
  helper._crowbarHelper = &DragHelper(*crowbar.root, s, tips, kCrowbarAt, kCrowbarPlaceAt);

  // The newspapers over it all.
  int n = 0;
  for (const Paper& paper : kPapers) {
    ++n;
    props::NewspaperProp p = props::MakeNewspaper(room, paper.at, "Newspaper" + std::to_string(n));
    p.root->transform().localScale({kNewspaperScale, kNewspaperScale, 1});
    p.root->transform().localEulerAngles({0, 0, paper.turn});
    p.picture->sortingOrder(kNewspaperOrder + n);
    auto& controller = p.root->AddComponent<NewspaperController>();
    controller._spriteRenderer = p.picture;
    controller._sound = Game::Speeches::Sound::NewspaperMoving;
    auto& item = p.root->AddComponent<Game::SimpleTouchHelper>();
    item._mouseHandler = &controller;
    item._characters = s.characters;
    item._tipObject = &kit::MakeTipHand(&tips, paper.at);
    helper._newspapersHelpers.push_back(&item);
  }

  // The banner.
  GameObject& banner =
      props::MakeGarland(room, kBannerAt, {.name = "Banner", .width = kBannerWidth});
  manager._bannerObject = &banner;

  // The spots.
  manager._nearChestPoint = s.Point("NearChest", kNearChestAt);
  manager._chestPoint = s.Point("ChestPoint", keyholeAt);
  manager._crowbarEndPoint = s.Point("CrowbarEnd", kCrowbarEndAt);
  manager._crowbarEndPoint->eulerAngles({0, 0, kCrowbarEndTurn});

  // The bubbles.
  kit::CloudBubble newspaperCloud =
      kit::MakeCloudBubble(&clouds, kNewspaperCloudAt, props::NewspaperPicture(), true);
  newspaperCloud.root->name("NewspaperCloud");
  manager._cloudHintNewspaper = newspaperCloud.hint;
  kit::CloudBubble ironCloud =
      kit::MakeCloudBubble(&clouds, kChestCloudAt, props::CrowbarPicture(), true);
  ironCloud.root->name("CrowbarCloud");
  manager._cloudHintIron = ironCloud.hint;
  kit::CloudBubble keyCloud =
      kit::MakeCloudBubble(&clouds, kChestCloudAt, props::KeyPicture(), true);
  keyCloud.root->name("KeyCloud");
  manager._cloudHintKey = keyCloud.hint;
}

}  // namespace content
