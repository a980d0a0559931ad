// A wait object for frame routines: keeps waiting while the stream's source
// plays or its position is not at the start (so a paused source keeps it
// waiting). While it waits, pitches follow the time scale for groups that
// handle it. A missing stream or source ends the wait.
#pragma once

#include <memory>

#include "platform/routine/custom_wait.h"

namespace Kelto::Audio {

class AudioStream;

class WaitForEndAudio final : public platform::CustomWait {
 public:
  explicit WaitForEndAudio(std::weak_ptr<AudioStream> stream) : stream(std::move(stream)) {}
  bool keepWaiting() override;

  std::weak_ptr<AudioStream> stream;
};

}  // namespace Kelto::Audio
