// The developer menu itself, built in code over a few frames.
//
// Layout, in units of the 700x700 reference canvas: a scroll view over the
// safe area's width with a 25-wide scroll bar at the right; in it, top down,
// the information text (30 per line), the control lines (70 each: the first
// row "Rate app", "Test Helper", "Clear data", "Close"; then the `Utility`
// extensions, 7 to a row on a landscape screen and 4 on a portrait one; then
// one line per `onCreateGUI` subscriber and per `GUILine` extension), then the
// `GUIBlock` extensions. A loading bar covers the menu until it is built.
//
// A failing extension is logged ("Hidden menu attach <kind> extension
// failed. Target: <class>.<method>") and the menu goes on with the next one.
//
// Closing gives back the time scale the menu found (the overlay's slider
// may have moved it meanwhile).
//
// "Clear data" empties the preferences store through its own interface and
// saves it, gives the modules that hold a stored value in memory (audio
// volumes and mutes, vibration) their defaults for this run, switches the
// progress unlock off, and closes the menu to the settings' first scene.
#pragma once

#include <string>
#include <vector>

#include "devmenu/hidden_menu_extensions.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {
class RectTransform;
class ScrollRect;
}  // namespace platform

namespace Kelto::DevMenu {

class HiddenWindow : public platform::Component {
 public:
  static constexpr float singleControllLineHeight = 70;
  static constexpr float rightScrollOffset = 25;
  static constexpr float kInfoLineHeight = 30;
  static constexpr int kRowLandscape = 7;
  static constexpr int kRowPortrait = 4;
  static constexpr const char* kObjectName = "HiddenMenu";

  // A new menu on its own canvas in the active scene.
  static HiddenWindow& Create(std::string backToSceneName);

  std::string backToSceneName;
  float safeAreaTopOffset = 0;
  platform::Ref<platform::RectTransform> mainContentTran;
  platform::Ref<platform::RectTransform> loadProgressRect;
  platform::Ref<platform::ScrollRect> mainScrollRect;
  std::vector<HiddenMenuExtensions::Entry> extensions;

  bool built() const { return step_ > kLastStep; }
  float contentHeight() const { return height_; }

  // "Close": the `OnClosed` extensions, then the remembered scene.
  void Close();
  // "Clear data" (see above).
  void ClearData();

  // The information text: build, device, settings, then every `BuildInfo`
  // extension's part; no line break at the end.
  static std::string InformationText(const std::vector<HiddenMenuExtensions::Entry>& extensions);
  // A new line of the control lines' height under `lines`, for `GUILine`
  // extensions and `onCreateGUI` subscribers.
  static platform::RectTransform& AddLine(platform::RectTransform& lines, const std::string& name);

  void Update() override;

 private:
  static constexpr int kLastStep = 4;

  void BuildFrame();
  void Step(int step);
  void SetProgress(float progress);
  float AddInformation(float top);
  float AddControlLines(float top);
  void AddFirstRow(platform::RectTransform& lines);
  float AddBlocks(float top);
  void CloseTo(const std::string& scene);
  void SetContentHeight(float height);

  // The time scale when the menu opened; closing gives it back, so a scale
  // tried in the menu does not follow the tester into the game.
  float found_time_scale_ = 1;
  int step_ = 0;
  float progress_ = 0;
  float height_ = 0;
  bool closing_ = false;
  platform::Ref<platform::RectTransform> loading_;
};

// Logs a failed extension call as the menu reports it.
void LogExtensionFailure(const HiddenMenuExtensions::Entry& entry, const std::exception& e);

}  // namespace Kelto::DevMenu
