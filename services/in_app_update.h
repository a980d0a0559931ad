// The start-up update check through the maker's Java plug-in
// ("com.vizirezavode.appupdate.AppUpdateBridge", static "check"(listener)).
//
// `InAppUpdate::Init` (a start-up call before the first scene) registers an
// `InAppUpdateLoadable` with the scene loader on Android, so the switch to
// the first scene waits while the check runs and, during a download, shows
// the byte progress in the loading message until the platform restarts the
// application. The listener is called on the plug-in's thread and writes
// the loadable's fields directly: the flag and numbers are atomics, the
// progress text is guarded by a lock. A callback that arrives after the
// loadable has gone finds nothing and is dropped.
//
// Mend: the plug-in has no time-out of its own, so a check or download that
// stays silent for `answer_timeout` seconds of wall-clock time ends the wait
// with a warning rather than holding the loading screen for ever.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/device/java_proxy.h"
#include "platform/routine/enumerator.h"
#include "scenes/loadable.h"

namespace Kelto {

class InAppUpdateLoadable;

// The Android side of the check: the listener proxy the plug-in calls.
class AndroidUpdateChecker : public ::platform::JavaProxy {
 public:
  static constexpr std::string_view bridge_class_name =
      "com.vizirezavode.appupdate.AppUpdateBridge";
  static constexpr std::string_view listener_interface_name =
      "com.vizirezavode.appupdate.AppUpdateListener";

  explicit AndroidUpdateChecker(std::weak_ptr<InAppUpdateLoadable> target);
  // Any thread.
  ::platform::JavaValue Invoke(const std::string& method,
                               const ::platform::JavaArgs& args) override;
  // Later callbacks go nowhere.
  void Detach();

 private:
  std::mutex mutex_;
  std::weak_ptr<InAppUpdateLoadable> target_;
};

class InAppUpdateLoadable : public SceneManagement::ILoadable,
                            public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  static constexpr std::string_view kIdentifier = "Update application version";
  static inline float answer_timeout = 30.0f;

  std::atomic<bool> isUpdateInProgress{true};
  std::atomic<int64_t> totalBytes{0};
  // Main thread only; none when the check runs without a plug-in.
  std::shared_ptr<AndroidUpdateChecker> platform;

  explicit InAppUpdateLoadable(std::shared_ptr<AndroidUpdateChecker> checker);
  // A loadable wired to a fresh checker of its own.
  static std::shared_ptr<InAppUpdateLoadable> Create();

  std::string identifier() override { return std::string(kIdentifier); }
  bool isDone() override { return !isUpdateInProgress.load(); }
  float progress() override { return progress_.load(); }
  std::string GetProgressBytesString() override;
  std::string progressString();
  std::shared_ptr<::platform::IEnumerator> GetEnumerator() override;
  void Dispose() override;

  // The listener's calls (any thread).
  void OnSkipped();
  void OnBegin(int64_t total);
  void OnProgress(int64_t loaded);

 private:
  class Routine;

  // Main thread: drops the checker once the wait is over.
  void DropChecker();

  std::atomic<float> progress_{0};
  std::atomic<uint64_t> answers_{0};
  std::mutex text_mutex_;
  std::string progress_string_ = "...";
  bool check_started_ = false;
};

class InAppUpdate {
 public:
  // Start-up call before the first scene (not gated).
  static void Init();
};

}  // namespace Kelto
