/*
 * Maps event values to their names and back through one table, which both directions scan from the
 * top.
 */
#include "services/analytics_events.h"

#include <array>
#include <utility>

namespace Kelto {

namespace {
// An enum member needs a row here: without one ToString gives empty text, which
// AnalyticsManager::Log refuses as a name.
constexpr std::array<std::pair<AnalyticsEvents, std::string_view>, 9> kNames{{
    {AnalyticsEvents::StartApplication, "StartApplication"},
    {AnalyticsEvents::CloseApplication, "CloseApplication"},
    {AnalyticsEvents::LogScreen, "LogScreen"},
    {AnalyticsEvents::Promo, "Promo"},
    {AnalyticsEvents::VersionApplication, "VersionApplication"},
    {AnalyticsEvents::Custom, "Custom"},
    {AnalyticsEvents::LevelComplete, "LevelComplete"},
    {AnalyticsEvents::DownloadFromServer, "DownloadFromServer"},
    {AnalyticsEvents::Notification, "Notification"},
}};
}  // namespace

std::string_view ToString(AnalyticsEvents event) {
  for (const auto& [e, name] : kNames)
    if (e == event) return name;
  return {};
}

// The match is exact and case-sensitive, so "promo" gives nullopt.
std::optional<AnalyticsEvents> ParseAnalyticsEvents(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace Kelto
