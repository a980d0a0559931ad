// AudioSequenceStream: a queue of clips played on one stream, with a pause
// before each clip (`intervals[i]`), an optional pause after the last one and
// a number of passes (`repeats`; negative repeats without end).
//
// A frame routine object run on the persistent runner, which owns it; the
// stream knows it only while it runs (`sequence_playing`). Careful: the step
// that completes the stream must not touch the queue or the stream after
// completion, since completion listeners may start the next sound on the same
// stream.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"

namespace Kelto::Audio {

class AudioHandler;
class AudioStream;

class AudioSequenceStream final : public platform::IEnumerator {
 public:
  AudioSequenceStream(std::shared_ptr<AudioStream> stream, const AudioHandler& handler);

  bool MoveNext() override;
  const platform::Wait& Current() const override { return current_; }
  void Reset() override;

  std::weak_ptr<AudioStream> stream;
  std::vector<std::shared_ptr<const platform::AudioClip>> clips;
  std::vector<float> intervals;
  float length = 0;
  int repeats = 0;
  int index = 0;
  bool delayNow = true;

 private:
  platform::Wait current_;
  bool waited_in_pass_ = false;
};

}  // namespace Kelto::Audio
