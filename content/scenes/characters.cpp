/*
 * Builds a scene in which the family plays a short scripted round over and over. BuildCharacters
 * creates the camera, floor, butterfly, ball and four characters, then gives the showcase
 * references to them. The script is a chain of delayed calls: each step starts a movement or a
 * line, gets its length in seconds and schedules the next step after it. The ball is passed along
 * the whole chain, and its current position, not a fixed one, tells the characters where to walk.
 */
#include "content/scenes/characters.h"

#include <cmath>
#include <functional>
#include <vector>

#include "content/kit/family.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "game/characters/brumo_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_character_model.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/grandmother_speech.h"
#include "game/characters/mother_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_manager.h"

namespace content {
namespace {

using namespace platform;
using Game::Characters::BrumoCharacterModel;
using Game::Characters::BrumoFamilyCharacterModel;
using Game::Characters::DadeduCharacterModel;
using Game::Helpers::QDOVirtual;
namespace pal = kit::palette;
namespace speech = Game::Speeches;

constexpr float kFloorY = -3;
constexpr Vec3 kBrumoAt{-5.5f, kFloorY, 0};
constexpr Vec3 kDadeduAt{-1.5f, kFloorY, 0};
constexpr Vec3 kMotherAt{2.5f, kFloorY, 0};
constexpr Vec3 kGrandmotherAt{6.2f, kFloorY, 0};
constexpr Vec3 kBallAt{-3.2f, kFloorY + 0.4f, 0};
constexpr float kRoomScale = 10;
// The butterfly the eyes follow: a slow figure of eight above the family.
constexpr Vec3 kButterflyCentre{0, 2.2f, 0};
constexpr Vec2 kButterflyReach{6.5f, 1.2f};
constexpr float kButterflyPeriod = 9;
// The script: pauses between the steps of one round, and the round's length.
constexpr float kFirstStep = 1.0f;
constexpr float kPause = 0.6f;
// Counted from the start of a round, not from its last step, so longer speeches or walks must
// still fit or the next round begins on top of them.
constexpr float kRound = 26;
// A dropped ball waits for the hand to open, then falls to the floor.
constexpr float kDropFall = 0.4f;
constexpr float kFallSeconds = 0.5f;
// Grandmother's pouf.
constexpr Vec3 kPoufAt{0.1f, 0.12f, 0};

class Butterfly : public Component {
 public:
  void Update() override {
    // One period takes t through a full turn while the height swings twice, which draws the eight.
    // After 1.125 of the 9 seconds t is a quarter of pi, so x is about 4.6 and y is at its peak,
    // 2.2 + 1.2 = 3.4.
    const float t = Time::time() * 2 * 3.14159265f / kButterflyPeriod;
    transform().position(kButterflyCentre + Vec3{kButterflyReach.x * std::sin(t),
                                                 kButterflyReach.y * std::sin(2 * t), 0});
  }
};

// Plays the round again and again through killable delayed calls; the
// scene's end kills whatever step is pending.
class CharactersShowcase : public Component {
 public:
  Ref<BrumoCharacterModel> brumo;
  Ref<DadeduCharacterModel> dadedu;
  Ref<BrumoFamilyCharacterModel> mother;
  Ref<BrumoFamilyCharacterModel> grandmother;
  Ref<Transform> butterfly;
  Ref<GameObject> ball;

  void Start() override {
    // Grandmother sits from the start, before the first round; her line later is spoken with
    // TalkSit, so she needn't get up.
    if (grandmother) grandmother->IdleSit();
    Then(kFirstStep, [this] { Round(); });
  }
  // KillAll names no owner, so it is not limited to the calls this showcase made.
  void OnDestroy() override { QDOVirtual::KillAll(); }

 private:
  // Runs `step` after `seconds` (unscaled), only while this showcase lives.
  void Then(float seconds, std::function<void()> step) {
    // The steps capture a bare this, so the check of self before each call is what keeps them from
    // running on a destroyed showcase.
    Ref<CharactersShowcase> self(this);
    QDOVirtual::DelayedCall(seconds, [self, step = std::move(step)] {
      if (self) step();
    });
  }
  // A sound that reports no length still holds the script for 0.1 + 0.6 = 0.7 seconds; one of 2
  // seconds holds it for 2.6.
  static float Wait(float seconds) { return std::max(seconds, 0.1f) + kPause; }

  void Round() {
    // The next round is booked before the check below, so a missing actor costs a round but does
    // not stop the loop. The later steps do not repeat that check.
    Then(kRound, [this] { Round(); });
    if (!brumo || !dadedu || !mother || !grandmother || !ball) return;
    // Brumo walks to the ball and speaks while looking at the butterfly.
    float t = brumo->Move(OnFloor(ball->transform().position().x - 0.6f));
    Then(t, [this] {
      brumo->Talk(speech::BrumoSpeech::WellDone, false, butterfly);
      // The length of the line is asked for 0.2 seconds after Talk, and the wait is counted from
      // that moment.
      Then(0.2f, [this] {
        const float talk = brumo->PlayingSoundDuration();
        Then(Wait(talk), [this] { TakeBall(); });
      });
    });
  }

  void TakeBall() {
    // Brumo has stopped 0.6 to the left of the ball and passes false to face it; Dadedu, coming to
    // its right side, passes true.
    brumo->SetFaceDirection(false);
    const float wait = brumo->TakeObject(ball, brumo->HandLeftBone());
    // TakeObject returns how long the grab takes. Carrying must not begin until the ball is in the
    // hand.
    Then(wait + kPause, [this] {
      brumo->Carry();
      const float walk = brumo->Move(kBrumoAt);
      Then(walk, [this] {
        brumo->StopCarry();
        brumo->DropObject(ball);
        // Both timers start at the drop. The fall begins at 0.4 and lasts 0.5 seconds, so the ball
        // lies still at 0.9, before Dadedu sets off at 1.2 and reads its position.
        Then(kDropFall, [this] { BallFalls(); });
        Then(1.2f, [this] { DadeduTurn(); });
      });
    });
  }

  void DadeduTurn() {
    // Dadedu runs over, picks the ball up, cheers and brings it back.
    const float run = dadedu->Move(OnFloor(ball->transform().position().x + 0.5f), true, true);
    Then(run, [this] {
      dadedu->SetFaceDirection(true);
      const float wait = dadedu->TakeObject(ball);
      Then(wait + kPause, [this] {
        dadedu->Hooray();
        Then(Wait(dadedu->PlayingSoundDuration()), [this] {
          // The target is built from kBallAt, not from the ball, which is in his hand now. This
          // brings the ball back near its first place for the next round.
          const float back = dadedu->Move(OnFloor(kBallAt.x + 0.5f));
          Then(back, [this] {
            dadedu->DropObject(ball);
            Then(kDropFall, [this] { BallFalls(); });
            Then(1.2f, [this] { GrownUpsTalk(); });
          });
        });
      });
    });
  }

  // A dropped object stays where the hand let it go; the ball then falls.
  void BallFalls() {
    // Only the height changes, down to -3 + 0.4 = -2.6; x stays where the hand let go. The tween
    // goes to the same helper whose KillAll runs in OnDestroy.
    Vec3 p = ball->transform().position();
    QDOVirtual::AddToQueue(TweenManager::Get()
                               .Move(ball->transform(), {p.x, kBallAt.y, p.z}, kFallSeconds)
                               .SetEase(Ease::OutBounce));
  }
  static Vec3 OnFloor(float x) { return {x, kFloorY, 0}; }

  void GrownUpsTalk() {
    // The walk's length is ignored on purpose of the timing: he goes home while Mother is already
    // speaking.
    dadedu->Move(kDadeduAt);  // home
    mother->Talk(speech::MotherSpeech::OhMyFavoriteToy, true, butterfly);
    Then(Wait(mother->PlayingSoundDuration()), [this] {
      grandmother->TalkSit(speech::GrandmotherSpeech::NoNeedToBeSad, true);
      Then(Wait(grandmother->PlayingSoundDuration()), [this] {
        // Mother strolls a little and comes back.
        const float out = mother->Move(kMotherAt + Vec3{1.2f, 0, 0}, false);
        // Last step of the chain. Nothing is scheduled after it, as the timer set at the top of
        // Round starts the next one.
        Then(out, [this] { mother->Move(kMotherAt); });
      });
    });
  }
};

void Room(Scene& scene) {
  // The wall is the camera's background; the floor a small picture scaled up.
  GameObject& floor = GameObject::Create("Floor", scene);
  floor
      .AddComponent<SpriteRenderer>(kit::RoundedBox(
          200, 30, 0, {.fill = pal::kWoodLight, .shine = 0.15f, .outline = 1, .shadow = 0}))
      .sortingLayerName("Interior");
  floor.transform().position({0, kFloorY - 1.5f, 0});
  // Scaling enlarges the outline too, so the one pixel asked for above is drawn ten times as
  // thick.
  floor.transform().localScale({kRoomScale, kRoomScale, 1});
}

}  // namespace

void BuildCharacters(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kCream);
  Room(scene);

  GameObject& butterfly = GameObject::Create("Butterfly", scene);
  butterfly.AddComponent<SpriteRenderer>(kit::Star(110, 5, {.fill = pal::kYellow}))
      .sortingLayerName("Foreground");
  butterfly.AddComponent<Butterfly>();
  butterfly.transform().position(kButterflyCentre);

  GameObject& ball = GameObject::Create("Ball", scene);
  ball.AddComponent<SpriteRenderer>(kit::Disc(90, {.fill = pal::kRed}))
      .sortingLayerName("Interactive");
  ball.transform().position(kBallAt);

  Transform* family = &GameObject::Create("Family", scene).transform();
  // The last argument spaces the characters a hundred sorting orders apart, so the pieces of one
  // do not mix with those of the next as long as each needs fewer than that.
  auto brumo = kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoAt, family, 0);
  auto dadedu = kit::MakeFamilyCharacter(kit::FamilyMember::Dadedu, kDadeduAt, family, 100);
  auto mother = kit::MakeFamilyCharacter(kit::FamilyMember::Mother, kMotherAt, family, 200);
  auto grandmother =
      kit::MakeFamilyCharacter(kit::FamilyMember::Grandmother, kGrandmotherAt, family, 300);
  // Under her, drawn just before her pieces.
  GameObject& pouf = GameObject::Create("Pouf", scene);
  auto& pouf_picture = pouf.AddComponent<SpriteRenderer>(
      kit::RoundedBox(210, 60, 26, {.fill = pal::kTeal, .shine = 0.3f}));
  pouf_picture.sortingLayerName("Character");
  // One below Grandmother's base of 300, and above Mother's pieces, which start at 200.
  pouf_picture.sortingOrder(299);
  pouf.transform().position(kGrandmotherAt + kPoufAt);

  GameObject& director = GameObject::Create("Characters Showcase", scene);
  auto& show = director.AddComponent<CharactersShowcase>();
  // The casts are unchecked: they hold only while these two family members are built with exactly
  // these model classes. Mother and Grandmother are used through the common base and need none.
  show.brumo = Ref<BrumoCharacterModel>(static_cast<BrumoCharacterModel*>(brumo.model));
  show.dadedu = Ref<DadeduCharacterModel>(static_cast<DadeduCharacterModel*>(dadedu.model));
  show.mother = Ref<BrumoFamilyCharacterModel>(mother.model);
  show.grandmother = Ref<BrumoFamilyCharacterModel>(grandmother.model);
  show.butterfly = Ref<Transform>(&butterfly.transform());
  show.ball = Ref<GameObject>(&ball);
}

}  // namespace content
