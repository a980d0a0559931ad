// The mobile analytics sink: forwards every logged event to the mobile
// analytics service (here its local event log "mobile_analytics.jsonl").
//
// Screen events are sampled per run: about one run in `f` sends them, where
// f is the engine remote setting "СuttingScreenViewEvent" (Cyrillic first
// letter), default `screenViewReduceFactor`.
#pragma once

#include <string>
#include <string_view>

#include "services/analytics_fields.h"

namespace Kelto {

class AnalyticsServiceLog {
 public:
  static constexpr std::string_view kFile = "mobile_analytics.jsonl";
  // "С" is U+0421.
  static constexpr std::string_view kSamplingKey = "\xD0\xA1uttingScreenViewEvent";
  static constexpr std::string_view kScreenViewEvent = "screen_view";
  static constexpr std::string_view kScreenClass = "screen_class";
  static constexpr std::string_view kScreenName = "screen_name";
  static constexpr int kNameLimit = 40;
  static constexpr int kTextLimit = 100;

  static inline int screenViewReduceFactor = 10;
  static inline bool collectScreenView = true;

  // Start-up call after the first scene (not gated).
  static void StaticAwake();
  static void RefreshCollectScreenView();
  static void Log(const std::string& event_name, const AnalyticsFields* fields);

  static void Reset();
};

}  // namespace Kelto
