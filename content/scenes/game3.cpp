// Game 3: the hall must be tidied before the family can go on. Four things
// lie about on the floor; each has a plain place it belongs:
//
//   Props/Boots    -> Props/ShoeRack/Spot   (a low rack on the floor)
//   Props/Ball     -> Props/ToyBasket/Spot  (a wicker basket; the ball drops in)
//   Props/Hat      -> Props/CoatHook/Spot   (a peg board by the door)
//   Props/ToyBox   -> Props/Shelf/Spot      (a plank on the wall)
//   Props/Door     the way on, at the right; the script opens it (no tap)
//   Props/CloudBubble   over Brumo: one picture of each thing, named like it
//   Points/DoorNear     in the doorway: where Brumo walks out
//
// Every thing is a SimpleDragController with a SimpleDragHelper whose tip
// hand glides from the thing to its place; all are still (collider off)
// until the intro line has ended. Lying about they are drawn on "Default",
// under the family, and they go back there once placed; while dragged they
// are on "Foreground", with the aim just under them.
#include "content/scenes/game3.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/kit/carried_thing.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/props/boxes.h"
#include "content/kit/props/door.h"
#include "content/kit/props/hall_clutter.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/framework/game3_cloud_hint.h"
#include "game/minigames/games/game3/game3_helper.h"
#include "game/minigames/games/game3/game3_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;

constexpr float kFloorY = kit::kMinigameFloorY;

// The family at the left, looking into the hall.
constexpr Vec3 kBrumoAt{-4.6f, kFloorY, 0};
constexpr Vec3 kDadeduAt{-5.9f, kFloorY, 0};

// The door at the right; Brumo walks into its doorway at the end.
constexpr Vec3 kDoorFoot{5.4f, kFloorY, 0};
constexpr Vec3 kDoorNear = kDoorFoot;

// The places, along the wall behind the family's line.
constexpr float kPlaceFootY = kFloorY + 0.45f;
constexpr Vec3 kToyBasketAt{-2.3f, kPlaceFootY, 0};
constexpr Vec3 kShoeRackAt{1.7f, kPlaceFootY, 0};
constexpr Vec3 kShelfTop{-0.4f, 0.75f, 0};
constexpr float kShelfSpotX = -0.45f;
constexpr Vec3 kCoatHookAt{2.95f, 0.55f, 0};

// The things, lying in front of the family's line, tilted where they fell;
// each a few steps from its place, none in front of its own place.
constexpr Vec3 kBootsAt{-2.6f, -3.85f, 0};
constexpr float kBootsTilt = -12;
constexpr Vec3 kHatAt{-0.7f, -3.95f, 0};
constexpr float kHatTilt = 18;
constexpr Vec3 kBallAt{1.0f, -4.0f, 0};
constexpr Vec3 kToyBoxAt{3.1f, -3.8f, 0};
constexpr float kToyBoxTilt = -6;
constexpr float kToyBoxWidth = 1.2f;
constexpr float kToyBoxHeight = 0.85f;

// Dragging: a release this near its place (x and y) counts; the places lie
// far further apart than that, so a thing never lands in another's place.
constexpr float kDropDistance = 1.3f;
constexpr const char* kHomeLayer = "Default";
constexpr int kThingOrder = 10;
constexpr const char* kDragLayer = "Foreground";
constexpr int kDragOrder = 20;
constexpr int kBasketFrontOrder = 20;  // over the ball once it lies in the basket

// The bubble over Brumo, its tail towards his head; a 2 x 2 grid of pictures.
constexpr Vec3 kCloudAt{-3.3f, 2.45f, 0};
constexpr float kIconSize = 0.78f;
constexpr float kIconDx = 0.5f;
constexpr float kIconDy = 0.4f;
constexpr int kIconOrder = 102;

constexpr int kTipOrder = 100;
const kit::CarriedLook kCarried{kDropDistance, kDragLayer, kDragOrder, kTipOrder};

struct Thing {
  GameObject* object = nullptr;
  SpriteRenderer* renderer = nullptr;
  GameObject* spot = nullptr;
};

}  // namespace

void BuildGame3(Scene& scene) {
  kit::MinigameSetup hall;
  hall.brumoAt = kBrumoAt;
  hall.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, hall);
  auto game = kit::AddGame<Game::Game3::Game3Manager, Game::Game3::Game3Helper>(s);
  Game::Game3::Game3Manager& manager = game.manager;

  props::DoorProp door = props::MakeDoor(*s.props, kDoorFoot);
  manager._doorController = Ref<Game::OpenThingByTouch>(door.door);
  manager._doorNearPosition = s.Point("DoorNear", kDoorNear);

  props::PlaceProp rack = props::MakeShoeRack(*s.props, kShoeRackAt);
  props::PlaceProp basket =
      props::MakeToyBasket(*s.props, kToyBasketAt, kHomeLayer, kBasketFrontOrder);
  props::PlaceProp hook = props::MakeCoatHook(*s.props, kCoatHookAt);
  props::PlaceProp shelf = props::MakeShelf(*s.props, kShelfTop, kShelfSpotX, kToyBoxHeight);

  auto thing = [](props::ThingProp p, const props::PlaceProp& place) {
    return Thing{p.root, p.renderer, place.spot};
  };
  props::BoxOptions box;
  box.name = "ToyBox";
  box.width = kToyBoxWidth;
  box.height = kToyBoxHeight;
  box.open = true;
  box.interactive = true;
  box.collider = true;
  box.layer = kHomeLayer;
  box.order = kThingOrder;
  props::BoxProp toyBox = props::MakeCardboardBox(*s.props, kToyBoxAt, box);
  toyBox.root->transform().localEulerAngles({0, 0, kToyBoxTilt});

  const std::vector<Thing> things = {
      thing(props::MakeHallThing(*s.props, props::HallThing::Boots, kBootsAt, kBootsTilt,
                                 kHomeLayer, kThingOrder),
            rack),
      thing(props::MakeHallThing(*s.props, props::HallThing::Ball, kBallAt, 0, kHomeLayer,
                                 kThingOrder + 1),
            basket),
      thing(props::MakeHallThing(*s.props, props::HallThing::Hat, kHatAt, kHatTilt, kHomeLayer,
                                 kThingOrder + 2),
            hook),
      Thing{toyBox.root, toyBox.renderer, shelf.spot},
  };

  kit::CloudBubble cloud = kit::MakeCloudBubble(s.props, kCloudAt);
  manager._cloudHint = Ref<Game::CloudHint>(cloud.hint);
  auto& icons = cloud.root->AddComponent<Game::Game3CloudHint>();

  Transform& tips = GameObject::Create("Tips", s.props).transform();
  const Vec3 grid[] = {{-kIconDx, kIconDy, 0},
                       {kIconDx, kIconDy, 0},
                       {-kIconDx, -kIconDy, 0},
                       {kIconDx, -kIconDy, 0}};
  for (size_t i = 0; i < things.size(); ++i) {
    const kit::CarriedThing carried =
        kit::MakeCarriedThing(*things[i].object, *things[i].spot, kCarried, tips, *s.characters);
    game.helper._helpers.emplace_back(carried.helper);
    Game::SimpleDragController& drag = *carried.drag;
    manager._dragObjects.emplace_back(&drag);
    icons._dragObjects.push_back(Game::Game3CloudHint::DragObject::Of(drag));
    icons._hintObjects.emplace_back(&kit::BubbleIcon(*cloud.content, *things[i].object,
                                                     *things[i].renderer, grid[i], kIconSize,
                                                     kDragLayer, kIconOrder + static_cast<int>(i)));
  }
}

}  // namespace content
