#include "services/analytics_event_log.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/device/device.h"

namespace Kelto {

std::string AnalyticsEventLog::PathOf(std::string_view file_name) {
  return platform::Device::persistentDataPath() + "/analytics/" + std::string(file_name);
}

void AnalyticsEventLog::Append(std::string_view file_name, const nlohmann::json& event) {
  const std::filesystem::path path = PathOf(file_name);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::app);
  if (!out) throw std::runtime_error("cannot open the event log " + path.string());
  // The time of writing, so a reader (the parent page) can tell when.
  nlohmann::json line = event;
  if (line.is_object()) line["time"] = static_cast<int64_t>(std::time(nullptr));
  // Replaces invalid UTF-8 instead of throwing: names come from game code.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) throw std::runtime_error("cannot write the event log " + path.string());
}

}  // namespace Kelto
