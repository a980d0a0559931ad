/*
 * Turns the completion or the interruption of an animation entry into one single call.
 */
#include "game/minigames/framework/track_completion.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/helpers/qdo_virtual.h"

namespace Game {

void WhenTrackCompletes(platform::TrackEntry entry, std::function<void()> done) {
  struct Once {
    bool fired = false;
    std::function<void()> done;
    void Fire() {
      if (fired) return;
      fired = true;
      done();
    }
  };
  // Shared by both listeners and the delayed call, so it lives as long as one of them is left.
  auto once = std::make_shared<Once>();
  once->done = std::move(done);
  entry.complete().Add([once](platform::TrackEntry) { once->Fire(); });
  entry.interrupt().Add([once](platform::TrackEntry e) {
    if (once->fired || e.isComplete()) return;
    const float speed = e.timeScale() > 0 ? e.timeScale() : 1;
    // An entry running from 0 to 2 s, interrupted at 0.5 s with time scale 2, has (2 - 0 - 0.5) /
    // 2 = 0.75 s left.
    const float left = (e.animationEnd() - e.animationStart() - e.trackTime()) / speed;
    Helpers::QDOVirtual::DelayedCall(
        std::max(left, 0.0f), [once] { once->Fire(); }, false);
  });
}

}  // namespace Game
