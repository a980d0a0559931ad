// The engine analytics sink: every logged event as a custom event of the
// engine's own analytics (here its local event log "engine_analytics.jsonl").
#pragma once

#include <string>
#include <string_view>

#include "services/analytics_fields.h"

namespace Kelto {

class AnalyticsEngineLog {
 public:
  static constexpr std::string_view kFile = "engine_analytics.jsonl";

  // Gated start-up call before the first scene.
  static void StaticAwake();
  static void Log(const std::string& event_name, const AnalyticsFields* fields);
};

}  // namespace Kelto
