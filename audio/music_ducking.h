// MusicDucking: the music steps back while someone speaks. On the holder of
// a music-like group, every frame: while any voice line plays in the VOICE
// group the group is ducked to kDuckedLevel, reached over kDownSeconds, and
// it comes back over kUpSeconds once the voices are silent (real time, so a
// pause or a slowed game does not hold it down).
#pragma once

#include "platform/object/component.h"

namespace Kelto::Audio {

class AudioStreamContainer;

class MusicDucking : public platform::Component {
 public:
  static constexpr float kDuckedLevel = 0.4f;  // about -8 dB
  static constexpr float kDownSeconds = 0.15f;
  static constexpr float kUpSeconds = 0.8f;

  // The group ducked; the controller owns it for as long as this exists.
  AudioStreamContainer* music = nullptr;

  void Update() override;
};

}  // namespace Kelto::Audio
