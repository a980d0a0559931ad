/*
 * Moves the music group's duck factor one step per frame toward the level that suits the voice
 * group's state, leaving its set volume alone.
 */
#include "audio/music_ducking.h"

#include <algorithm>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream_container.h"
#include "audio/stream_group.h"
#include "platform/loop/time.h"

namespace Kelto::Audio {

void MusicDucking::Update() {
  if (!music || AudioControllerBase::GroupCount() <= static_cast<size_t>(StreamGroup::VOICE))
    return;
  AudioStreamContainer& voices =
      AudioControllerBase::GetGroup(static_cast<int>(StreamGroup::VOICE));
  const bool speaking = voices.IsSoundPlayingAny();
  const float target = speaking ? kDuckedLevel : 1.0f;
  if (music->duck == target) return;
  const float span = 1.0f - kDuckedLevel;
  // The span is 0.6, so a 0.016 s frame moves about 0.064 down or 0.012 up. Clamping lands exactly
  // on the target, which lets the equality test above end the work.
  const float step =
      span * platform::Time::unscaledDeltaTime() / (speaking ? kDownSeconds : kUpSeconds);
  music->Duck(speaking ? std::max(target, music->duck - step)
                       : std::min(target, music->duck + step));
}

}  // namespace Kelto::Audio
