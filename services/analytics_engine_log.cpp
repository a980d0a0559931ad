/*
 * Turns analytics events into JSON lines in the engine log. StaticAwake subscribes the sink, and
 * from then on events travel from AnalyticsManager::Log through the delegate into Log. A
 * std::exception on the way to the file ends in the debug log and does not reach the sender.
 */
#include "services/analytics_engine_log.h"

#include <nlohmann/json.hpp>

#include "core/awake_static.h"
#include "core/kelto_debug.h"
#include "services/analytics_event_log.h"
#include "services/analytics_manager.h"

namespace Kelto {

namespace {

using SinkDelegate = platform::Delegate<void(const std::string&, const AnalyticsFields*)>;

// One static instance gives the sink a fixed identity, so the Contains check in StaticAwake finds
// it and a second call does not write events twice.
const SinkDelegate& Sink() {
  static const SinkDelegate sink = [](const std::string& name, const AnalyticsFields* fields) {
    AnalyticsEngineLog::Log(name, fields);
  };
  return sink;
}

// Text, 32-bit integers and 32-bit floats pass unchanged; the rest as text.
nlohmann::json CustomValue(const AnalyticsValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<int32_t>(&value)) return *i;
  if (auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
  return ToText(value);
}

}  // namespace

// The limited-tracking switches of the other phone platform do not apply:
// the phone profile is Android.
void AnalyticsEngineLog::StaticAwake() {
  AwakeStatic::Done("AnalyticsEngineLog");
  auto& event = AnalyticsManager::OnLogEvent();
  if (!event.Contains(Sink())) event += Sink();
}

void AnalyticsEngineLog::Log(const std::string& event_name, const AnalyticsFields* fields) {
  try {
    nlohmann::json line{{"custom_event", event_name}};
    // Null and empty fields both give a line without a "data" key.
    if (fields && !fields->empty()) {
      nlohmann::json data = nlohmann::json::object();
      // A screen event keeps just its message field, stored as "screen"; a missing message gives
      // empty text.
      if (event_name == "LogScreen") {
        const AnalyticsValue* message = fields->Find(AnalyticsManager::default_field_name);
        data["screen"] = message ? ToText(*message) : std::string();
      } else {
        for (const auto& [field, value] : *fields) data[field] = CustomValue(value);
      }
      line["data"] = std::move(data);
    }
    AnalyticsEventLog::Append(kFile, line);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(KeltoDebug::Analytics, "AnalyticsEngineLog", e);
  }
}

}  // namespace Kelto
