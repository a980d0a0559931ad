// Where the analytics sinks send their events: an append-only local log per
// sink, one JSON object a line, under the player data folder
// (<persistent data path>/analytics/<file>). It stands for the vendor
// services, whose only observable behaviour here is what is sent and when.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Kelto {

class AnalyticsEventLog {
 public:
  static std::string PathOf(std::string_view file_name);
  // Appends `event` as one line, with "time" (seconds since 1970) added to
  // an object; throws std::runtime_error when the file
  // cannot be written (the sinks log it).
  static void Append(std::string_view file_name, const nlohmann::json& event);
};

}  // namespace Kelto
