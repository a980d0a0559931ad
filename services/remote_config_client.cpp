/*
 * Keeps a set of key-value pairs active and refreshes it from a source, either memory or a file. A
 * fetch writes what it found to the fetched file and activates it; ActivateAsync loads that file
 * again, so a later run has values before its own fetch. `lock_` guards `active_` and `source_`,
 * and is released before a completion callback runs, because the mutex is not recursive and the
 * callback may well call GetValue.
 */
#include "services/remote_config_client.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/device/device.h"

namespace Kelto {

namespace {

// Parsing runs with exceptions off, so a missing file, malformed text and a non-object all give
// nullopt. An empty object still counts as values.
std::optional<nlohmann::json> ReadObject(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// Strings are taken without their JSON quotes and other values as JSON text, so both 3 and "3"
// become the text 3, which LongValue can read.
std::string Text(const nlohmann::json& v) {
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const {
  std::string t = text_;
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t == "true" || t == "1" || t == "yes" || t == "on";
}

int64_t RemoteConfigValue::LongValue() const {
  int64_t v = 0;
  const char* end = text_.data() + text_.size();
  auto r = std::from_chars(text_.data(), end, v);
  // The whole text must be used up: "12ab" stops at the 'a' and "3.0" at the point, so both throw,
  // as do an empty text and a number beyond 64 bits.
  if (r.ec != std::errc() || r.ptr != end) {
    throw std::invalid_argument("remote value \"" + text_ + "\" is not an integer");
  }
  return v;
}

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
  static RemoteConfigClient instance;
  return instance;
}

std::string RemoteConfigClient::SourcePath() {
  return platform::Device::persistentDataPath() + "/remote_config.json";
}

std::string RemoteConfigClient::FetchedPath() {
  return platform::Device::persistentDataPath() + "/remote_config_fetched.json";
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool)> done) {
  auto fetched = ReadObject(FetchedPath());
  {
    std::lock_guard<std::mutex> g(lock_);
    if (fetched) active_ = std::move(*fetched);
  }
  if (done) done(fetched.has_value());
}

void RemoteConfigClient::FetchAndActivateAsync(std::function<void(bool)> done) {
  std::optional<nlohmann::json> values;
  {
    std::lock_guard<std::mutex> g(lock_);
    values = source_;
  }
  // Values set in memory win over the file, even when they are an empty object.
  if (!values) values = ReadObject(SourcePath());
  if (values) {
    std::ofstream out(FetchedPath(), std::ios::trunc);
    if (out) out << values->dump();
    std::lock_guard<std::mutex> g(lock_);
    active_ = *values;
  }
  if (done) done(values.has_value());
}

std::optional<RemoteConfigValue> RemoteConfigClient::GetValue(const std::string& key) const {
  std::lock_guard<std::mutex> g(lock_);
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return RemoteConfigValue(Text(*it));
}

void RemoteConfigClient::SetSourceValues(nlohmann::json values) {
  std::lock_guard<std::mutex> g(lock_);
  // A non-object becomes an empty object, so the next fetch succeeds with no keys, and `active_`
  // stays an object that GetValue can search.
  source_ = values.is_object() ? std::move(values) : nlohmann::json::object();
}

void RemoteConfigClient::ClearSourceValues() {
  std::lock_guard<std::mutex> g(lock_);
  source_.reset();
}

void RemoteConfigClient::Reset() {
  std::lock_guard<std::mutex> g(lock_);
  active_ = nlohmann::json::object();
  source_.reset();
}

}  // namespace Kelto
