/*
 * Activates the stored values, then fetches and activates fresh ones, and gives typed reads of
 * single keys. Create makes the shared owner before it calls Start, because Start's weak_from_this
 * yields an empty pointer until a shared_ptr holds the object. Complete sets the done flag and
 * passes the waiting listeners to NextFrameCall. The getters go straight to the client through
 * Value and don't wait for that flag.
 */
#include "services/config_service.h"

#include <limits>
#include <stdexcept>

#include "core/next_frame_call.h"

namespace Kelto {

std::shared_ptr<ConfigService> ConfigService::Create() {
  auto service = std::make_shared<ConfigService>(RemoteConfigClient::DefaultInstance());
  service->Start();
  return service;
}

ConfigService::ConfigService(RemoteConfigClient& client) : remote(client) {}

// The completions may come from the service's worker thread: they only set
// the flag and queue the listeners for the main thread.
void ConfigService::Start() {
  // The callbacks hold only a weak pointer, so a pending request doesn't keep a dropped service
  // alive.
  std::weak_ptr<ConfigService> self = weak_from_this();
  remote.ActivateAsync([self](bool) {
    auto s = self.lock();
    if (!s) return;
    s->remote.FetchAndActivateAsync([self](bool) {
      if (auto s2 = self.lock()) s2->Complete();
    });
  });
}

// The flag and the list change under one lock: a listener added at the same time is either in the
// swapped list or finds the flag set.
void ConfigService::Complete() {
  std::vector<Action> listeners;
  {
    std::lock_guard<std::mutex> g(lock_);
    done_.store(true, std::memory_order_release);
    listeners.swap(on_updated_);
  }
  for (auto& l : listeners) NextFrameCall::Add(std::move(l));
}

void ConfigService::AddOnUpdated(Action callback) {
  if (!callback) return;
  {
    std::lock_guard<std::mutex> g(lock_);
    if (!isDone()) {
      on_updated_.push_back(std::move(callback));
      return;
    }
  }
  // Completed meanwhile: the listener still runs once, on the next frame.
  NextFrameCall::Add(std::move(callback));
}

RemoteConfigValue ConfigService::Value(const std::string& key) {
  auto v = remote.GetValue(key);
  if (!v) throw KeyNotFoundError(key);
  return *v;
}

std::string ConfigService::GetString(const std::string& key) {
  return Value(key).StringValue();
}

int ConfigService::GetInt(const std::string& key) {
  const int64_t v = Value(key).LongValue();
  // LongValue is 64-bit: 2147483648 throws here, where the bare cast would give -2147483648.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<int>(v);
}

bool ConfigService::GetBool(const std::string& key) {
  return Value(key).BooleanValue();
}

RemoteDictionary ConfigService::GetDictionary(const std::string& key) {
  const auto j = nlohmann::json::parse(Value(key).StringValue());
  // Valid JSON such as [1,2] is turned away here; malformed text has already thrown in parse.
  if (!j.is_object()) throw std::invalid_argument("remote value of " + key + " is not an object");
  RemoteDictionary out;
  for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = it.value();
  return out;
}

}  // namespace Kelto
