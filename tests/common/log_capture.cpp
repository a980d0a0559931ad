/*
 * Collects the log lines of a test in memory: the constructor hooks a listener into the platform
 * log, and the destructor takes it out again. One mutex guards the list, so lines may arrive from
 * another thread while a test counts them.
 */
#include "tests/common/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
  id_ = platform::Log::AddListener([this](const platform::LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() {
  platform::Log::RemoveListener(id_);
}

std::vector<platform::LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int LogCapture::Count(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& l : lines_) n += l.text.find(needle) != std::string::npos;
  return n;
}

int LogCapture::Count(platform::LogLevel level, std::string_view needle) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // An empty needle is found in any text, so the header's default counts the lines of `level`
  // whatever they say.
  for (const auto& l : lines_) n += l.level == level && l.text.find(needle) != std::string::npos;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace testing_support
