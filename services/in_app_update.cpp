/*
 * Holds scene loading while the store plug-in checks for an update or downloads one. Init
 * registers a loadable whose Routine starts the check on its first step and is then polled by the
 * loader. The plug-in's thread reports through AndroidUpdateChecker into the loadable's atomics
 * and its locked text. Routine reads the progress flag and an answer counter to decide whether to
 * go on waiting, stop, or give up after a long silence.
 */
#include "services/in_app_update.h"

#include "core/kelto_debug.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "scenes/loadable_object.h"
#include "scenes/scene_loader_base.h"
#include "services/store_plugin_fakes.h"

namespace Kelto {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

// The store fakes are part of the simulated phone from program start.
[[maybe_unused]] const size_t kPhoneFakeId = StorePluginFakes::RegisterPhoneFakes();

}  // namespace

// The loadable owns the checker, so the checker points back weakly; a strong pointer would make a
// cycle that keeps both alive.
AndroidUpdateChecker::AndroidUpdateChecker(std::weak_ptr<InAppUpdateLoadable> target)
    : JavaProxy(std::string(listener_interface_name)), target_(std::move(target)) {}

platform::JavaValue AndroidUpdateChecker::Invoke(const std::string& method,
                                                 const ::platform::JavaArgs& args) {
  std::shared_ptr<InAppUpdateLoadable> target;
  {
    std::lock_guard lock(mutex_);
    // Taking a strong pointer keeps the loadable alive for this call, and the lock is released
    // before it is used. A callback that got this far can therefore still write to the loadable
    // after Detach returns.
    target = target_.lock();
  }
  if (method == "onSkippedAppUpdate") {
    if (target) target->OnSkipped();
  } else if (method == "onBeginLoadAppUpdate") {
    const int64_t total = args.at(0).AsLong();
    if (target) target->OnBegin(total);
  } else if (method == "onLoadProgressAppUpdated") {
    const int64_t loaded = args.at(0).AsLong();
    if (target) target->OnProgress(loaded);
  } else {
    throw ::platform::JavaException("no method " + method + " on interface " + interfaceName());
  }
  return {};
}

void AndroidUpdateChecker::Detach() {
  std::lock_guard lock(mutex_);
  target_.reset();
}

// Starts the check once, then waits frame by frame while it is in progress.
class InAppUpdateLoadable::Routine : public ::platform::IEnumerator {
 public:
  explicit Routine(std::shared_ptr<InAppUpdateLoadable> owner) : owner_(std::move(owner)) {}

  bool MoveNext() override {
    InAppUpdateLoadable& o = *owner_;
    // The flag lives in the loadable, not in the routine, so a second enumerator waits on the same
    // check instead of starting another.
    if (!o.check_started_) {
      o.check_started_ = true;
      StartCheck(o);
    }
    // Tested after StartCheck, so a failed start or an immediate answer ends the wait in this same
    // step.
    if (!o.isUpdateInProgress.load()) {
      o.DropChecker();
      return false;
    }
    const uint64_t answers = o.answers_.load();
    const auto now = std::chrono::steady_clock::now();
    // Each answer restarts the clock, so the limit applies to silence and not to the whole
    // download. With 30 s, a last progress report seen at 20 s lets the wait run until 50 s.
    if (answers != seen_answers_ || !since_) {
      seen_answers_ = answers;
      since_ = now;
    } else if (std::chrono::duration<float>(now - *since_).count() >= answer_timeout) {
      KeltoDebugExtensions::Warning(kChannel, "Check app version: no answer from the store for " +
                                                  std::to_string(answer_timeout) +
                                                  " s, loading goes on");
      o.Dispose();
      return false;
    }
    return true;
  }
  const ::platform::Wait& Current() const override { return wait_; }

 private:
  static void StartCheck(InAppUpdateLoadable& o) {
    if (!o.platform) {
      // Nothing can answer: there is nothing to wait for.
      o.isUpdateInProgress = false;
      return;
    }
    try {
      const auto bridge =
          ::platform::JavaBridge::FindClass(AndroidUpdateChecker::bridge_class_name);
      if (!bridge)
        throw ::platform::JavaException(std::string(AndroidUpdateChecker::bridge_class_name) +
                                        " not found");
      bridge->CallStatic("check", {o.platform});
    } catch (const std::exception& e) {
      KeltoDebugExtensions::Exception(kChannel, "Check app version", e);
      // Detaching first means a callback from a half-started check can no longer reach the
      // loadable.
      o.DropChecker();
      o.isUpdateInProgress = false;
    }
  }

  std::shared_ptr<InAppUpdateLoadable> owner_;
  uint64_t seen_answers_ = 0;
  std::optional<std::chrono::steady_clock::time_point> since_;
  ::platform::Wait wait_;
};

InAppUpdateLoadable::InAppUpdateLoadable(std::shared_ptr<AndroidUpdateChecker> checker)
    : platform(std::move(checker)) {}

// Built in two steps because the checker needs a weak pointer to a loadable that already has a
// shared owner.
std::shared_ptr<InAppUpdateLoadable> InAppUpdateLoadable::Create() {
  auto loadable = std::make_shared<InAppUpdateLoadable>(nullptr);
  loadable->platform = std::make_shared<AndroidUpdateChecker>(loadable);
  return loadable;
}

std::string InAppUpdateLoadable::GetProgressBytesString() {
  return progressString();
}

std::string InAppUpdateLoadable::progressString() {
  std::lock_guard lock(text_mutex_);
  return progress_string_;
}

std::shared_ptr<::platform::IEnumerator> InAppUpdateLoadable::GetEnumerator() {
  return std::make_shared<Routine>(shared_from_this());
}

void InAppUpdateLoadable::Dispose() {
  DropChecker();
  isUpdateInProgress = false;
}

// Detach comes before the reset because the plug-in may still hold its own reference to the proxy.
// A second call finds no checker and does nothing.
void InAppUpdateLoadable::DropChecker() {
  if (platform) platform->Detach();
  platform.reset();
}

void InAppUpdateLoadable::OnSkipped() {
  // The counter tells Routine that something arrived, even when the values themselves are
  // unchanged.
  ++answers_;
  // The checker is dropped by the main thread when it sees the wait end.
  isUpdateInProgress = false;
}

void InAppUpdateLoadable::OnBegin(int64_t total) {
  totalBytes = total;
  progress_ = 0;
  ++answers_;
}

void InAppUpdateLoadable::OnProgress(int64_t loaded) {
  const int64_t total = totalBytes.load();
  // The total is 0 until onBeginLoadAppUpdate reports one; the test avoids dividing by it and
  // leaves the progress as it was. 50 of 200 bytes gives 0.25.
  if (total > 0) progress_ = static_cast<float>(static_cast<double>(loaded) / total);
  std::string text = SceneManagement::LoadableObject::BytesToString(static_cast<double>(loaded),
                                                                    static_cast<double>(total));
  {
    // The text is formatted before the lock is taken, so the main thread's progressString waits
    // only for the move.
    std::lock_guard lock(text_mutex_);
    progress_string_ = std::move(text);
  }
  ++answers_;
}

void InAppUpdate::Init() {
  // Only Android has the plug-in; elsewhere a loadable would wait for an
  // answer that never comes.
  if (::platform::Device::platform() != ::platform::RuntimePlatform::Android) return;
  SceneManagement::SceneLoaderBase::AddLoadable(InAppUpdateLoadable::Create());
}

}  // namespace Kelto
