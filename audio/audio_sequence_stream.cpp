#include "audio/audio_sequence_stream.h"

#include "audio/audio_handler.h"
#include "audio/audio_stream.h"
#include "audio/wait_for_end_audio.h"

namespace Kelto::Audio {

AudioSequenceStream::AudioSequenceStream(std::shared_ptr<AudioStream> s,
                                         const AudioHandler& handler)
    : stream(s),
      clips(handler.audio_clips),
      intervals(handler.intervals),
      length(handler.CalculateFullLength()),
      repeats(handler.repeats) {}

bool AudioSequenceStream::MoveNext() {
  current_ = platform::Wait();
  auto s = stream.lock();
  // Stopped streams drop their queue; a queue that is no longer the stream's
  // has nothing left to do.
  if (!s || s->sequence_playing != this) return false;
  while (true) {
    if (delayNow && index < static_cast<int>(intervals.size())) {
      delayNow = false;
      waited_in_pass_ = true;
      const float pause = intervals[static_cast<size_t>(index)];
      if (s->src && s->src->ignoreListenerPause())
        current_ = platform::WaitForSecondsRealtime(pause);
      else
        current_ = platform::WaitForSeconds(pause);
      return true;
    }
    if (index < static_cast<int>(clips.size())) {
      const auto& clip = clips[static_cast<size_t>(index)];
      delayNow = true;
      ++index;
      if (clip && s->src) {
        s->src->clip(clip);
        s->src->Play();
        current_ = std::make_shared<WaitForEndAudio>(stream);
        waited_in_pass_ = true;
        return true;
      }
      continue;
    }
    // A pass with nothing to play or wait for would repeat within this
    // step for ever: it ends the queue instead.
    if (repeats == 0 || repeats == 1 || !waited_in_pass_) {
      // This run ends here: the stream forgets it before completing, so the
      // stop inside the completion leaves this step alone.
      s->sequence_routine = {};
      s->sequence_playing = nullptr;
      s->CompleteStream();
      return false;
    }
    --repeats;
    waited_in_pass_ = false;
    index = 0;
    delayNow = true;
  }
}

void AudioSequenceStream::Reset() {
  waited_in_pass_ = false;
  index = 0;
  delayNow = true;
}

}  // namespace Kelto::Audio
