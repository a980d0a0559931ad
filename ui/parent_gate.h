// The adult gate's seam: every action meant for grown-ups (the settings
// panel, the store page, links out of the game) starts through Ask, and the
// game installs the gate that asks (a question a small child cannot answer).
//
// Without an installed gate nothing is allowed: the action does not run, the
// refusal is one warning line and `on_closed` runs. A gate calls exactly one
// of its two callbacks, once. Main thread only.
#pragma once

#include <functional>

#include "core/action.h"

namespace Kelto {

class ParentGate {
 public:
  // Shows the question; calls `on_passed` after a right answer, `on_closed`
  // when the gate closes without one.
  using Presenter = std::function<void(Action on_passed, Action on_closed)>;

  static void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  static void Ask(Action on_passed, Action on_closed = {});
  // No gate (fresh runs in tests).
  static void Reset() { presenter_ = nullptr; }

 private:
  static inline Presenter presenter_;
};

}  // namespace Kelto
