// Game 12, the spider's web: a back room in the dark. A lamp hangs on the
// left wall with its switch below it, in sight over the dark; a broom leans
// on the wall between Dadedu and Brumo; on the right a spider's web is spun
// across the doorway, and a little spider walks about on it. The child
// switches the lamp on, brings the broom to Brumo, who sweeps the web away,
// and opens the door.
//
//   Props
//     Lamp                the kit's wall lamp; Light: `_lampLight` (the
//                         glow, the lit shade and the switch turned on)
//     LampSwitch          MouseEventHandler (a touch runs Tutorial_Afraid),
//                         SimpleTouchHelper `_lamppSwitcherHelper`; still
//                         until the intro
//     Broom               SimpleDragController, SimpleDragHelper `_dustHelper`;
//                         still until Brumo's answer
//     BroomPlace          at Brumo's hands, where the broom lands
//     Door                the kit's door; Leaf: OpenThingByTouch,
//                         SimpleTouchHelper `_doorHelper`; its touch runs
//                         Tutorial_Joy; deaf until the way is clear
//     Web                 `_spiderweb`, with the spider's points
//     WebSpider           `_spider`: Animator, SpiderPose, SpiderController
//     Banner              bunting over the family (`_bannerObject`)
//     Darkness            `_darkness`: the dark over the whole room
//   Clouds/SwitchCloud, BroomCloud   over the family, Brumo the thinker
//   Tips/...              the hands of the three helper items
//
// Decisions: the broom lands at Brumo's hands (a drop within 1.6 counts)
// and is deaf once there; the spider walks five spots on the web, the last
// of them never (the spider's own rule). The switch's and the door's
// touches (or their helpers acting) are the two scene-bound steps; each
// does nothing while its collider is off, so an early or a second touch
// changes nothing. The manager makes the
// switch touchable at the intro, with its bubble. Only the broom's drag is
// play, so an idle child is carried through by the three helpers after
// their tips. Layers: the room's things on Interior and Default, the web on
// Default in front of the door; the darkness on Foreground 50, with the
// switch above it (Foreground 60), so it stays in sight in the dark, under
// the bubbles (Foreground 100) and the tip hands (foreground); the broom on
// Interactive, Foreground while dragged.
#include "content/scenes/game12.h"

#include <cmath>
#include <string>

#include "content/kit/aim_mark.h"
#include "content/kit/cloud_bubble.h"
#include "content/kit/minigame_scene.h"
#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "content/kit/props/broom.h"
#include "content/kit/props/door.h"
#include "content/kit/props/garland.h"
#include "content/kit/props/spider_web.h"
#include "content/kit/props/wall_lamp.h"
#include "content/kit/tip_hand.h"
#include "game/characters/sounds.h"
#include "game/minigames/games/game12/game12_helper.h"
#include "game/minigames/games/game12/game12_manager.h"
#include "game/minigames/games/game12/spider_controller.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

namespace content {
namespace {

using namespace platform;
namespace props = kit::props;
using Game::Game12::Game12Helper;
using Game::Game12::Game12Manager;
using Game::Game12::SpiderController;

constexpr float kFloorY = kit::kMinigameFloorY;

// A back room: soft lilac walls, dark until the lamp is on.
constexpr Color kWall = Color::Hex(0xE6DDF0);
constexpr Color kStripe = Color::Hex(0xD9CCE8);

// The family in the middle, both looking right, towards the web.
constexpr Vec3 kDadeduAt{-3.5f, kFloorY, 0};
constexpr Vec3 kBrumoAt{1.5f, kFloorY, 0};

// The lamp high on the left wall, its switch at a child's reach under it.
constexpr Vec3 kLampAt{-5.5f, 1.2f, 0};
constexpr Vec3 kSwitchAt{-5.5f, -0.7f, 0};
constexpr const char* kSwitchLayer = "Foreground";
constexpr int kSwitchOrder = 60;

// The dark over the room: the camera's view and a margin, a deep night blue.
constexpr float kDarkWidth = 24;
constexpr float kDarkHeight = 14;
constexpr Color kDark = Color::Hex(0x10142A);
constexpr float kDarkAlpha = 0.8f;
constexpr const char* kDarkLayer = "Foreground";
constexpr int kDarkOrder = 50;
// A soft light round the switch, so it is found in the dark.
constexpr float kSwitchHalo = 1.0f;
constexpr float kSwitchHaloAlpha = 0.45f;

// The broom leans on the wall between Dadedu and Brumo, bristles on the floor.
constexpr Vec3 kBroomFoot{-1.5f, kFloorY + 0.55f, 0};
constexpr float kBroomLean = 8;
// It lands in Brumo's hands; a drop within kBroomDropDistance counts.
constexpr Vec3 kBroomPlaceAt{kBrumoAt.x + 0.5f, kFloorY + 1.35f, 0};
constexpr float kBroomPlaceTurn = 0;
constexpr float kBroomDropDistance = 1.6f;
constexpr int kBroomDragOrder = 30;

// The door at the right, the web across its doorway.
constexpr Vec3 kDoorFoot{4.7f, kFloorY, 0};
constexpr Vec3 kWebAt{kDoorFoot.x, kFloorY + 2.35f, 0};
constexpr Vec3 kDoorTipAt{kDoorFoot.x + 0.6f, kFloorY + 1.4f, 0};

// The bubbles over the family; Brumo, the thinker, to their lower right.
constexpr Vec3 kCloudAt{-0.4f, 2.3f, 0};
// Sloping, the thin broom fills less of the cloud than its fitting assumes.
constexpr float kBroomCloudTurn = 50;
constexpr float kBroomCloudGrow = 1.2f;

// The bunting across the top of the wall, over the family.
constexpr Vec3 kBannerAt{-2.2f, 3.9f, 0};
constexpr float kBannerWidth = 7.5f;
constexpr int kBannerOrder = 20;

SpritePtr DarknessPicture() {
  return kit::Painted(
      "Props/Darkness_" + std::to_string(static_cast<int>(kDarkWidth)) + "_" +
          std::to_string(static_cast<int>(kDarkHeight)),
      kDarkWidth, kDarkHeight, {kDarkWidth / 2, kDarkHeight / 2},
      [](kit::Pen& d) { d.Flat(d.Box(0, 0, kDarkWidth, kDarkHeight, 0), kDark); }, 4, 0);
}

SpritePtr HaloPicture() {
  const float r = kSwitchHalo;
  return kit::Painted(
      "Props/SwitchHalo_" + std::to_string(static_cast<int>(r * 100)), 2 * r, 2 * r, {r, r},
      [r](kit::Pen& d) {
        const Color warm = Color::Hex(0xFFF1C2);
        d.Flat(d.Circle(r, r, r),
               Paint::Radial(d.At(r, r), d.Len(r), warm.WithAlpha(kSwitchHaloAlpha),
                             warm.WithAlpha(0)));
      },
      25, 0);
}

}  // namespace

void BuildGame12(Scene& scene) {
  kit::MinigameSetup setup;
  setup.room = {.wall = kWall, .stripe = kStripe, .floor = kit::palette::kWoodLight};
  setup.brumoAt = kBrumoAt;
  setup.dadeduAt = kDadeduAt;
  kit::MinigameScene s = kit::BuildMinigameScene(scene, setup);
  auto [manager, helper] = kit::AddGame<Game12Manager, Game12Helper>(s);
  auto characters = Ref<Game::Characters::BrumoCharactersManager>(s.characters);
  Transform& tips = GameObject::Create("Tips", scene).transform();
  Transform& clouds = GameObject::Create("Clouds", scene).transform();

  // The banner.
  props::GarlandOptions bannerOptions;
  bannerOptions.name = "Banner";
  bannerOptions.width = kBannerWidth;
  bannerOptions.order = kBannerOrder;
  manager._bannerObject = Ref<GameObject>(props::MakeGarland(*s.props, kBannerAt, bannerOptions));

  // The lamp and its switch.
  props::WallLampOptions lampOptions;
  lampOptions.switchLayer = kSwitchLayer;
  lampOptions.switchOrder = kSwitchOrder;
  props::WallLampProp lamp = props::MakeWallLamp(*s.props, kLampAt, kSwitchAt, lampOptions);
  manager._lampLight = Ref<Transform>(lamp.light->transform());
  auto& lampSwitch = lamp.lightSwitch->AddComponent<Game::MouseEventHandler>();
  lampSwitch.MouseDown += Bind<void()>(&manager, &Game12Manager::Tutorial_Afraid);
  auto& switchHelper = lamp.lightSwitch->AddComponent<Game::SimpleTouchHelper>();
  switchHelper._mouseHandler = Ref<Game::MouseEventHandler>(&lampSwitch);
  switchHelper._characters = characters;
  GameObject& switchTip = kit::MakeTipHand(&tips, kSwitchAt + Vec3{0.1f, -0.15f, 0});
  switchTip.name("SwitchTip");
  switchHelper._tipObject = Ref<GameObject>(switchTip);
  helper._lamppSwitcherHelper = Ref<Game::SimpleTouchHelper>(&switchHelper);

  // The dark, and the halo that keeps the switch in sight in it; both go
  // with the dark.
  GameObject& darkness = GameObject::Create("Darkness", s.props);
  auto& dark = kit::Put(darkness, DarknessPicture(), kDarkLayer, kDarkOrder);
  dark.color(dark.color().WithAlpha(kDarkAlpha));
  manager._darkness = Ref<SpriteRenderer>(&dark);
  GameObject& halo = GameObject::Create("SwitchHalo", &darkness.transform());
  halo.transform().position(kSwitchAt);
  kit::Put(halo, HaloPicture(), kDarkLayer, kDarkOrder + 1);

  // The door, deaf until the way is clear; its touch is the joy.
  props::DoorOptions doorOptions;
  doorOptions.sound = Game::Speeches::Sound::OpenDoor_2;
  props::DoorProp door = props::MakeDoor(*s.props, kDoorFoot, doorOptions);
  door.door->MouseDown += Bind<void()>(&manager, &Game12Manager::Tutorial_Joy);
  auto& doorHelper = door.door->gameObject().AddComponent<Game::SimpleTouchHelper>();
  doorHelper._mouseHandler = Ref<Game::MouseEventHandler>(door.door);
  doorHelper._characters = characters;
  GameObject& doorTip = kit::MakeTipHand(&tips, kDoorTipAt);
  doorTip.name("DoorTip");
  doorHelper._tipObject = Ref<GameObject>(doorTip);
  helper._doorHelper = Ref<Game::SimpleTouchHelper>(&doorHelper);

  // The web across the doorway and its spider.
  props::SpiderWebProp web = props::MakeSpiderWeb(*s.props, kWebAt);
  manager._spiderweb = Ref<SpriteRenderer>(web.webPicture);
  manager._spider = Ref<Transform>(web.spider->transform());
  auto& spider = web.spider->AddComponent<SpiderController>();
  spider._animator = Ref<Animator>(web.animator);
  for (Transform* point : web.points) spider._webPoints.push_back(Ref<Transform>(point));

  // The broom and its place at Brumo's hands.
  GameObject& place = GameObject::Create("BroomPlace", s.props);
  place.transform().position(kBroomPlaceAt);
  place.transform().localEulerAngles({0, 0, kBroomPlaceTurn});
  place.SetActive(false);
  const Vec3 grip = props::BroomGripStandingAt(kBroomFoot, kBroomLean);
  props::BroomProp broom = props::MakeBroom(*s.props, grip, props::BroomTurnStanding(kBroomLean));
  auto& drag = broom.root->AddComponent<Game::SimpleDragController>();
  drag.IsActive = false;
  drag._targetObject = Ref<GameObject>(place);
  drag._movableSpriteRenderer = Ref<SpriteRenderer>(broom.picture);
  drag._distanceToSuccessDrop = kBroomDropDistance;
  drag._aimSprite = kit::AimMark();
  drag._useSacleEffect = true;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = "Foreground";
  drag._onDragOrderLayer = kBroomDragOrder;
  // Once in Brumo's hand it takes no more touches.
  drag.ToTargetMoved += [dragRef = Ref<Game::SimpleDragController>(&drag)] {
    if (dragRef) dragRef->SetColliderActive(false);
  };
  auto& broomHelper = broom.root->AddComponent<Game::SimpleDragHelper>();
  broomHelper._characters = characters;
  broomHelper._joyOnDrop = true;
  const Vec3 broomMiddle = (kBroomFoot + grip) * 0.5f;
  GameObject& broomTip = kit::MakeTipHand(&tips, broomMiddle);
  broomTip.name("BroomTip");
  broomTip.GetComponent<kit::TipHandMotion>()->dragTo = kBroomPlaceAt;
  broomHelper._tipObject = Ref<GameObject>(broomTip);
  helper._dustHelper = Ref<Game::SimpleDragHelper>(&broomHelper);

  // The bubbles.
  kit::CloudBubble switchCloud =
      kit::MakeCloudBubble(&clouds, kCloudAt, props::LightSwitchPicture(false), true);
  switchCloud.root->name("SwitchCloud");
  manager._cloudHintSwitch = Ref<Game::CloudHint>(switchCloud.hint);
  kit::CloudBubble broomCloud =
      kit::MakeCloudBubble(&clouds, kCloudAt, props::BroomPicture(), true);
  broomCloud.root->name("BroomCloud");
  // The broom lies along its picture's x from the grip: turned to slope up
  // in the cloud, and centred on its picture's middle.
  broomCloud.content->localEulerAngles({0, 0, kBroomCloudTurn});
  if (auto* r = broomCloud.content->gameObject().GetComponent<SpriteRenderer>(); r && r->sprite()) {
    const Vec3 centre = r->sprite()->bounds().center;
    const Vec3 scale = broomCloud.content->localScale() * kBroomCloudGrow;
    broomCloud.content->localScale(scale);
    const float a = kBroomCloudTurn * kPi / 180;
    const Vec2 c{centre.x * scale.x, centre.y * scale.y};
    const Vec3 turned{c.x * std::cos(a) - c.y * std::sin(a), c.x * std::sin(a) + c.y * std::cos(a),
                      0};
    broomCloud.content->localPosition(broomCloud.content->localPosition() - turned);
  }
  manager._cloudHintBrush = Ref<Game::CloudHint>(broomCloud.hint);
}

}  // namespace content
