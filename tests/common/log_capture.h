// Captures the log lines written while it lives.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<platform::LogLine> lines() const;
  // Lines whose text contains `needle`, optionally of one level.
  int Count(std::string_view needle) const;
  int Count(platform::LogLevel level, std::string_view needle = {}) const;
  bool Contains(std::string_view needle) const { return Count(needle) > 0; }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<platform::LogLine> lines_;
  platform::Log::ListenerId id_;
};

}  // namespace testing_support
