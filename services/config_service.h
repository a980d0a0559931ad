// The phone's remote configuration service: on construction it activates the
// values fetched in an earlier run, then fetches fresh ones and activates
// them; either step may fail, and the service is done after both. Listeners
// added before then run once, on the main thread at the next frame.
//
// Also the loader's wait: as its own enumerator it keeps waiting until done.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/routine/wait.h"
#include "services/remote_config.h"
#include "services/remote_config_client.h"

namespace Kelto {

class ConfigService : public RemoteConfig::IService,
                      public platform::IEnumerator,
                      public std::enable_shared_from_this<ConfigService> {
 public:
  static constexpr const char* kClassName = "ConfigService";

  // Starts the activate-and-fetch at once; use Create (it needs a shared owner
  // only for the loader's enumerator).
  static std::shared_ptr<ConfigService> Create();
  explicit ConfigService(RemoteConfigClient& remote);

  RemoteConfigClient& remote;

  std::string identifier() override { return "Remote Config update"; }
  bool isDone() override { return done_.load(std::memory_order_acquire); }
  float progress() override { return isDone() ? 1.0f : 0.0f; }
  std::string GetProgressBytesString() override { return {}; }
  std::shared_ptr<platform::IEnumerator> GetEnumerator() override { return shared_from_this(); }
  void Dispose() override {}

  void AddOnUpdated(Action callback) override;
  std::string GetString(const std::string& key) override;
  // Out of the 32-bit range fails.
  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  // The value must be a JSON object.
  RemoteDictionary GetDictionary(const std::string& key) override;

  bool MoveNext() override { return !isDone(); }
  const platform::Wait& Current() const override { return next_frame_; }

 private:
  void Start();
  void Complete();
  RemoteConfigValue Value(const std::string& key);

  std::atomic<bool> done_{false};
  std::mutex lock_;
  std::vector<Action> on_updated_;
  platform::Wait next_frame_;
};

}  // namespace Kelto
