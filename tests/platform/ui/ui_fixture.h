// A headless engine with input, a screen and an event system, plus small
// builders for canvases and UI objects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Device::Reset(Profile::Desktop);
    Device::SetScreenSize(1920, 1080);
    Input::Reset();
    engine.AddHandler(FramePhase::Input, [] { Input::BeginFrame(); });
    events = std::make_unique<EventSystem>();
  }
  ~UiTest() override {
    events.reset();
    Input::Reset();
  }

  // A root canvas scaled against 1920x1080 (expand).
  Canvas& MakeCanvas(const std::string& name = "Canvas", int sorting = 0) {
    GameObject& go = GameObject::Create(name);
    RectTransform::Of(go);
    Canvas& c = go.AddComponent<Canvas>();
    c.sortingOrder(sorting);
    go.AddComponent<CanvasScaler>();
    return c;
  }
  // A UI object under `parent` with anchors at the centre, a size and a position.
  RectTransform& MakeRect(const std::string& name, GameObject& parent, Vec2 size, Vec2 pos = {}) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    RectTransform& rt = RectTransform::Of(go);
    rt.sizeDelta(size);
    rt.anchoredPosition(pos);
    return rt;
  }
  Image& MakeImage(const std::string& name, GameObject& parent, Vec2 size, Vec2 pos = {}) {
    RectTransform& rt = MakeRect(name, parent, size, pos);
    return rt.gameObject().AddComponent<Image>();
  }

  // A tap: down in one frame, up in the next.
  void Tap(Vec2 at, int id = 1) {
    Input::InjectPointerDown(id, at);
    engine.Step();
    Input::InjectPointerUp(id, at);
    engine.Step();
  }

  Engine engine;
  std::unique_ptr<EventSystem> events;
};

}  // namespace platform
