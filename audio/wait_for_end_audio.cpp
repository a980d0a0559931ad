/*
 * Decides whether a routine keeps waiting on a stream, and updates the source's pitch as a side
 * effect.
 */
#include "audio/wait_for_end_audio.h"

#include "audio/audio_stream.h"
#include "audio/audio_stream_container.h"
#include "platform/loop/time.h"

namespace Kelto::Audio {

bool WaitForEndAudio::keepWaiting() {
  auto s = stream.lock();
  if (!s || !s->src) return false;
  platform::AudioSource& src = *s->src;
  if (s->container && s->container->handle_time_scale && !src.ignoreListenerPause())
    src.pitch(s->pitch_self * platform::Time::timeScale());
  // Stopped at sample 4800 still waits; stopped at 0 ends.
  return src.isPlaying() || src.timeSamples() != 0;
}

}  // namespace Kelto::Audio
