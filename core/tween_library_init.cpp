#include "core/tween_library_init.h"

#include <algorithm>

#include "core/awake_static.h"
#include "core/pause_manager.h"
#include "platform/tween/tween_manager.h"

namespace Kelto {

void TweenLibraryInit::InitDefault() {
  AwakeStatic::Done("TweenLibraryInit");
  // One delegate for the run: a second InitDefault subscribes once.
  static const platform::Delegate<void(bool)> on_pause = [](bool paused) { OnPause(paused); };
  PauseManager::OnPause() += on_pause;
}

void TweenLibraryInit::OnPause(bool paused) {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (!tweens) return;
  if (paused) {
    const std::vector<platform::Tween> before = tweens->PausedTweens();
    if (tweens->PauseAll() <= 0) return;
    std::vector<platform::Tween> now = tweens->PausedTweens();
    std::erase_if(now, [&](const platform::Tween& t) {
      return std::find(before.begin(), before.end(), t) != before.end();
    });
    // A second pause while one is held keeps the first list (the tweens it
    // stopped are still paused and must be played on resume).
    if (paused_by_us_) {
      paused_by_us_->insert(paused_by_us_->end(), now.begin(), now.end());
    } else {
      paused_by_us_ = std::move(now);
    }
    return;
  }
  if (!paused_by_us_) return;
  std::vector<platform::Tween> list = std::move(*paused_by_us_);
  paused_by_us_.reset();
  for (platform::Tween& t : list) t.Play();
}

}  // namespace Kelto
