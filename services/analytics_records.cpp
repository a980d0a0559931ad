/*
 * Reads the logs of both sinks back into one list of records. ReadFile takes a log line by line
 * through Parse, Read merges the results, and Clear empties the same two files, so kFiles decides
 * what both cover. Paths come from AnalyticsEventLog, which the sinks also write through.
 */
#include "services/analytics_records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/kelto_debug.h"
#include "services/analytics_engine_log.h"
#include "services/analytics_event_log.h"
#include "services/analytics_service_log.h"

namespace Kelto {
namespace {

// A JSON string is returned without its quotes; other kinds use their JSON text, so the number 12
// becomes "12".
std::string Text(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The sinks name the event and its fields differently.
bool Parse(const std::string& line, const std::string& sink, AnalyticsRecord& out) {
  // With exceptions off, a broken line parses to a discarded value, which is not an object.
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (!j.is_object()) return false;
  // The service log writes "event" with "params", the engine log "custom_event" with "data".
  const char* name_key = j.contains("event") ? "event" : "custom_event";
  const auto name = j.find(name_key);
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) return false;
  out.sink = sink;
  out.event = name->get<std::string>();
  const auto time = j.find("time");
  out.time = time != j.end() && time->is_number_integer() ? time->get<int64_t>() : 0;
  for (const char* fields_key : {"params", "data"}) {
    const auto fields = j.find(fields_key);
    if (fields == j.end() || !fields->is_object()) continue;
    for (const auto& [field, value] : fields->items()) out.fields.emplace_back(field, Text(value));
  }
  return true;
}

const std::string kFiles[] = {std::string(AnalyticsServiceLog::kFile),
                              std::string(AnalyticsEngineLog::kFile)};

}  // namespace

std::vector<AnalyticsRecord> AnalyticsRecords::ReadFile(const std::string& file_name,
                                                        int* skipped) {
  std::vector<AnalyticsRecord> out;
  if (skipped) *skipped = 0;
  // If the file cannot be opened the first getline fails, and the result is empty with a skipped
  // count of zero.
  std::ifstream in(AnalyticsEventLog::PathOf(file_name));
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    AnalyticsRecord record;
    if (Parse(line, file_name, record))
      out.push_back(std::move(record));
    else if (skipped)
      ++*skipped;
  }
  return out;
}

std::vector<AnalyticsRecord> AnalyticsRecords::Read() {
  std::vector<AnalyticsRecord> all;
  for (const std::string& file : kFiles) {
    auto records = ReadFile(file);
    // Within a log the later line is the newer, also within one second.
    std::reverse(records.begin(), records.end());
    all.insert(all.end(), std::make_move_iterator(records.begin()),
               std::make_move_iterator(records.end()));
  }
  // Stability keeps the reversed order within one second. Lines A (time 5), B (5) and C (6)
  // reverse to C, B, A and stay so; an unstable sort could swap A and B.
  std::stable_sort(all.begin(), all.end(), [](const AnalyticsRecord& a, const AnalyticsRecord& b) {
    return a.time > b.time;
  });
  return all;
}

bool AnalyticsRecords::Clear() {
  bool ok = true;
  for (const std::string& file : kFiles) {
    const std::filesystem::path path = AnalyticsEventLog::PathOf(file);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
      KeltoDebugExtensions::Error(KeltoDebug::Analytics,
                                  "Could not delete the records of " + path.string());
      // The loop goes on, so one failure does not keep the other log from being emptied.
      ok = false;
    }
  }
  return ok;
}

}  // namespace Kelto
