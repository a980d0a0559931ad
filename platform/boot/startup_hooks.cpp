#include "platform/boot/startup_hooks.h"

#include <exception>

#include "platform/log/log.h"

namespace platform {

void StartupHooks::AddBeforeFirstScene(std::string name, Call call) {
  before_.push_back({std::move(name), std::move(call)});
}

void StartupHooks::AddAfterFirstScene(std::string name, Call call) {
  after_.push_back({std::move(name), std::move(call)});
}

void StartupHooks::Clear() {
  before_.clear();
  after_.clear();
}

void StartupHooks::Run(std::vector<Entry>& list) {
  // A copy: a call may register further calls (they run at the next start).
  const std::vector<Entry> calls = list;
  for (const Entry& e : calls) {
    Guarded("Start-up call " + e.name, e.call);
  }
}

void StartupHooks::RunBefore() {
  Run(before_);
}
void StartupHooks::RunAfter() {
  Run(after_);
}

}  // namespace platform
