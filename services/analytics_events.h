// The named analytics events; an event is logged under its member name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelto {

enum class AnalyticsEvents : int32_t {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

// Member name; empty for a value that is not a member.
std::string_view ToString(AnalyticsEvents event);
std::optional<AnalyticsEvents> ParseAnalyticsEvents(std::string_view name);

}  // namespace Kelto
