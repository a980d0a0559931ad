// The engine's remote settings: integer values the publisher can change,
// read by the analytics sink (its screen-event sampling). Backed by a local
// key-value source that the developer menu and tests fill; `Update` stands
// for the service reporting fresh values.
#pragma once

#include <map>
#include <string>

#include "platform/object/event.h"

namespace Kelto {

class EngineRemoteSettings {
 public:
  static int GetInt(const std::string& key, int defaultValue);
  static bool HasKey(const std::string& key) { return values_.count(key) != 0; }
  static void SetInt(const std::string& key, int value) { values_[key] = value; }
  // New values arrived: raises `Updated`.
  static void Update() { updated_.Invoke(); }
  static platform::Event<>& Updated() { return updated_; }
  static void Reset() {
    values_.clear();
    updated_.Clear();
  }

 private:
  static inline std::map<std::string, int> values_;
  static inline platform::Event<> updated_;
};

}  // namespace Kelto
