/*
 * Runs the component shortcuts through simulated frames and checks that they land on their end
 * values, and that destroying an object ends a tween still running on it.
 */
#include "platform/tween/component_tweens.h"

#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "tests/common/world.h"

namespace platform {
namespace {

TEST(ComponentTweens, ReachTheirEndsAndDieWithTheirComponent) {
  testing_support::World world;
  GameObject& go = GameObject::Create("visual");
  auto& sprite = go.AddComponent<SpriteRenderer>();
  auto& group = go.AddComponent<CanvasGroup>();
  auto& camera = go.AddComponent<Camera>();
  GameObject& ui = GameObject::Create("image");
  auto& image = ui.AddComponent<Image>();

  FadeTo(sprite, 0.25f, 0.5f);
  ColorTo(image, Color(1, 0, 0, 1), 0.5f);
  FadeTo(group, 0, 0.5f);
  FillTo(image, 0.5f, 0.5f);
  OrthoSizeTo(camera, 7, 0.5f);
  // 0.6 s outlasts the 0.5 s tweens, so end values are compared, not values on the way.
  world.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.25f);
  // Fading must change alpha only.
  EXPECT_FLOAT_EQ(sprite.color().r, 1.0f);
  EXPECT_EQ(image.color(), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 7);

  Tween fade = FadeTo(image, 0, 1);
  // This step gets the fade running, so the step after the destruction would write into the image
  // if the tween were still alive.
  world.Step();
  DestroyImmediate(&ui);
  world.Step();  // no crash, and the tween is gone
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace platform
