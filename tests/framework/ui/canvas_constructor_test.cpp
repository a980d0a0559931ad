/*
 * Builds canvases and a toggle from code and checks the finished objects, each test in a fresh
 * world. A created canvas carries its raycaster and scaler on the same object, and the service
 * canvas is checked for the same scaler and for its own sorting order. The last test goes through
 * screen coordinates, so canvas, raycaster and toggle have to work together before the tap reaches
 * the callback.
 */
#include "ui/canvas_constructor.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/service_container.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/text.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::CanvasConstructor;
using testing_support::FrameworkWorld;
using testing_support::Settled;

TEST(CanvasConstructorTest, ACanvasScalesWithTheScreenAndTakesPointers) {
  FrameworkWorld w(Settled());
  // An out parameter: it starts as null so that the later assertion proves the call filled it in.
  platform::RectTransform* rect = nullptr;
  platform::Canvas& canvas =
      CanvasConstructor::CreateCanvas("Overlay", platform::RenderMode::ScreenSpaceOverlay, &rect);
  platform::GameObject& object = canvas.gameObject();
  EXPECT_EQ(object.name(), "Overlay");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(&rect->gameObject(), &object);
  EXPECT_NE(object.GetComponent<platform::GraphicRaycaster>(), nullptr);
  const auto* scaler = object.GetComponent<platform::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode(), platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->screenMatchMode(), platform::CanvasScaler::ScreenMatchMode::Expand);

  // This overload takes a sorting order and returns the rect transform instead of the canvas, so
  // the canvas has to be looked up on the object.
  platform::RectTransform& sorted =
      CanvasConstructor::CreateCanvas("Sorted", platform::RenderMode::ScreenSpaceOverlay, 12);
  EXPECT_EQ(sorted.gameObject().GetComponent<platform::Canvas>()->sortingOrder(), 12);
}

TEST(CanvasConstructorTest, TheServiceCanvasIsOneOfThemAboveEverySceneCanvas) {
  FrameworkWorld w(Settled());
  platform::GameObject& object = Kelto::ServiceContainer::canvas().gameObject();
  EXPECT_EQ(object.name(), "ServiceCanvas");
  EXPECT_EQ(object.GetComponent<platform::Canvas>()->sortingOrder(),
            Kelto::ServiceContainer::kCanvasSortingOrder);
  EXPECT_NE(object.GetComponent<platform::CanvasScaler>(), nullptr);
}

TEST(CanvasConstructorTest, TheRunsEventSystemIsKept) {
  FrameworkWorld w(Settled());
  platform::EventSystem* booted = platform::EventSystem::Current();
  ASSERT_NE(booted, nullptr);
  // The world has already booted an event system, and the call must hand back that same object.
  // Comparing addresses shows that no second one was made.
  EXPECT_EQ(&CanvasConstructor::CreateEventSystemIfNotExist(), booted);
  EXPECT_EQ(platform::EventSystem::Current(), booted);
}

TEST(CanvasConstructorTest, AnAddedToggleStartsSetAndReportsRealTaps) {
  FrameworkWorld w(Settled());
  platform::RectTransform* rect = nullptr;
  CanvasConstructor::CreateCanvas("Menu", platform::RenderMode::ScreenSpaceOverlay, &rect);
  std::vector<bool> changes;
  platform::Toggle& toggle = CanvasConstructor::AddToggle(rect->transform(), "Enable Music", true,
                                                          [&](bool v) { changes.push_back(v); });
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(changes.empty());  // setting it up is not a change
  EXPECT_EQ(toggle.gameObject().GetComponentInChildren<platform::Text>()->text(), "Enable Music");
  // The tap goes to the centre of the toggle's rectangle on the screen, not straight to the
  // object, so it arrives only if the canvas takes pointers. The toggle started on, so one tap
  // gives exactly one change, to false.
  w.TapScreen(toggle.gameObject().GetComponent<platform::RectTransform>()->worldRect().center());
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, std::vector<bool>{false});
}

}  // namespace
