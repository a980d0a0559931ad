// UI canvases made in code (the service canvas is one), and the input event
// system they need.
//
//   platform::RectTransform* rect = nullptr;
//   platform::Canvas& c = CanvasConstructor::CreateCanvas("Overlay",
//                                                         platform::RenderMode::ScreenSpaceOverlay,
//                                                         &rect);
//
// A canvas made here is a new root object in the active scene: a rectangle,
// the canvas, a graphic raycaster and a canvas scaler scaling with the screen
// size in expand mode (1920x1080 reference). The caller owns where it lives
// (parenting it, keeping it across scene loads). `AddToggle` and `AddButton`
// make the plain controls of code-built panels (the developer menu), sized
// `kMenuControlSize` unless told otherwise.
#pragma once

#include <memory>
#include <string>

#include "core/action.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

namespace Kelto {

// Owns an input event system for the life of its object. The platform boots
// with one of its own, so this is made only when a run has none (an engine
// started without the platform's boot).
class EventSystemHolder : public platform::Component {
 public:
  platform::EventSystem* eventSystem() const { return system_.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<platform::EventSystem> system_;
};

class CanvasConstructor {
 public:
  static constexpr const char* kEventSystemName = "EventSystem";
  // One control of a row of the developer menu, in its 700x700 reference units.
  static constexpr platform::Vec2 kMenuControlSize{170, 44};

  // The canvas; `rect` (when given) receives the canvas object's rectangle.
  static platform::Canvas& CreateCanvas(const std::string& nameObj, platform::RenderMode renderMode,
                                        platform::RectTransform** rect = nullptr);
  // The same with a sorting order; returns the rectangle.
  static platform::RectTransform& CreateCanvas(const std::string& nameObj,
                                               platform::RenderMode renderMode, int sortingOrder);
  // A labelled check box under `parent` (plain graphics: a box, a mark, the
  // label to its right), set to `isOn` without raising `onValueChanged`,
  // which then hears every change. Sized `size` in the parent's units.
  static platform::Toggle& AddToggle(platform::Transform& parent, const std::string& label,
                                     bool isOn, ActionOf<bool> onValueChanged,
                                     platform::Vec2 size = kMenuControlSize);
  // A labelled push button under `parent` (a rounded plate, the label centred
  // on it); `onClick` hears every press.
  static platform::Button& AddButton(platform::Transform& parent, const std::string& label,
                                     Action onClick, platform::Vec2 size = kMenuControlSize);
  // Makes an "EventSystem" object holding one when there is no current event
  // system; the existing or new system.
  static platform::EventSystem& CreateEventSystemIfNotExist();
};

}  // namespace Kelto
