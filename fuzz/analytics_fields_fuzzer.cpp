// AnalyticsManager::ConvertStringToFieldss over any text: fields, or the
// argument error it documents for a repeated name; nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/argument_error.h"
#include "services/analytics_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const auto fields = Kelto::AnalyticsManager::ConvertStringToFieldss(text);
    (void)Kelto::AnalyticsManager::ConvertFieldsToString(&fields);
  } catch (const Kelto::ArgumentError&) {
  }
  return 0;
}
