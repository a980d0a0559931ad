// Game 8: things piled on a pallet block the door. Each goes to a spot on
// the floor away from the door, in any order; then the child taps the door.
//
//   Props/Pallet        the pallet in front of the door (not touchable)
//   Props/Box           a cardboard box  -> Props/BoxSpot
//   Props/Crate         a crate of apples -> Props/CrateSpot
//   Props/Sack          a tied sack       -> Props/SackSpot
//   Props/Door          the kit's door at the right; Leaf: OpenThingByTouch and
//                       SimpleTouchHelper, deaf until everything is moved
//   Props/CloudBubble   over Brumo: one picture of each thing, named like it
//   Points/DoorNear     in the doorway: where the family walks at the end
//
// Every thing is a SimpleDragController with a SimpleDragHelper whose tip
// hand glides from the thing to its spot; all are still (collider off) until
// the intro line has ended. On the pallet they are drawn on "Default", in
// front of the door and under the family, and they go back there once
// placed; while dragged they are on "Foreground", with the aim just under
// them. The spots lie in the middle of the room, far from the door and from
// each other, so a thing never lands in another's spot.
#include "content/scenes/game8.h"

#include <algorithm>
#include <vector>

#include "content/kit/carried_thing.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/props/boxes.h"
#include "content/kit/props/door.h"
#include "content/kit/props/pallet.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/framework/game3_cloud_hint.h"
#include "game/minigames/games/game8/game8_helper.h"
#include "game/minigames/games/game8/game8_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;

constexpr float kFloorY = kit::kMinigameFloorY;

// The family at the left, looking into the room.
constexpr Vec3 kBrumoAt{-4.6f, kFloorY, 0};
constexpr Vec3 kDadeduAt{-5.9f, kFloorY, 0};

// The door at the right, the pallet right in front of it; the family walks
// into the doorway at the end.
constexpr Vec3 kDoorFoot{4.3f, kFloorY, 0};
constexpr Vec3 kDoorNear = kDoorFoot;
constexpr Vec3 kPalletFoot{4.3f, kFloorY - 0.15f, 0};
constexpr float kPalletTop = kPalletFoot.y + props::kPalletSize.y;

// The things side by side on the pallet, the sack leaning on the box.
constexpr float kBoxWidth = 1.45f;
constexpr float kBoxHeight = 1.3f;
constexpr Vec3 kCrateAt{3.05f, kPalletTop + props::kCrateSize.y / 2, 0};
constexpr Vec3 kBoxAt{4.45f, kPalletTop + kBoxHeight / 2, 0};
constexpr Vec3 kSackAt{5.65f, kPalletTop + props::kSackSize.y / 2 - 0.03f, 0};
constexpr float kSackTilt = 8;

// The spots, on the floor between the family and the door, each thing's
// centre where it stands there.
constexpr float kSpotFloor = kFloorY - 0.6f;
constexpr Vec3 kCrateSpot{-2.7f, kSpotFloor + props::kCrateSize.y / 2, 0};
constexpr Vec3 kBoxSpot{-0.8f, kSpotFloor + kBoxHeight / 2, 0};
constexpr Vec3 kSackSpot{1.1f, kSpotFloor + props::kSackSize.y / 2, 0};
constexpr float kSpotGlow = 2.0f;

// Dragging: a release this near its spot (x and y) counts; the spots are
// 1.9 apart, more than the distance, so no spot takes another's thing.
constexpr float kDropDistance = 1.3f;
constexpr const char* kHomeLayer = "Default";
constexpr int kPalletOrder = 5;
constexpr int kThingOrder = 10;
constexpr const char* kDragLayer = "Foreground";
constexpr int kDragOrder = 20;

// The bubble over Brumo, its tail towards his head; the pictures in a row.
constexpr Vec3 kCloudAt{-3.3f, 2.45f, 0};
constexpr float kIconSize = 0.72f;
constexpr float kIconDx = 0.78f;
constexpr float kIconDy = -0.05f;
constexpr int kIconOrder = 102;

constexpr int kTipOrder = 100;
const kit::CarriedLook kCarried{kDropDistance, kDragLayer, kDragOrder, kTipOrder};
// The door's tip: the hand taps the leaf at a child's height.
constexpr Vec3 kDoorTipAt{kDoorFoot.x + 0.3f, kFloorY + 1.4f, 0};

struct Thing {
  GameObject* object = nullptr;
  SpriteRenderer* renderer = nullptr;
  GameObject* spot = nullptr;
};

}  // namespace

void BuildGame8(Scene& scene) {
  kit::MinigameSetup room;
  room.brumoAt = kBrumoAt;
  room.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, room);
  auto game = kit::AddGame<Game::Game8::Game8Manager, Game::Game8::Game8Helper>(s);
  Game::Game8::Game8Manager& manager = game.manager;

  props::DoorProp door = props::MakeDoor(*s.props, kDoorFoot);
  manager._doorController = Ref<Game::OpenThingByTouch>(door.door);
  manager._doorNearPosition = s.Point("DoorNear", kDoorNear);

  props::MakePallet(*s.props, kPalletFoot, kHomeLayer, kPalletOrder);

  props::BoxOptions box;
  box.name = "Box";
  box.width = kBoxWidth;
  box.height = kBoxHeight;
  box.interactive = true;
  box.collider = true;
  box.layer = kHomeLayer;
  box.order = kThingOrder;
  props::BoxProp cardboard = props::MakeCardboardBox(*s.props, kBoxAt, box);
  props::PalletThingProp crate = props::MakePalletThing(*s.props, props::PalletThing::Crate,
                                                        kCrateAt, 0, kHomeLayer, kThingOrder + 1);
  props::PalletThingProp sack = props::MakePalletThing(*s.props, props::PalletThing::Sack, kSackAt,
                                                       kSackTilt, kHomeLayer, kThingOrder + 2);

  const std::vector<Thing> things = {
      {crate.root, crate.renderer,
       &props::MakeFloorSpot(*s.props, "CrateSpot", kCrateSpot, kSpotGlow)},
      {cardboard.root, cardboard.renderer,
       &props::MakeFloorSpot(*s.props, "BoxSpot", kBoxSpot, kSpotGlow)},
      {sack.root, sack.renderer, &props::MakeFloorSpot(*s.props, "SackSpot", kSackSpot, kSpotGlow)},
  };

  kit::CloudBubble cloud = kit::MakeCloudBubble(s.props, kCloudAt);
  manager._cloudHint = Ref<Game::CloudHint>(cloud.hint);
  auto& icons = cloud.root->AddComponent<Game::Game3CloudHint>();

  Transform& tips = GameObject::Create("Tips", s.props).transform();
  for (size_t i = 0; i < things.size(); ++i) {
    const kit::CarriedThing carried =
        kit::MakeCarriedThing(*things[i].object, *things[i].spot, kCarried, tips, *s.characters);
    game.helper._helpers.emplace_back(carried.helper);
    Game::SimpleDragController& drag = *carried.drag;
    manager._dragObjects.emplace_back(&drag);
    icons._dragObjects.push_back(Game::Game3CloudHint::DragObject::Of(drag));
    const Vec3 at{(static_cast<float>(i) - 1) * kIconDx, kIconDy, 0};
    icons._hintObjects.emplace_back(&kit::BubbleIcon(*cloud.content, *things[i].object,
                                                     *things[i].renderer, at, kIconSize, kDragLayer,
                                                     kIconOrder + static_cast<int>(i)));
  }

  // The door's item last: it is the first available once nothing can be
  // dragged any more.
  auto& doorItem = door.door->gameObject().AddComponent<Game::SimpleTouchHelper>();
  doorItem._characters = Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  doorItem._tipObject = Ref<GameObject>(&kit::MakeTipHand(&tips, kDoorTipAt, kTipOrder));
  game.helper._helpers.emplace_back(&doorItem);
}

}  // namespace content
