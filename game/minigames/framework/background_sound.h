// BackgroundSound: a looping sound for as long as its object lives (a
// fire's crackle, running water). `_clip`, when the scene sets it, wins over
// `_sound`. Stopping at destruction stops the clip by name in its group.
#pragma once

#include <string>

#include "audio/stream_group.h"
#include "game/characters/sounds.h"
#include "platform/object/component.h"

namespace Game {

class BackgroundSound : public platform::Component {
 public:
  Speeches::Sound _sound = Speeches::Sound::None;
  float _volume = 0.1f;
  Kelto::Audio::StreamGroup _streamGroup = Kelto::Audio::StreamGroup::FX;
  std::string _clip;

  // Overrides call the base.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlaySound();
  void StopSound();

 private:
  bool _waitingForSounds = false;
};

}  // namespace Game
