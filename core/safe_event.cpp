#include "core/safe_event.h"

#include "core/utils.h"

namespace Kelto::safe_event_detail {

void LogFailure(std::exception_ptr error, bool removing) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Utils::LogException(e, "SafeEvent");
  } catch (...) {
    // A failure that carries no inner error (not a std::exception).
    platform::Log::Info(std::string(removing ? "SafeEvent remove with TargetInvocationException: "
                                             : "SafeEvent TargetInvocationException: ") +
                        "unknown exception");
  }
}

}  // namespace Kelto::safe_event_detail
