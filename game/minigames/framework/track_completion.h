// When a one-pass animation of a character is done, for the level scripts
// that wait for one ("when it completes").
//
// Hazard: a character whose line has just ended puts its body track back to
// idle once the mouth has faded out (about a second later), and that can
// interrupt an action the script started meanwhile (a reach right after a
// line), whose completion then never comes. An interrupted entry is
// therefore taken as done when it would have completed, so the script keeps
// its timing and never stalls; an entry that completes is done at once.
#pragma once

#include <functional>

#include "platform/skeleton/animation_state.h"

namespace Game {

// `done` runs once: at the entry's completion, or when an interrupted
// entry's remaining time has passed (a tracked delayed call on scaled time).
// `done` must check its own handles.
void WhenTrackCompletes(platform::TrackEntry entry, std::function<void()> done);

}  // namespace Game
