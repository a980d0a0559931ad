// The test overlay: frame rate, play time and the scene's time, a time-scale
// slider, and the log of errors, drawn over everything on a canvas of its
// own under the service container, so it outlives scene changes until the
// menu's "Test Helper" switch removes it.
//
// The main button (dragged to move the overlay) shows the frame rate while
// closed and "Hide" while open. Open, it shows the information text and the
// slider "Scale x..." (0 to 3 in steps of 0.5). Once errors were logged, the
// button "ERRORS: n" opens the error log over the whole screen (a tap closes
// it; nothing beneath takes input meanwhile) and "Click to copy" copies it.
//
// Errors and exceptions of the log are collected while the overlay exists:
// "-- " + the first line, up to three further non-empty lines as " > " +
// line, then an empty line. The log keeps the newest kMaxErrors entries,
// newest first; the count goes on. The first slider change makes the audio
// groups follow the time scale; removing the overlay gives back the time
// scale it found (unless something else set another since) and the audio
// its plain timing.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/agent_object.h"
#include "platform/base/math.h"
#include "platform/log/log.h"
#include "platform/object/ref.h"

namespace platform {
class Button;
class RectTransform;
class Slider;
class Text;
class Scene;
}  // namespace platform

namespace Kelto::DevMenu {

class TestHelper : public AgentObject<TestHelper> {
 public:
  static constexpr int kSortingOrder = 32767;
  static constexpr size_t kMaxErrors = 100;
  static constexpr float kMaxTimeScale = 3;
  static constexpr float kTimeScaleStep = 0.5f;

  platform::Rect mainBtnRect;
  platform::Rect systemInfoRect;
  int errorsCount = 0;
  int additionalLine = 0;
  int interShownCount = 0;
  int maxLogLineCount = 55;
  int lastFPS = 0;
  double nextUpdateTime = 0;
  bool open = true;
  bool openErrorsLog = false;
  bool firstChange = false;
  std::string totalSystemInfo;

  // The error log as shown and copied, newest first.
  std::string errorsList() const;
  void OpenErrorsLog(bool value);
  void CopyErrors();
  void SetOpen(bool value);
  // The slider's value, in time-scale units.
  void SetTimeScale(float scale);

  platform::Slider* slider() const { return slider_.get(); }
  platform::Button* mainButton() const { return main_button_.get(); }
  platform::Button* errorsButton() const { return errors_button_.get(); }
  platform::Button* copyButton() const { return copy_button_.get(); }
  platform::Button* errorsView() const { return errors_view_.get(); }

  void Update() override;

 protected:
  void OnAgentAwake() override;
  void OnAgentDestroy() override;

 private:
  // What the log listener fills from any thread; shared, so that a line
  // logged while the overlay goes never reaches a destroyed component.
  struct Sink {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  void Build();
  // Whether there were new lines.
  bool TakePending();
  void Refresh();
  void OnFullscreenVisibility(bool visible);
  void OnActiveScene(platform::Scene* previous, platform::Scene* next);
  void OnMainButton();

  platform::Log::ListenerId listener_ = 0;
  std::shared_ptr<Sink> sink_;
  std::deque<std::string> errors_;
  double scene_started_ = 0;
  float found_time_scale_ = 1;
  float set_time_scale_ = -1;
  bool dragged_ = false;

  platform::Ref<platform::GameObject> canvas_;
  platform::Ref<platform::RectTransform> panel_;
  platform::Ref<platform::Button> main_button_, errors_button_, copy_button_, errors_view_;
  platform::Ref<platform::Text> main_label_, info_, scale_label_, errors_label_, errors_text_;
  platform::Ref<platform::Slider> slider_;
  platform::Ref<platform::GameObject> open_part_;

  friend class OverlayDrag;
};

}  // namespace Kelto::DevMenu
