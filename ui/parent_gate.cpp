#include "ui/parent_gate.h"

#include "core/kelto_debug.h"

namespace Kelto {

void ParentGate::Ask(Action on_passed, Action on_closed) {
  if (!presenter_) {
    KeltoDebugExtensions::Warning(KeltoDebug::Game,
                                  "No parent gate: an action for grown-ups was refused");
    if (on_closed) on_closed();
    return;
  }
  // A copy: the presenter may replace itself while it runs.
  Presenter presenter = presenter_;
  presenter(std::move(on_passed), std::move(on_closed));
}

}  // namespace Kelto
