/*
 * Plays the store's side of the review and update bridges by registering fake Java classes whose
 * handlers answer from worker threads. A handler checks its listener, copies the PhoneStore
 * settings and starts a worker, which sleeps and then calls the listener through Tell. Each fake's
 * handler owns its Workers, so dropping the fake stops and joins the threads.
 */
#include "services/store_plugin_fakes.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/device/fake_java_class.h"
#include "platform/device/java_bridge.h"
#include "platform/device/java_proxy.h"
#include "platform/device/phone_store.h"
#include "services/in_app_review.h"
#include "services/in_app_update.h"

namespace Kelto {
namespace {

using platform::JavaArgs;
using platform::JavaValue;
using platform::PhoneStore;

// The fake's threads; dropping it stops and joins them.
class Workers {
 public:
  // The threads are moved to a local vector, which is destroyed before the members, so a worker
  // still waking up finds `wake_` and `sleep_mutex_` alive. All are asked to stop before the first
  // join, so the joins do not wait out one sleep after another.
  ~Workers() {
    std::vector<std::jthread> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(threads_);
    }
    for (auto& t : threads) t.request_stop();
    wake_.notify_all();
  }  // the jthreads join here

  // With `wait`, the call returns once the worker is done: the answer still
  // comes from another thread, but before the bridged call returns.
  void Start(std::function<void(Workers&, std::stop_token)> work, bool wait) {
    std::lock_guard lock(mutex_);
    std::jthread& started = threads_.emplace_back(
        [this, work = std::move(work)](std::stop_token stop) { work(*this, stop); });
    // `mutex_` is held during this join, so the work, and a listener it calls, must not call Start
    // on the same Workers.
    if (wait) started.join();
  }
  // False when stopped instead.
  bool Sleep(std::stop_token stop, int ms) {
    // The predicate is constantly false, so a spurious wake-up does not cut the sleep short; only
    // the timeout or a stop request ends it. A negative time counts as zero.
    std::unique_lock lock(sleep_mutex_);
    wake_.wait_for(lock, stop, std::chrono::milliseconds(std::max(ms, 0)), [] { return false; });
    return !stop.stop_requested();
  }

 private:
  std::mutex mutex_;
  std::vector<std::jthread> threads_;
  std::mutex sleep_mutex_;
  std::condition_variable_any wake_;
};

// A proxy call from the worker: a listener that throws must not end the thread
// by an exception (std::terminate); the call is simply lost, as on the phone.
void Tell(const std::shared_ptr<platform::JavaProxy>& listener, const std::string& method,
          JavaArgs args = {}) {
  try {
    listener->Invoke(method, args);
  } catch (...) {
  }
}

void RegisterReviewFake() {
  auto workers = std::make_shared<Workers>();
  auto fake =
      std::make_shared<platform::FakeJavaClass>(std::string(InAppReview::bridge_class_name));
  fake->On("launch", [workers](const JavaArgs& a) {
    auto listener = a.at(0).AsProxy();
    if (!listener) throw platform::JavaException("launch: null listener");
    // A copy, so changing the settings later does not alter an answer already on its way.
    const PhoneStore store = PhoneStore::Get();
    if (store.review == PhoneStore::Review::Silent) return;
    // The worker receives Workers by reference instead of capturing the shared pointer: an owning
    // thread would keep alive the very object that has to stop it. With no delay the call waits,
    // so the answer arrives before "launch" returns.
    workers->Start(
        [listener, store](Workers& w, std::stop_token stop) {
          if (!w.Sleep(stop, store.answer_delay_ms)) return;
          Tell(listener, store.review == PhoneStore::Review::Complete ? "onComplete" : "onFailed");
        },
        store.answer_delay_ms <= 0);
  });
  platform::JavaBridge::RegisterClass(InAppReview::bridge_class_name, fake);
}

void RegisterUpdateFake() {
  auto workers = std::make_shared<Workers>();
  auto fake = std::make_shared<platform::FakeJavaClass>(
      std::string(AndroidUpdateChecker::bridge_class_name));
  fake->On("check", [workers](const JavaArgs& a) {
    auto listener = a.at(0).AsProxy();
    if (!listener) throw platform::JavaException("check: null listener");
    const PhoneStore store = PhoneStore::Get();
    if (store.update_check_throws)
      throw platform::JavaException(
          "com.google.android.play.core.install.InstallException: "
          "the store service is not available");
    if (!store.update_check_answers) return;
    // Only the short "no update" answer may be waited for. A download takes many sleeps and would
    // block the caller until its end.
    workers->Start(
        [listener, store](Workers& w, std::stop_token stop) {
          if (!w.Sleep(stop, store.answer_delay_ms)) return;
          if (!store.update_available || store.update_bytes <= 0) {
            Tell(listener, "onSkippedAppUpdate");
            return;
          }
          Tell(listener, "onBeginLoadAppUpdate", {store.update_bytes});
          // Bytes per progress interval: 1000 bytes a second at 250 ms gives 250. The minimum of 1
          // keeps the loop advancing when the division rounds down to 0, as with 3 bytes a second
          // at 100 ms.
          const int64_t step = std::max<int64_t>(
              1, store.update_bytes_per_second * std::max(store.progress_interval_ms, 1) / 1000);
          int64_t loaded = 0;
          while (loaded < store.update_bytes) {
            if (!w.Sleep(stop, store.progress_interval_ms)) return;
            // Capped so that the last report equals the total: 600 bytes in steps of 250 report
            // 250, 500 and 600. With a failure set at 500, only 250 is reported, because the check
            // comes before the call.
            loaded = std::min(loaded + step, store.update_bytes);
            if (store.update_fails_after_bytes && loaded >= *store.update_fails_after_bytes) break;
            Tell(listener, "onLoadProgressAppUpdated", {loaded});
          }
          Tell(listener, "onSkippedAppUpdate");
        },
        store.answer_delay_ms <= 0 && !store.update_available);
  });
  platform::JavaBridge::RegisterClass(AndroidUpdateChecker::bridge_class_name, fake);
}

}  // namespace

size_t StorePluginFakes::RegisterPhoneFakes() {
  // The static's initialiser runs once, which keeps the fakes from being added twice. The function
  // handed over makes new Workers each time it is run.
  static const size_t id = platform::JavaBridge::AddPhoneFake([] {
    RegisterReviewFake();
    RegisterUpdateFake();
  });
  return id;
}

}  // namespace Kelto
