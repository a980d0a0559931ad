// The remote configuration service's client, as the phone build uses it:
// a default instance whose fetched values are activated explicitly. Its
// "server" is a local key-value source: a JSON object of keys to values in
// <persistent data path>/remote_config.json, or the values a test or the
// developer menu set. Fetched values are kept on the device
// (remote_config_fetched.json) and are what the next run activates before
// fetching again.
//
// Completion callbacks run inside the calls (the real service may call them
// from a worker thread; callers must not assume either).
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Kelto {

class RemoteConfigValue {
 public:
  explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}
  const std::string& StringValue() const { return text_; }
  // "true"/"1"/"yes"/"on" (any case) read as true, anything else false.
  bool BooleanValue() const;
  // Throws std::invalid_argument when the text is not a 64-bit integer.
  int64_t LongValue() const;

 private:
  std::string text_;
};

class RemoteConfigClient {
 public:
  static RemoteConfigClient& DefaultInstance();

  // Makes the values fetched in an earlier run the active ones.
  void ActivateAsync(std::function<void(bool)> done);
  // Reads the source and activates what it holds; false when there is none.
  void FetchAndActivateAsync(std::function<void(bool)> done);
  std::optional<RemoteConfigValue> GetValue(const std::string& key) const;

  // The source's values instead of the file (tests, developer menu).
  void SetSourceValues(nlohmann::json values);
  void ClearSourceValues();
  static std::string SourcePath();
  static std::string FetchedPath();
  // Drops active values and the in-memory source (fresh runs in tests).
  void Reset();

 private:
  mutable std::mutex lock_;
  nlohmann::json active_ = nlohmann::json::object();
  std::optional<nlohmann::json> source_;
};

}  // namespace Kelto
