#include "content/startup.h"

#include "core/startup_calls.h"

namespace content {

void RegisterStartup() {
  Kelto::RegisterStartupCalls();
}

}  // namespace content
