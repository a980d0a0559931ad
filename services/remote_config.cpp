/*
 * Gives the game its remotely set values through one shared service and turns failed reads into
 * the caller's default. The service is made by the first call that needs it and is then kept in
 * `service_` until Reset, so a factory has to be registered before that first call to have an
 * effect. The typed getters all go through Get, which holds the single rule for failures.
 */
#include "services/remote_config.h"

#include <unordered_map>

#include "core/catched_exception.h"
#include "platform/device/device.h"
#include "scenes/scene_loader_base.h"
#include "services/config_service.h"

namespace Kelto {

namespace {

std::unordered_map<std::string, RemoteConfig::Factory>& Registry() {
  static std::unordered_map<std::string, RemoteConfig::Factory> registry{
      {ConfigService::kClassName,
       [] { return std::shared_ptr<RemoteConfig::IService>(ConfigService::Create()); }},
  };
  return registry;
}

}  // namespace

// Only the table changes here. A service that has already been made stays in use until Reset.
void RemoteConfig::RegisterService(const std::string& class_name, Factory factory) {
  if (factory) {
    Registry()[class_name] = std::move(factory);
  } else {
    Registry().erase(class_name);
  }
}

// The fallback is cached like the real service, so a failed creation is logged once and not tried
// again before Reset. The result refers to `service_` itself: Reset empties it, so copy the
// pointer to keep the service longer.
const std::shared_ptr<RemoteConfig::IService>& RemoteConfig::service() {
  if (service_) return service_;
  if (platform::Device::isMobilePlatform()) {
    try {
      auto it = Registry().find(ConfigService::kClassName);
      if (it == Registry().end()) {
        throw std::runtime_error(std::string("Could not load type '") + ConfigService::kClassName +
                                 "'");
      }
      service_ = it->second();
      if (!service_) throw std::runtime_error("the remote configuration service was not created");
    } catch (const std::exception& e) {
      CatchedException::Log("RemoteConfig", e);
      service_.reset();
    }
  }
  if (!service_) service_ = std::make_shared<InvalidService>();
  return service_;
}

// Does not make the service, so this is false before first use, even where the fallback would be
// done at once.
bool RemoteConfig::IsUpdated() {
  return service_ && service_->isDone();
}

void RemoteConfig::Update(Action callback) {
  const auto& s = service();
  if (!s->isDone()) {
    s->AddOnUpdated(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void RemoteConfig::UpdateWhileSceneLoading() {
  SceneManagement::SceneLoaderBase::AddLoadable(service());
}

// service() is called inside the try, so a failure there also ends in the default. The bare
// rethrow keeps the exception's type: with the fallback service, GetInt("x", 5) gives 5, and with
// `throwOnNotFound` the caller sees KeyNotFoundError.
template <class T, class Read>
T RemoteConfig::Get(T defaultValue, bool throwOnNotFound, Read read) {
  try {
    return read(*service());
  } catch (...) {
    if (throwOnNotFound) throw;
    return defaultValue;
  }
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue,
                                    bool throwOnNotFound) {
  return Get<std::string>(defaultValue, throwOnNotFound,
                          [&](IService& s) { return s.GetString(key); });
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
  return Get<int>(defaultValue, throwOnNotFound, [&](IService& s) { return s.GetInt(key); });
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
  return Get<bool>(defaultValue, throwOnNotFound, [&](IService& s) { return s.GetBool(key); });
}

RemoteDictionary RemoteConfig::GetDictionary(const std::string& key, RemoteDictionary defaultValue,
                                             bool throwOnNotFound) {
  return Get<RemoteDictionary>(std::move(defaultValue), throwOnNotFound,
                               [&](IService& s) { return s.GetDictionary(key); });
}

void RemoteConfig::Reset() {
  service_.reset();
}

}  // namespace Kelto
