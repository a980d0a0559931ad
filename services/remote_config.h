// Values the publisher can change remotely: text, integers, booleans and
// JSON dictionaries, each read with the caller's default.
//
// The service in use is made on first use: on a phone the class registered
// as "ConfigService" (looked up by name; a failure is logged and falls back),
// elsewhere the fallback service, which is always done and knows no keys.
// Every read falls back to the default on any failure unless the caller asks
// for the failure (`throwOnNotFound`).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/action.h"
#include "scenes/loadable.h"

namespace Kelto {

using RemoteDictionary = std::map<std::string, nlohmann::json>;

// A key the service does not hold.
class KeyNotFoundError : public std::out_of_range {
 public:
  explicit KeyNotFoundError(const std::string& key)
      : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

class RemoteConfig {
 public:
  class IService : public SceneManagement::ILoadable {
   public:
    // Listeners of the first completed update; ignored by the fallback.
    virtual void AddOnUpdated(Action callback) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key) = 0;
    virtual RemoteDictionary GetDictionary(const std::string& key) = 0;
  };

  class InvalidService : public IService {
   public:
    std::string identifier() override { return "RemoteConfig update"; }
    bool isDone() override { return true; }
    float progress() override { return 1; }
    std::string GetProgressBytesString() override { return {}; }
    std::shared_ptr<platform::IEnumerator> GetEnumerator() override { return nullptr; }
    void Dispose() override {}
    void AddOnUpdated(Action) override {}
    std::string GetString(const std::string& key) override { throw KeyNotFoundError(key); }
    int GetInt(const std::string& key) override { throw KeyNotFoundError(key); }
    bool GetBool(const std::string& key) override { throw KeyNotFoundError(key); }
    RemoteDictionary GetDictionary(const std::string& key) override { throw KeyNotFoundError(key); }
  };

  using Factory = std::function<std::shared_ptr<IService>()>;

  // The service in use (made on first use).
  static const std::shared_ptr<IService>& service();
  static bool IsUpdated();
  // Calls `callback` once the values are in: at once when they are.
  static void Update(Action callback);
  // The next scene switch waits until the values are in.
  static void UpdateWhileSceneLoading();

  static std::string GetString(const std::string& key, const std::string& defaultValue,
                               bool throwOnNotFound = false);
  static int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
  static bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
  static RemoteDictionary GetDictionary(const std::string& key, RemoteDictionary defaultValue,
                                        bool throwOnNotFound = false);

  // The run-time class lookup of the phone service. A null factory removes
  // the name.
  static void RegisterService(const std::string& class_name, Factory factory);
  // Drops the service in use (fresh runs in tests); the registry stays.
  static void Reset();

 private:
  template <class T, class Read>
  static T Get(T defaultValue, bool throwOnNotFound, Read read);

  static inline std::shared_ptr<IService> service_;
};

}  // namespace Kelto
