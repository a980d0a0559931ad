// The developer menu: its hidden tap target and its entry points.
//
// Folder face (devmenu/):
// - `HiddenInformation` (this header): the component on a hidden tap target
//   of a scene (a collider or a UI graphic). More than kTapsBeforeOpening taps
//   within kSeriesSeconds of real time open the access window; the series
//   starts again after that time.
// - `AccessGateWindow`: the numeric code entry; `AccessCode`: its check.
// - `HiddenWindow`: the menu, built in code in an empty scene "HiddenMenu".
// - `TestHelper`: the test overlay (frame rate, play time, time scale,
//   errors) on the service container.
// - `HiddenMenuExtensions`: what other modules add to the menu, and their
//   one registry (hidden_menu_registry.cpp).
// Depends on core/ (settings, agents, log), scenes/ (whether a transition
// runs), ui/ (canvases and controls) and the modules whose extensions it
// registers. Main thread only.
//
// Opening: the active scene is remembered and replaced by a new empty scene
// "HiddenMenu" with a camera; the access window asks for the code (the
// setting `hidden_menu_pass_value`). The right code opens the menu; a wrong
// one, or "Cancel", loads the remembered scene again without a word. The
// menu's "Close" loads it too.
#pragma once

#include <string>

#include "core/safe_event.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/ui/event_handlers.h"

namespace platform {
class RectTransform;
}

namespace Kelto::DevMenu {

class HiddenInformation : public platform::Component, public platform::IPointerClickHandler {
 public:
  static constexpr int kTapsBeforeOpening = 5;  // the next tap opens
  static constexpr float kSeriesSeconds = 8;
  static constexpr const char* kMenuSceneName = "HiddenMenu";
  static constexpr platform::Color kCameraColor{140 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1};

  bool active = true;
  int clicksInRow = 0;

  // Set when the menu window opens; stays set for the run.
  static bool isOpened() { return is_opened_; }
  // Raised while the menu builds its control lines, with their list; every
  // subscriber is given one line's height.
  static SafeEvent<void(platform::RectTransform&)>& onCreateGUI() { return on_create_gui_; }
  // The configured access code. Never log or show it.
  static const std::string& passValue();

  // Replaces the active scene by the empty menu scene and asks for the code.
  // Does nothing while a scene transition runs or the menu scene is up.
  static void ShowAccessWindow();
  // Opens the menu in the menu scene; closing it loads `backToSceneName`.
  static void ShowWindow(const std::string& backToSceneName);

  void OnTouchDown() override { Tap(); }
  void OnPointerClick(const platform::PointerEventData&) override { Tap(); }
  void Update() override;

  // Fresh runs in tests.
  static void Reset();

 private:
  void Tap();

  double series_end_ = 0;
  static inline bool is_opened_ = false;
  static inline SafeEvent<void(platform::RectTransform&)> on_create_gui_;
};

}  // namespace Kelto::DevMenu
