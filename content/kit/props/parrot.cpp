/*
 * Builds a parrot on a perch, with an optional seed bowl, and animates it by arithmetic instead of
 * stored clips. The animator only keeps track of the state and its progress; each frame ParrotPose
 * reads them and sets the body, wing and head. A tap goes to the controller's Attack, and the
 * controller is handed the same animator that the pose reads. Perch and bowl are attached to the
 * caller's parent and not to the parrot's root, so moving the root leaves them behind.
 */
#include "content/kit/props/parrot.h"

#include <cmath>
#include <memory>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "platform/loop/time.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

// Parrot motion.
constexpr float kBreathPeriod = 2.4f;
constexpr float kBreathScale = 0.03f;
constexpr float kAttackLength = 0.6f;
constexpr float kAttackLunge = 0.35f;
constexpr float kAttackFlapDegrees = 35;
constexpr float kPeckLength = 0.8f;
constexpr float kPeckDegrees = 28;
// The bowl at the end of the bar, in front of the beak.
constexpr float kBowlWidth = 0.62f;
constexpr float kBowlHeight = 0.3f;
constexpr float kBowlAlong = 0.5f;  // from the pole along the bar
constexpr Color kBowlBlue = Color::Hex(0x5B9BD5);
constexpr Color kSeed = Color::Hex(0xE9B44C);
constexpr float kSeedsHeight = 0.24f;
constexpr int kSeeds = 7;

SpriteRenderer& PutSprite(const char* name, Transform& parent, SpritePtr sprite, Vec3 at,
                          const char* layer, int order) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition(at);
  return Put(o, std::move(sprite), layer, order);
}

Look Soft(Color fill, float outline, float shadow) {
  return {.fill = fill, .shine = 0.25f, .outline = outline, .shadow = shadow};
}

// The parrot's pose from its animator state.
class ParrotPose : public Component {
 public:
  Ref<Animator> animator;
  Ref<Transform> body;
  Ref<Transform> wing;
  Ref<Transform> head;

  void Update() override {
    // All four references are needed, so the pose is left untouched until each one is set.
    if (!animator || !body || !wing || !head) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    const float t = state.normalizedTime;
    float lunge = 0, flap = 0, peck = 0;
    if (state.IsName("Attack")) {
      // One smooth swell from 0 up to 1 and back over the attack. Progress is capped at 1 so that
      // the sine cannot turn negative and throw the body backwards.
      const float s = std::sin(std::fmin(t, 1.0f) * kPi);
      lunge = kAttackLunge * s;
      // Three full wing beats, scaled by the same swell so that they start and end at rest. At a
      // quarter of the way the beat is at -1 and the swell at 0.71, giving about -25 degrees.
      flap = kAttackFlapDegrees * std::sin(t * 6 * kPi) * s;
    } else if (state.IsName("Eat")) {
      // The negative half of the sine is cut off: the head dips and returns in the first 0.4
      // seconds, then rests for 0.4. Progress that runs past 1 in this looping state needs no
      // wrapping, as the sine repeats.
      peck = kPeckDegrees * std::fmax(0.0f, std::sin(t * 2 * kPi));
    }
    // Breathing follows the clock and not the state's progress, so it runs on without a jump when
    // the state changes. The scale swings between 0.97 and 1.03.
    const float breath = 1 + kBreathScale * std::sin(Time::time() * 2 * kPi / kBreathPeriod);
    // Position, scale and angles are overwritten every frame, so an offset given to Body elsewhere
    // would be lost. Negative x is the side the beak is on.
    body->localPosition({-lunge, 0, 0});
    body->localScale({breath, breath, 1});
    wing->localEulerAngles({0, 0, flap});
    head->localEulerAngles({0, 0, peck});
  }
};

std::shared_ptr<const AnimatorController> ParrotAnimator() {
  auto c = std::make_shared<AnimatorController>("Parrot");
  c->AddTrigger(Game::ParrotController::ATTACK_TRIGGER);
  // Registered as a bool in spite of its name: eating goes on looping while it is set and ends
  // when it is cleared. An attack returns to Idle, from where a bool that is still set leads back
  // to Eat.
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
  // Does nothing if the object has no ParrotController.
  void OnTouchDown() override {
    if (auto* parrot = gameObject().GetComponent<Game::ParrotController>()) parrot->Attack();
  }
};

SpritePtr BowlPicture() {
  const float w = kBowlWidth, h = kBowlHeight;
  return Painted("Props/ParrotBowl/" + std::to_string(static_cast<int>(w * 100)) + "x" +
                     std::to_string(static_cast<int>(h * 100)),
                 w, h, {w / 2, 0}, [=](Pen& d) {
                   // A trapezoid with the full width at the rim and 0.6 of it at the base, about
                   // 0.37 of 0.62. The pivot is at the bottom so the bowl can be stood on the bar.
                   const Shape bowl = d.Poly({{0, h}, {w, h}, {w * 0.8f, 0}, {w * 0.2f, 0}});
                   Shade(d, bowl);
                   d.Part(bowl, kBowlBlue, 0.3f, 6);
                   d.Part(d.Ellipse(w / 2, h, w / 2, 0.06f), Darker(kBowlBlue, 0.35f), 0, 4);
                 });
}

SpritePtr SeedsPicture() {
  const float w = kBowlWidth * 0.9f, h = kSeedsHeight;
  // The canvas is twice the heap's height with the pivot halfway up, so the object's position is
  // the middle of the heap. Its lower half goes down behind the bowl.
  return Painted("Props/ParrotSeeds/" + std::to_string(kSeeds) + "_" +
                     std::to_string(static_cast<int>(w * 100)) + "x" +
                     std::to_string(static_cast<int>(h * 100)),
                 w, 2 * h, {w / 2, h}, [=](Pen& d) {
                   // A heap rising over the rim, with seeds on it.
                   d.Part(d.Ellipse(w / 2, h, w / 2, h), Darker(kSeed, 0.15f), 0.25f, 5);
                   for (int i = 0; i < kSeeds; ++i) {
                     // Runs from 0 to 1 across the seeds; dividing by one less than the count
                     // means there must be at least two.
                     const float t = static_cast<float>(i) / (kSeeds - 1);
                     const float x = w * (0.2f + 0.6f * t);
                     // A parabola that follows the top of the heap: 1.35 heights at the ends and
                     // 1.75 in the middle. Odd seeds sit 0.04 lower to break up the row, so the
                     // middle one, number 3, is at 0.42 - 0.04 = 0.38.
                     const float y = h * (1.35f + 0.4f * (1 - 4 * (t - 0.5f) * (t - 0.5f))) -
                                     0.04f * static_cast<float>(i % 2);
                     d.Part(d.Ellipse(x, y, 0.06f, 0.04f), kSeed, 0.4f, 2);
                   }
                 });
}

}  // namespace

ParrotProp MakeParrot(Transform& parent, Vec3 at, float floorY, const ParrotOptions& options) {
  ParrotProp p;
  // The perch.
  const float poleTop = at.y - kPerchBarDrop;
  // Must come out positive, so the parrot has to be placed more than kPerchBarDrop above the
  // floor. The pole is sized at 100 pixels to the unit and centred halfway between floor and bar.
  const float poleHeight = poleTop - floorY;
  PutSprite("PerchPole", parent,
            RoundedBox(18, static_cast<int>(poleHeight * 100), 8, Soft(pal::kWoodDark, 4, 0)),
            {at.x, floorY + poleHeight / 2, 0}, "Interior", 0);
  PutSprite("PerchBar", parent, RoundedBox(150, 20, 10, Soft(pal::kWoodDark, 4, 0)),
            {at.x, poleTop, 0}, "Interior", 1);
  PutSprite("PerchFoot", parent, Oval(110, 30, Soft(pal::kWoodDark, 4, 0)), {at.x, floorY, 0},
            "Interior", 1);
  if (options.bowl) {
    // The bowl is outside the mirrored root, so the side of the beak has to be worked out here by
    // hand.
    const float side = options.facesRight ? 1.0f : -1.0f;
    GameObject& bowl = GameObject::Create("Bowl", &parent);
    bowl.transform().localPosition({at.x + side * kBowlAlong, poleTop + 0.08f, 0});
    Put(bowl, BowlPicture(), "Interior", 3);
    GameObject& seeds = GameObject::Create("Seeds", &bowl.transform());
    seeds.transform().localPosition({0, kBowlHeight - 0.06f, 0});
    // Sorted one below the bowl, so the bowl's front hides the foot of the heap. The seeds start
    // inactive and are the caller's to show.
    Put(seeds, SeedsPicture(), "Interior", 2);
    seeds.SetActive(false);
    p.bowl = &bowl;
    p.seeds = &seeds;
  }

  GameObject& o = GameObject::Instantiate(options.name, &parent, [&](GameObject& root) {
    root.transform().localPosition(at);
    // The parrot is drawn facing left. Mirroring the root turns its parts and also the lunge, flap
    // and peck, so ParrotPose needs no notion of direction.
    if (options.facesRight) root.transform().localScale({-1, 1, 1});
    // The moving parts hang on this inner node, so a lunge or a breath shifts the picture while
    // the root and its collider stay still.
    Transform& pose = GameObject::Create("Body", &root.transform()).transform();
    PutSprite("Tail", pose, RoundedBox(44, 110, 20, Soft(pal::kTeal, 5, 0)), {0.32f, -0.55f, 0},
              "Interactive", 0)
        .transform()
        .localEulerAngles({0, 0, 25});
    PutSprite("Belly", pose, Oval(90, 120, Soft(pal::kRed, 5, 8)), {0, -0.1f, 0}, "Interactive", 1);
    auto& wing = PutSprite("Wing", pose, Oval(50, 90, Soft(pal::kYellow, 5, 0)), {0.12f, -0.1f, 0},
                           "Interactive", 2);
    // An empty node at the neck: the face, beak and eye all turn around it together when the
    // parrot pecks.
    Transform& head = GameObject::Create("Head", &pose).transform();
    head.localPosition({-0.05f, 0.5f, 0});
    PutSprite("Face", head, Disc(70, Soft(pal::kRed, 5, 0)), {0, 0, 0}, "Interactive", 3);
    PutSprite("Beak", head, RegularPolygon(36, 3, Soft(pal::kYellow, 4, 0)), {-0.34f, -0.04f, 0},
              "Interactive", 4)
        .transform()
        .localEulerAngles({0, 0, 90});
    PutSprite("Eye", head,
              Disc(22, {.fill = Color::White(), .shine = 0, .outline = 3, .shadow = 0}),
              {-0.1f, 0.08f, 0}, "Interactive", 5);
    PutSprite("Pupil", head,
              Disc(10, {.fill = pal::kOutline, .shine = 0, .outline = 0, .shadow = 0}),
              {-0.12f, 0.08f, 0}, "Interactive", 6);

    auto& animator = root.AddComponent<Animator>(ParrotAnimator());
    root.AddComponent<Game::ParrotController>()._animator = &animator;
    auto& poser = root.AddComponent<ParrotPose>();
    poser.animator = &animator;
    poser.body = &pose;
    poser.wing = &wing.transform();
    poser.head = &head;
    p.collider = &root.AddComponent<BoxCollider2D>(kParrotTouchSize, Vec2{0, 0});
    if (options.tapToCry) root.AddComponent<ParrotTap>();
  });
  p.root = &o;
  p.controller = o.GetComponent<Game::ParrotController>();
  return p;
}

}  // namespace content::kit::props
