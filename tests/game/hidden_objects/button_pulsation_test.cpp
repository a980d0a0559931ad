// The pulse of a button: two punches, a pause, again, for as long as the
// button lives; it can wait for an explicit start.
#include "game/hidden_objects/button_pulsation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::UI::ButtonPulsation;
using testing_support::HOUIWorld;

// The largest distance of the scale from rest over `seconds`.
float Swing(HOUIWorld& w, platform::Transform& t, float seconds) {
  // Reads the scale after each frame, at 60 frames a second, and keeps the peak, since a punch
  // swings back and a single reading at the end could miss it. 0.55 s makes 33 readings.
  float swing = 0;
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    w.Step();
    swing = std::max(swing, std::abs(t.localScale().x - 1.0f));
  }
  return swing;
}

TEST(ButtonPulsationTest, PulsesThenRestsThenPulsesAgain) {
  HOUIWorld w;
  auto& pulse = platform::GameObject::Create("Play").AddComponent<ButtonPulsation>();
  platform::Transform& t = pulse.transform();
  w.Step();
  EXPECT_EQ(pulse._targetScale, (platform::Vec3{0.5f, 0.5f, 0.5f}));
  // Two punches of 0.3 s, then 1 s at rest.
  EXPECT_GT(Swing(w, t, 0.55f), 0.1f);
  // The punches end at 0.6 s and the pause at 1.6 s. This step moves from 0.55 s to 0.65 s, so the
  // next 0.8 s lies wholly inside the pause, up to 1.45 s. The last 0.6 s then runs to 2.05 s,
  // well into the next pulse.
  w.StepSeconds(0.1f);
  EXPECT_LT(Swing(w, t, 0.8f), 0.001f);
  EXPECT_GT(Swing(w, t, 0.6f), 0.1f);
}

TEST(ButtonPulsationTest, StartsOnItsFirstFrameOnlyWhenAskedTo) {
  HOUIWorld w;
  for (bool on_awake : {true, false}) {
    SCOPED_TRACE(on_awake);
    platform::GameObject& object =
        platform::GameObject::Instantiate("Play", nullptr, [&](platform::GameObject& o) {
          // Set inside the callback so that the flag is in place before the first frame, which
          // decides whether the pulse starts.
          o.AddComponent<ButtonPulsation>()._startPulseOnAwake = on_awake;
        });
    auto& pulse = *object.GetComponent<ButtonPulsation>();
    w.Step();
    EXPECT_EQ(pulse._scaleSequence.IsActive(), on_awake);
    if (!on_awake) {
      pulse.StartPulsation();
      EXPECT_GT(Swing(w, object.transform(), 0.5f), 0.1f);
    }
  }
}

TEST(ButtonPulsationTest, StartingAgainDoesNotPileUpPulses) {
  HOUIWorld w;
  auto& pulse = platform::GameObject::Create("Play").AddComponent<ButtonPulsation>();
  w.Step();
  w.StepSeconds(0.1f);
  // The first frame has already started a pulse, so this second start comes in the middle of a
  // punch. A kill count of 1 means the earlier tween was replaced, and a scale of exactly One
  // means the interrupted punch left nothing behind.
  pulse.StartPulsation();
  EXPECT_EQ(platform::Tweens::Kill(&pulse), 1);
  EXPECT_EQ(pulse.transform().localScale(), platform::Vec3::One());
}

TEST(ButtonPulsationTest, DestroyingTheButtonEndsThePulse) {
  HOUIWorld w;
  auto& pulse = platform::GameObject::Create("Play").AddComponent<ButtonPulsation>();
  w.Step();
  // Keep a copy of the handle, because the component goes away with its object and cannot be asked
  // afterwards.
  platform::Sequence seq = pulse._scaleSequence;
  ASSERT_TRUE(seq.IsActive());
  platform::Destroy(&pulse.gameObject());
  w.Step();
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
