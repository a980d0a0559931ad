// What the analytics sinks wrote to this device, for a parent to read: the
// local event logs (AnalyticsEventLog) of both sinks, parsed line by line.
//
// A line that is not a JSON object naming its event is skipped (a log cut by
// a kill, a damaged file); a missing file reads as empty. Clear empties the
// logs; the sinks go on appending to them. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kelto {

struct AnalyticsRecord {
  std::string sink;  // the log's file name
  std::string event;
  // Seconds since 1970 when the line was written; 0 for lines without one.
  int64_t time = 0;
  // Field name and value as text, in the order of the line.
  std::vector<std::pair<std::string, std::string>> fields;
};

class AnalyticsRecords {
 public:
  // Every record of both logs, newest first.
  static std::vector<AnalyticsRecord> Read();
  // One log's records in file order; `skipped` counts the damaged lines.
  static std::vector<AnalyticsRecord> ReadFile(const std::string& file_name,
                                               int* skipped = nullptr);
  // Empties both logs; false (and an error line) when one could not be.
  static bool Clear();
};

}  // namespace Kelto
