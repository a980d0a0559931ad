// The small screen effects: a door swinging by itself, pulsing, fading a
// group, stretching to the screen's aspect.
#include <gtest/gtest.h>

#include <vector>

#include "game/helpers/qdo_virtual.h"
#include "game/minigames/interaction/auto_aspect_ratio.h"
#include "game/minigames/interaction/auto_rotate_transform.h"
#include "game/minigames/interaction/fade_things.h"
#include "game/minigames/interaction/transform_pulsation_effect.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/minigames/interaction/interaction_world.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using testing_support::InteractionWorld;

// Equal delay limits take the chance out of the cycle: 1 s of waiting, the opening, then the
// closing as soon as the turn is over. Each wait below allows little more than its own part of the
// cycle, so a delay in the wrong place fails.
TEST(AutoRotateTransformTest, SwingsOpenAndShutByItselfUntilTheTrackedCallsAreKilled) {
  InteractionWorld w([](platform::Scene& s) {
    GameObject& o = GameObject::Create("Shutter", s);
    o.AddComponent<platform::BoxCollider2D>();
    auto& shutter = o.AddComponent<Game::AutoRotateTransform>();
    shutter._openBy = Game::OpenThingByTouch::Axis::Y;
    shutter._openAngle = 60;
    shutter._delayRangeMin = 1;
    shutter._delayRangeMax = 1;
  });
  auto& shutter = w.Get<Game::AutoRotateTransform>("Shutter");
  int opened = 0, closed = 0;
  shutter.Opened.Add([&] { ++opened; });
  shutter.Closed.Add([&] { ++closed; });
  // The cycle began with the scene: start counting once it is shut.
  ASSERT_TRUE(w.StepUntil([&] { return closed > 0; }, 3));
  opened = closed = 0;
  ASSERT_FALSE(shutter.IsOpen());
  ASSERT_TRUE(w.StepUntil([&] { return opened == 1; }, 1.1f));  // after its delay
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(w.StepUntil([&] { return closed == 1; }, 0.5f));  // after the turn
  EXPECT_FALSE(shutter.IsOpen());
  ASSERT_TRUE(w.StepUntil([&] { return opened == 2; }, 1.1f));

  // Killed mid-cycle: the turn under way ends, nothing follows.
  Game::Helpers::QDOVirtual::KillAll();
  // The kill comes right after the second Opened. The turn still runs to 60 degrees, but the
  // closing that would follow within half a second does not come, so closed stays at 1 however
  // long the wait.
  w.StepSeconds(5);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(shutter.IsOpen());
  EXPECT_NEAR(shutter.transform().localEulerAngles().y, 60, 1e-3);
}

// Starts the pulsation by hand and samples the scale at the end of each step. The long delay keeps
// the effect's own next pulsation out of the samples.
TEST(TransformPulsationEffectTest, ShrinksSwellsAndSettlesLoopsTimesAfterItsPause) {
  InteractionWorld w([](platform::Scene& s) {
    GameObject& o = GameObject::Create("Badge", s);
    auto& p = o.AddComponent<Game::TransformPulsationEffect>();
    p._delayRangeMin = p._delayRangeMax = 30;  // one pulsation within the test
    p._loops = 2;
    p._startScale = {1, 1, 1};
  });
  auto& p = w.Get<Game::TransformPulsationEffect>("Badge");
  platform::Transform& t = p.transform();
  p.ActivePulsation();
  // Each loop shrinks by pv, returns to 1, grows by pv and returns to 1. Two loops of four steps
  // give the eight values.
  const float pv = Game::TransformPulsationEffect::pv;
  // Samples at the ends of the four steps of both loops.
  const std::vector<float> expected{1 - pv, 1, 1 + pv, 1, 1 - pv, 1, 1 + pv, 1};
  for (size_t i = 0; i < expected.size(); ++i) {
    w.StepSeconds(Game::TransformPulsationEffect::pusl_duration);
    // A step may end between two frames, hence the tolerance. The step number is printed because
    // the same values occur in both loops.
    EXPECT_NEAR(t.localScale().x, expected[i], 0.01f) << "step " << i;
  }
  EXPECT_FALSE(p._sequence.IsActive());
  EXPECT_FLOAT_EQ(t.localScale().y, 1);
}

TEST(FadeThingsTest, FadesEverySpriteDownAndUp) {
  InteractionWorld w([](platform::Scene& s) {
    GameObject& o = GameObject::Create("Group", s);
    auto& fade = o.AddComponent<Game::FadeThings>();
    fade._fadeDown = 0.25f;
    for (const char* name : {"A", "B"})
      fade._sprites.push_back(GameObject::Create(name, s).AddComponent<platform::SpriteRenderer>());
  });
  auto& fade = w.Get<Game::FadeThings>("Group");
  EXPECT_FLOAT_EQ(fade.Fade(true), 0.5f);
  w.StepSeconds(0.6f);
  for (auto& sprite : fade._sprites) EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
  fade.Fade(false);
  w.StepSeconds(0.6f);
  for (auto& sprite : fade._sprites) EXPECT_FLOAT_EQ(sprite->color().a, 1);
}

// The expected ratio is the screen's aspect divided by that of 1920 x 1080, plus 0.02. For 1024 x
// 768 that is 1.333 / 1.778 = 0.75, so 0.77. A screen of 0 x 0 has no aspect and must give 1.
struct AspectCase {
  int width, height;
  float ratio;
};
// "Screen1920x1080": readable in test names and failures.
std::string Name(const AspectCase& c) {
  return "Screen" + std::to_string(c.width) + "x" + std::to_string(c.height);
}
void PrintTo(const AspectCase& c, std::ostream* os) {
  *os << Name(c);
}

class AutoAspectRatioTest : public ::testing::TestWithParam<AspectCase> {};

// The two objects start with different scales, so the test can tell whose x is used and that y and
// z are kept.
TEST_P(AutoAspectRatioTest, EveryEntryGetsTheFirstOnesXScaleTimesTheRatio) {
  const AspectCase c = GetParam();
  InteractionWorld w([](platform::Scene& s) {
    auto& aspect = GameObject::Create("Aspect", s).AddComponent<Game::AutoAspectRatio>();
    GameObject& a = GameObject::Create("Wall", s);
    a.transform().localScale({2, 3, 4});
    GameObject& b = GameObject::Create("Floor", s);
    b.transform().localScale({5, 6, 7});
    aspect._transformsToResize = {a.transform(), b.transform()};
  });
  auto& aspect = w.Get<Game::AutoAspectRatio>("Aspect");
  w.SetScreen(c.width, c.height);
  EXPECT_NEAR(aspect.GetScaleRatio(1), c.ratio, 1e-3);
  // The first frame already stretched them for the start-up screen: restore.
  w.Find("Wall").transform().localScale({2, 3, 4});
  aspect.Scale();
  EXPECT_TRUE(Vec3::Approximately(w.Find("Wall").transform().localScale(), {2 * c.ratio, 3, 4}));
  // The Floor's own x of 5 does not count. At a ratio of 0.77 both objects get 2 * 0.77 = 1.54,
  // which is also why only the Wall had to be restored.
  EXPECT_TRUE(Vec3::Approximately(w.Find("Floor").transform().localScale(), {2 * c.ratio, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(Screens, AutoAspectRatioTest,
                         ::testing::Values(AspectCase{1920, 1080, 1.02f},
                                           AspectCase{1024, 768, 0.77f},
                                           AspectCase{2400, 1080, 2400 / 1920.0f + 0.02f},
                                           AspectCase{0, 0, 1}),
                         [](const auto& info) { return Name(info.param); });

// Without a first entry there is no x scale to start from. The test passes if both the direct call
// and a frame get through without touching the list.
TEST(AutoAspectRatioEmptyTest, AnEmptyListDoesNothing) {
  InteractionWorld w([](platform::Scene& s) {
    GameObject::Create("Aspect", s).AddComponent<Game::AutoAspectRatio>();
  });
  w.Get<Game::AutoAspectRatio>("Aspect").Scale();
  w.Step();
}

}  // namespace
