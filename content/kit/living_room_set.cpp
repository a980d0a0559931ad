#include "content/kit/living_room_set.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/kit/pictures.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit {
namespace {

using namespace platform;
namespace pal = palette;

// Pictures have 100 pixels per unit.
constexpr Color kWallpaperStripe = Color::Hex(0xF0DDB8);
constexpr float kStripeStep = 1.6f;
constexpr int kStripes = 15;
constexpr Vec3 kWainscotAt{0, kRoomFloorY + 0.55f, 0};
constexpr Vec3 kFloorAt{0, kRoomFloorY - 1.1f, 0};
constexpr Vec3 kWindowAt{-2.2f, 1.6f, 0};
constexpr Vec3 kRugAt{-0.6f, kRoomFloorY - 0.55f, 0};
constexpr Vec3 kDoorAt{-8.4f, kRoomFloorY + 1.75f, 0};
constexpr Vec3 kLampAt{7.9f, kRoomFloorY + 1.6f, 0};
// Armchair pieces relative to its foot point.
constexpr Vec3 kChairBack{0.1f, 1.55f, 0};
constexpr Vec3 kChairSeat{0.1f, 0.45f, 0};
constexpr Vec3 kChairArmL{-1.15f, 0.8f, 0};
constexpr Vec3 kChairArmR{1.3f, 0.8f, 0};
// The perch: a pole from the floor to the bar under the parrot.
constexpr float kPerchBarDrop = 0.75f;
// Parrot motion.
constexpr float kBreathPeriod = 2.4f;
constexpr float kBreathScale = 0.03f;
constexpr float kAttackLength = 0.6f;
constexpr float kAttackLunge = 0.35f;
constexpr float kAttackFlapDegrees = 35;
constexpr float kPeckLength = 0.8f;
constexpr float kPeckDegrees = 28;

SpriteRenderer& Put(const std::string& name, Transform& parent, SpritePtr sprite, Vec3 at,
                    const char* layer, int order = 0) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition(at);
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  return r;
}

Look Soft(Color fill, float outline = 6, float shadow = 10) {
  return {.fill = fill, .shine = 0.25f, .outline = outline, .shadow = shadow};
}

// The parrot's pose from its animator state: breathing when idle, a lunge
// with flapping wings when attacking, pecking while eating.
class ParrotPose : public Component {
 public:
  Ref<Animator> animator;
  Ref<Transform> body;
  Ref<Transform> wing;
  Ref<Transform> head;

  void Update() override {
    if (!animator || !body || !wing || !head) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    const float t = state.normalizedTime;
    float lunge = 0, flap = 0, peck = 0;
    if (state.IsName("Attack")) {
      const float s = std::sin(std::fmin(t, 1.0f) * 3.14159265f);
      lunge = kAttackLunge * s;
      flap = kAttackFlapDegrees * std::sin(t * 6 * 3.14159265f) * s;
    } else if (state.IsName("Eat")) {
      peck = kPeckDegrees * std::fmax(0.0f, std::sin(t * 2 * 3.14159265f));
    }
    const float breath =
        1 + kBreathScale * std::sin(Time::time() * 2 * 3.14159265f / kBreathPeriod);
    body->localPosition({-lunge, 0, 0});
    body->localScale({breath, breath, 1});
    wing->localEulerAngles({0, 0, flap});
    head->localEulerAngles({0, 0, peck});
  }
};

std::shared_ptr<const AnimatorController> ParrotAnimator() {
  auto c = std::make_shared<AnimatorController>("Parrot");
  c->AddTrigger(Game::ParrotController::ATTACK_TRIGGER);
  c->AddBool(Game::ParrotController::EAT_TRIGGER);
  c->AddState("Idle", kBreathPeriod, true);
  c->AddState("Attack", kAttackLength);
  c->AddState("Eat", kPeckLength, true);
  c->AddTransition("", "Attack").Trigger(Game::ParrotController::ATTACK_TRIGGER);
  c->AddTransition("Attack", "Idle").ExitTime(1);
  c->AddTransition("Idle", "Eat").If(Game::ParrotController::EAT_TRIGGER);
  c->AddTransition("Eat", "Idle").IfNot(Game::ParrotController::EAT_TRIGGER);
  return c;
}

// A tap on the parrot makes it attack.
class ParrotTap : public Component {
 public:
  void OnTouchDown() override {
    if (auto* parrot = gameObject().GetComponent<Game::ParrotController>()) parrot->Attack();
  }
};

Game::ParrotController& Parrot(Transform& parent) {
  GameObject& o = GameObject::Instantiate("Parrot", &parent, [](GameObject& p) {
    p.transform().localPosition(kParrotAt);
    Transform& pose = GameObject::Create("Body", &p.transform()).transform();
    Put("Tail", pose, RoundedBox(44, 110, 20, Soft(pal::kTeal, 5, 0)), {0.32f, -0.55f, 0},
        "Interactive", 0)
        .transform()
        .localEulerAngles({0, 0, 25});
    Put("Belly", pose, Oval(90, 120, Soft(pal::kRed, 5, 8)), {0, -0.1f, 0}, "Interactive", 1);
    auto& wing = Put("Wing", pose, Oval(50, 90, Soft(pal::kYellow, 5, 0)), {0.12f, -0.1f, 0},
                     "Interactive", 2);
    Transform& head = GameObject::Create("Head", &pose).transform();
    head.localPosition({-0.05f, 0.5f, 0});
    Put("Face", head, Disc(70, Soft(pal::kRed, 5, 0)), {0, 0, 0}, "Interactive", 3);
    Put("Beak", head, RegularPolygon(36, 3, Soft(pal::kYellow, 4, 0)), {-0.34f, -0.04f, 0},
        "Interactive", 4)
        .transform()
        .localEulerAngles({0, 0, 90});
    Put("Eye", head, Disc(22, {.fill = Color::White(), .shine = 0, .outline = 3, .shadow = 0}),
        {-0.1f, 0.08f, 0}, "Interactive", 5);
    Put("Pupil", head, Disc(10, {.fill = pal::kOutline, .shine = 0, .outline = 0, .shadow = 0}),
        {-0.12f, 0.08f, 0}, "Interactive", 6);

    auto& animator = p.AddComponent<Animator>(ParrotAnimator());
    p.AddComponent<Game::ParrotController>()._animator = &animator;
    auto& poser = p.AddComponent<ParrotPose>();
    poser.animator = &animator;
    poser.body = &pose;
    poser.wing = &wing.transform();
    poser.head = &head;
    p.AddComponent<BoxCollider2D>(kParrotTouchSize, Vec2{0, 0});
    p.AddComponent<ParrotTap>();
  });
  return *o.GetComponent<Game::ParrotController>();
}

}  // namespace

LivingRoomSet BuildLivingRoomSet(Scene& scene) {
  LivingRoomSet set;
  Transform& room = GameObject::Create("Living Room", scene).transform();
  set.root = &room;

  for (int i = 0; i < kStripes; ++i) {
    Put("Stripe", room,
        RoundedBox(60, 900, 0, {.fill = kWallpaperStripe, .shine = 0, .outline = 0, .shadow = 0}),
        {(i - kStripes / 2) * kStripeStep, 1.5f, 0}, "Bg", 0);
  }
  Put("Wainscot", room,
      RoundedBox(2300, 110, 0, {.fill = pal::kWoodLight, .shine = 0.2f, .outline = 6, .shadow = 0}),
      kWainscotAt, "Bg", 1);
  Put("Floor", room,
      RoundedBox(2300, 230, 0, {.fill = pal::kWoodDark, .shine = 0.15f, .outline = 6, .shadow = 0}),
      kFloorAt, "Bg", 2);
  // Window: frame, sky, sun and a hill.
  Put("Window", room, RoundedBox(300, 260, 30, Soft(pal::kWoodLight, 8)), kWindowAt, "Interior", 0);
  Put("Sky", room,
      RoundedBox(250, 210, 22, {.fill = pal::kSky, .shine = 0.35f, .outline = 4, .shadow = 0}),
      kWindowAt, "Interior", 1);
  Put("Hill", room, Oval(230, 90, {.fill = pal::kGrass, .shine = 0.2f, .outline = 0, .shadow = 0}),
      kWindowAt + Vec3{0.1f, -0.72f, 0}, "Interior", 2);
  Put("Sun", room, Disc(60, Soft(pal::kYellow, 4, 0)), kWindowAt + Vec3{0.65f, 0.5f, 0}, "Interior",
      3);
  Put("Mullion", room,
      RoundedBox(16, 220, 6, {.fill = pal::kWoodLight, .shine = 0, .outline = 3, .shadow = 0}),
      kWindowAt, "Interior", 4);
  // The door the children come through (at the left edge).
  Put("Door", room, RoundedBox(190, 350, 40, Soft(pal::kWoodLight, 8)), kDoorAt, "Interior", 0);
  Put("Knob", room, Disc(30, Soft(pal::kYellow, 4, 0)), kDoorAt + Vec3{0.6f, -0.2f, 0}, "Interior",
      1);
  // The photo of Mother's toy: a little ballerina.
  auto& frame = Put("Photo", room, RoundedBox(170, 200, 24, Soft(pal::kWoodDark, 8)), kPhotoAt,
                    "Interior", 0);
  set.photo = &frame.transform();
  Transform& photo = frame.transform();
  Put("Picture", photo,
      RoundedBox(130, 160, 16, {.fill = pal::kCream, .shine = 0.3f, .outline = 3, .shadow = 0}),
      {0, 0, 0}, "Interior", 1);
  Put("Tutu", photo, Star(90, 9, Soft(pal::kRed, 3, 0)), {0, -0.2f, 0}, "Interior", 2);
  Put("Dancer", photo, Oval(34, 60, Soft(pal::kCream, 3, 0)), {0, 0.15f, 0}, "Interior", 3);
  Put("DancerHead", photo, Disc(34, Soft(pal::kCream, 3, 0)), {0, 0.5f, 0}, "Interior", 4);
  Put("Bun", photo, Disc(18, Soft(pal::kWoodDark, 2, 0)), {0, 0.68f, 0}, "Interior", 5);
  // Rug and lamp.
  Put("Rug", room, Oval(700, 90, Soft(pal::kYellow, 6, 0)), kRugAt, "Interior", 0);
  Put("LampPole", room, RoundedBox(16, 300, 6, Soft(pal::kWoodDark, 3, 0)), kLampAt, "Interior", 0);
  Put("LampShade", room, RoundedBox(120, 80, 24, Soft(pal::kTeal, 6)), kLampAt + Vec3{0, 1.6f, 0},
      "Interior", 1);
  // The armchair: its back behind whoever sits, its arms in front.
  Transform& chair = GameObject::Create("Armchair", &room).transform();
  chair.localPosition(kArmchairAt);
  set.armchair = &chair;
  Put("Back", chair, RoundedBox(240, 230, 60, Soft(pal::kTeal, 8)), kChairBack, "Interior", 2);
  Put("Seat", chair, RoundedBox(250, 80, 30, Soft(pal::kTeal, 8)), kChairSeat, "Interior", 3);
  Put("ArmL", chair, RoundedBox(60, 150, 28, Soft(pal::kTeal, 8)), kChairArmL, "Foreground", 0);
  Put("ArmR", chair, RoundedBox(60, 150, 28, Soft(pal::kTeal, 8)), kChairArmR, "Interior", 4);
  // The perch.
  const float poleTop = kParrotAt.y - kPerchBarDrop;
  const float poleHeight = poleTop - kRoomFloorY;
  Put("PerchPole", room,
      RoundedBox(18, static_cast<int>(poleHeight * 100), 8, Soft(pal::kWoodDark, 4, 0)),
      {kParrotAt.x, kRoomFloorY + poleHeight / 2, 0}, "Interior", 0);
  Put("PerchBar", room, RoundedBox(150, 20, 10, Soft(pal::kWoodDark, 4, 0)),
      {kParrotAt.x, poleTop, 0}, "Interior", 1);
  Put("PerchFoot", room, Oval(110, 30, Soft(pal::kWoodDark, 4, 0)), {kParrotAt.x, kRoomFloorY, 0},
      "Interior", 1);
  set.parrot = &Parrot(room);
  return set;
}

}  // namespace content::kit
