/*
 * Starts the plug-in's review flow and brings its possible endings together in one place. Launch
 * shows the wait window, hands a ReviewListener to the Java bridge and starts an AnswerTimeout
 * coroutine. The plug-in's answer, a failed launch and the time-out all end in
 * ReviewListener::Finish, which queues the clean-up and the caller's callback for the next frame.
 */
#include "services/in_app_review.h"

#include <atomic>
#include <chrono>
#include <memory>

#include "core/const_settings.h"
#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "core/utils.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "platform/device/java_proxy.h"
#include "platform/routine/enumerator.h"
#include "ui/parent_gate.h"
#include "ui/warning_panel.h"

namespace Kelto {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

class ReviewListener : public platform::JavaProxy {
 public:
  explicit ReviewListener(Action callback)
      : JavaProxy(std::string(InAppReview::listener_interface_name)),
        callback_(std::move(callback)) {}

  // Any thread. The first answer wins; a second one (or the time-out after
  // an answer) is ignored.
  platform::JavaValue Invoke(const std::string& method, const platform::JavaArgs&) override {
    if (method == "onFailed") {
      Finish(true);
    } else if (method == "onComplete") {
      Finish(false);
    } else {
      throw platform::JavaException("no method " + method + " on interface " + interfaceName());
    }
    return {};
  }

  void Finish(bool failed) {
    // The atomic exchange lets a single caller past, so callback_ can be moved out without a lock
    // even when the time-out and a Java thread arrive together.
    if (answered_.exchange(true)) return;
    // Queued ahead of the call that hides the window and runs the callback; that second call is
    // queued on success and failure alike.
    if (failed) NextFrameCall::Add([] { InAppReview::OpenBrowser(); });
    Action callback = std::move(callback_);
    NextFrameCall::Add([callback] {
      WarningPanel::Hide();
      if (callback) callback();
    });
  }
  bool answered() const { return answered_.load(); }

 private:
  std::atomic<bool> answered_{false};
  Action callback_;  // moved out once, by the answer that wins
};

// Waits in wall-clock time: the plug-in's thread runs on it, not on game time.
class AnswerTimeout : public platform::IEnumerator {
 public:
  explicit AnswerTimeout(std::shared_ptr<ReviewListener> listener)
      : listener_(std::move(listener)), start_(std::chrono::steady_clock::now()) {}
  bool MoveNext() override {
    // An answer ends the wait at the next step, with no warning.
    if (listener_->answered()) return false;
    const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - start_;
    // With the default of 30, a step at 29.9 s waits on and a step at 30.0 s fails the flow.
    if (spent.count() < InAppReview::answer_timeout) return true;
    KeltoDebugExtensions::Warning(kChannel, "In-App review gave no answer in " +
                                                std::to_string(InAppReview::answer_timeout) +
                                                " s: open the store page instead");
    listener_->Finish(true);
    return false;
  }
  const platform::Wait& Current() const override { return wait_; }

 private:
  std::shared_ptr<ReviewListener> listener_;
  std::chrono::steady_clock::time_point start_;
  platform::Wait wait_;
};

}  // namespace

void InAppReview::Launch(Action callback) {
  WarningPanel::ShowPleaseWait(true, true);
  auto listener = std::make_shared<ReviewListener>(std::move(callback));
  try {
    const auto bridge = platform::JavaBridge::FindClass(bridge_class_name);
    if (!bridge) throw platform::JavaException(std::string(bridge_class_name) + " not found");
    bridge->CallStatic("launch", {listener});
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(kChannel, "Launch In-App review failed", e);
    // The window is already up, so a failed launch must finish too. It returns before the
    // coroutine starts, and a late answer from the plug-in is then ignored.
    listener->Finish(true);
    return;
  }
  CoroutineHandler::Start(std::make_unique<AnswerTimeout>(listener));
}

void InAppReview::OpenBrowser() {
  const std::string address = ConstSettings::GetApplicationMarketURL();
  // An address of one character or none counts as missing: no page opens, but Finish's other
  // queued call still ends the flow.
  if (address.size() <= 1) return;
  ParentGate::Ask([address] { platform::Device::OpenURL(address); });
}

}  // namespace Kelto
