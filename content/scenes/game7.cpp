// Game 7, the hungry parrot: a bedroom whose door on the left is guarded by
// the parrot on its perch, facing the family; the parrot's bowl is empty. On
// the right stands a bedside table whose drawer hides a bag of seeds. The
// child opens the drawer, brings the bag to Brumo, who sieves it into the
// bowl, and once the parrot eats, opens the door.
//
//   Props
//     Door              the kit's door; Leaf: OpenThingByTouch, SimpleTouchHelper,
//                       deaf until the way is free
//     PerchPole.., Parrot, Bowl/Seeds   the parrot prop (`_parrotFood`: Seeds)
//     BedsideTable      Drawer/Touch: the drawer's OpenThingByTouchVector, deaf
//                       until the food step; Drawer/Contents/Food:
//                       SimpleDragController, SimpleDragHelper, draggable only
//                       while the drawer is open
//     FoodTarget        at Brumo's hands, where the bag lands (shown while dragged)
//     Banner            the bunting over the room (`_bannerObject`)
//     DrawerCloud, FoodCloud   Brumo's bubbles: the table, then the bag
//     FoodTip (in the drawer, moving with it), DoorTip
#include "content/scenes/game7.h"

#include <optional>
#include <string>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "content/kit/props/bedside_table.h"
#include "content/kit/props/door.h"
#include "content/kit/props/food.h"
#include "content/kit/props/parrot.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/games/game7/game7_helper.h"
#include "game/minigames/games/game7/game7_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;
namespace props = kit::props;
namespace pal = kit::palette;

constexpr float kFloor = kit::kMinigameFloorY;

// A bedroom: soft blue walls.
constexpr platform::Color kWall = platform::Color::Hex(0xDCEBF2);
constexpr platform::Color kStripe = platform::Color::Hex(0xCFE2EC);

// The door at the left; the parrot's perch in front of it, the parrot facing
// the family, its bowl on the family's side of the bar.
constexpr Vec3 kDoorFoot{-5.3f, kFloor, 0};
constexpr Vec3 kParrotAt{-2.9f, 0.85f, 0};

// The family in the middle, Brumo facing the parrot, Dadedu the table.
constexpr Vec3 kBrumoAt{-0.5f, kFloor, 0};
constexpr Vec3 kDadeduAt{1.2f, kFloor, 0};

// The bedside table on the right; the bag lies at the drawer's knob end, so
// that it comes out with the drawer and hides inside the table once shut.
constexpr Vec3 kTableFoot{4.7f, kFloor, 0};
constexpr Vec3 kFoodInDrawer{-0.55f, 0.58f, 0};

// The bag lands at Brumo's hands; a drop within kFoodDropDistance counts.
constexpr Vec3 kFoodTargetAt{-0.75f, kFloor + 1.45f, 0};
constexpr float kFoodDropDistance = 1.5f;

// Brumo's bubbles, over his head on the room's side.
constexpr Vec3 kCloudAt{1.1f, 1.9f, 0};

constexpr Vec3 kDoorTipAt{kDoorFoot.x + 0.55f, kFloor + 1.6f, 0};

// The bunting across the wall.
constexpr Vec3 kBannerAt{0, 3.75f, 0};
constexpr int kBannerFlags = 9;
constexpr float kBannerWidth = 8.4f;

// The bag on the drag layer while dragged, over the family.
constexpr const char* kDragLayer = "Foreground";
constexpr int kDragOrder = 10;

platform::SpritePtr BannerPicture() {
  constexpr float w = kBannerWidth, h = 0.75f, sag = 0.25f;
  return kit::Painted(
      "Props/Banner_" + std::to_string(kBannerFlags) + "_" + std::to_string(int(w * 100)), w, h,
      {w / 2, h}, [](kit::Pen& d) {
        const platform::Color colours[] = {pal::kRed, pal::kYellow, pal::kTeal};
        const float step = w / kBannerFlags;
        for (int i = 0; i < kBannerFlags; ++i) {
          const float x0 = i * step, x1 = x0 + step;
          auto sagAt = [&](float x) {
            const float t = 2 * x / w - 1;
            return h - 0.05f - sag * (1 - t * t);
          };
          const float y0 = sagAt(x0), y1 = sagAt(x1);
          const float tip = (y0 + y1) / 2 - 0.45f;
          d.Part(d.Poly({{x0 + 0.05f, y0}, {x1 - 0.05f, y1}, {(x0 + x1) / 2, tip}}), colours[i % 3],
                 0.25f, 5);
        }
      });
}

}  // namespace

void BuildGame7(platform::Scene& scene) {
  kit::MinigameSetup options;
  options.room.wall = kWall;
  options.room.stripe = kStripe;
  options.brumoAt = kBrumoAt;
  options.dadeduAt = kDadeduAt;
  options.brumoFacesLeft = true;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, options);
  auto game = kit::AddGame<Game::Game7::Game7Manager, Game::Game7::Game7Helper>(s);
  Game::Game7::Game7Manager& manager = game.manager;

  GameObject& banner = GameObject::Create("Banner", s.props);
  banner.transform().localPosition(kBannerAt);
  kit::Put(banner, BannerPicture(), "Interior", 20);
  manager._bannerObject = banner;

  // The door, deaf until the way is free.
  props::DoorOptions doorOptions;
  doorOptions.sound = Game::Speeches::Sound::OpenDoor_2;
  props::DoorProp door = props::MakeDoor(*s.props, kDoorFoot, doorOptions);
  manager._doorController = door.door;

  // The parrot, facing the family, its bowl waiting.
  props::ParrotOptions parrotOptions;
  parrotOptions.facesRight = true;
  parrotOptions.bowl = true;
  props::ParrotProp parrot = props::MakeParrot(*s.props, kParrotAt, kFloor, parrotOptions);
  manager._parrotController = parrot.controller;
  manager._parrotFood = parrot.seeds;

  // The bedside table and the bag of seeds in its drawer.
  props::BedsideTableOptions tableOptions;
  tableOptions.sound = Game::Speeches::Sound::Box;
  props::BedsideTableProp table = props::MakeBedsideTable(*s.props, kTableFoot, tableOptions);
  manager._bedsidetableController = table.drawerController;
  props::FoodOptions foodOptions;
  foodOptions.sortingOrder = props::kBedsideContentsOrder;
  props::FoodProp food = props::MakeFood(*table.contents, kFoodInDrawer, foodOptions);

  GameObject& target = GameObject::Create("FoodTarget", s.props);
  target.transform().position(kFoodTargetAt);
  target.SetActive(false);

  auto& drag = food.root->AddComponent<Game::SimpleDragController>();
  drag.IsActive = false;
  drag._movableObject = *food.root;
  drag._movableSpriteRenderer = *food.picture;
  drag._targetObject = target;
  drag._aimSprite = kit::AimMark();
  drag._distanceToSuccessDrop = kFoodDropDistance;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = false;
  drag._onDragSortingLayer = kDragLayer;
  drag._onDragOrderLayer = kDragOrder;
  drag._useSacleEffect = true;

  // The bag's tip rides in the drawer: while it is shut the hand taps the
  // drawer, once open it glides from the bag to Brumo.
  auto& foodHelper = food.root->AddComponent<Game::SimpleDragHelper>();
  foodHelper._characters = s.characters;
  GameObject& foodTip = kit::MakeTipHand(table.contents, kFoodInDrawer);
  foodTip.name("FoodTip");
  foodHelper._tipObject = foodTip;
  game.helper._foodHelper = foodHelper;
  {
    const Ref<kit::TipHandMotion> motion(foodTip.GetComponent<kit::TipHandMotion>());
    const Vec3 openContents = table.contents->position() + Vec3{-props::kBedsideDrawerSlide, 0, 0};
    const Vec3 glideTo = kFoodTargetAt - openContents;
    table.drawerController->Opened += [motion, glideTo] {
      if (motion) motion->dragTo = glideTo;
    };
    table.drawerController->Closed += [motion] {
      if (motion) motion->dragTo = std::nullopt;
    };
  }

  auto& doorHelper = door.door->gameObject().AddComponent<Game::SimpleTouchHelper>();
  doorHelper._characters = s.characters;
  GameObject& doorTip = kit::MakeTipHand(s.props, kDoorTipAt);
  doorTip.name("DoorTip");
  doorHelper._tipObject = doorTip;
  game.helper._doorHelper = doorHelper;

  kit::CloudBubble drawerCloud =
      kit::MakeCloudBubble(s.props, kCloudAt, props::BedsideTablePicture());
  drawerCloud.root->name("DrawerCloud");
  manager._cloudHintDrawer = drawerCloud.hint;
  kit::CloudBubble foodCloud = kit::MakeCloudBubble(s.props, kCloudAt, props::FoodPicture());
  foodCloud.root->name("FoodCloud");
  manager._cloudHintFood = foodCloud.hint;
}

}  // namespace content
