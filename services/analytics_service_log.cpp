/*
 * Shapes analytics events for the mobile log and samples screen events. StaticAwake subscribes the
 * sink and decides whether screens are collected; a remote settings update decides again. Log
 * reads that shared flag, renames screen events and converts field values before handing the line
 * to AnalyticsEventLog.
 */
#include "services/analytics_service_log.h"

#include <nlohmann/json.hpp>

#include "core/kelto_debug.h"
#include "platform/base/random.h"
#include "services/analytics_event_log.h"
#include "services/analytics_manager.h"
#include "services/engine_remote_settings.h"

namespace Kelto {

namespace {

using SinkDelegate = platform::Delegate<void(const std::string&, const AnalyticsFields*)>;

const SinkDelegate& Sink() {
  static const SinkDelegate sink = [](const std::string& name, const AnalyticsFields* fields) {
    AnalyticsServiceLog::Log(name, fields);
  };
  return sink;
}

const platform::Delegate<void()>& RemoteUpdated() {
  static const platform::Delegate<void()> handler = [] {
    AnalyticsServiceLog::RefreshCollectScreenView();
  };
  return handler;
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n\f\v");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n\f\v");
  return s.substr(b, e - b + 1);
}

// Numbers stay numbers, nothing becomes 0, and text is trimmed before it is cut, so outer spaces
// do not use up the limit.
nlohmann::json Parameter(const AnalyticsValue& value) {
  struct Visitor {
    nlohmann::json operator()(std::monostate) const { return 0; }
    nlohmann::json operator()(int32_t v) const { return v; }
    nlohmann::json operator()(int64_t v) const { return v; }
    nlohmann::json operator()(float v) const { return static_cast<double>(v); }
    nlohmann::json operator()(double v) const { return v; }
    nlohmann::json operator()(const std::string& v) const {
      // The cut counts bytes and may split a UTF-8 character; Append replaces the broken bytes
      // when it writes.
      return Trimmed(v).substr(0, AnalyticsServiceLog::kTextLimit);
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

void AnalyticsServiceLog::StaticAwake() {
  KeltoDebugExtensions::Log(KeltoDebug::Analytics, "AnalyticsServiceLog initialize");
  auto& event = AnalyticsManager::OnLogEvent();
  // Removing before adding leaves a single subscription when StaticAwake runs again.
  event -= Sink();
  event += Sink();
  RefreshCollectScreenView();
  auto& updated = EngineRemoteSettings::Updated();
  updated -= RemoteUpdated();
  updated += RemoteUpdated();
}

void AnalyticsServiceLog::RefreshCollectScreenView() {
  const int f = EngineRemoteSettings::GetInt(std::string(kSamplingKey), screenViewReduceFactor);
  // A factor of 1 or less collects without a draw, which also covers zero and negative settings.
  // With 10 it draws from Range(1, 11) and collects on a 1.
  collectScreenView = f <= 1 || platform::Random::Range(1, f + 1) == 1;
}

void AnalyticsServiceLog::Log(const std::string& event_name, const AnalyticsFields* fields) {
  try {
    const std::string name = event_name.substr(0, kNameLimit);
    nlohmann::json line{{"event", name}};
    // Events without fields are written before the sampling check and carry no "params".
    if (!fields || fields->empty()) {
      AnalyticsEventLog::Append(kFile, line);
      return;
    }
    nlohmann::json params = nlohmann::json::object();
    if (name == "LogScreen") {
      if (!collectScreenView) return;
      line["event"] = kScreenViewEvent;
      params[std::string(kScreenClass)] = "game.scene";
      const AnalyticsValue* message = fields->Find(AnalyticsManager::default_field_name);
      params[std::string(kScreenName)] = message ? ToText(*message) : std::string();
      for (const auto& [field, value] : *fields) {
        // The message is already stored as the screen name.
        if (field != AnalyticsManager::default_field_name) params[field] = Parameter(value);
      }
    } else {
      for (const auto& [field, value] : *fields) params[field] = Parameter(value);
    }
    line["params"] = std::move(params);
    AnalyticsEventLog::Append(kFile, line);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(KeltoDebug::Analytics, "AnalyticsServiceLog", e);
  }
}

// Restores the sampling values; subscriptions stay as they are.
void AnalyticsServiceLog::Reset() {
  screenViewReduceFactor = 10;
  collectScreenView = true;
}

}  // namespace Kelto
