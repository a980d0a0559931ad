// The sound settings toggle. It shows the *off* state of what it controls
// (on = muted or disabled): the main output, vibration, or one stream group.
// A deprecated music toggle hides itself, and so does a vibration toggle
// anywhere but on Android.
//
// Sounds and vibration are saved in the preferences at once; a single
// group's mute is not saved by the toggle (the audio module keeps the run's
// value).
#pragma once

#include <cstdint>

#include "ui/button_click_handler.h"

namespace Kelto::Audio {

enum class Toggles : int32_t {
  MusicDeprecated = 0,
  Sounds = 1,
  Vibro = 2,
  FX = 3,
  Music = 4,
  Voice = 5,
};

class AudioToggle : public ToggleButton {
 public:
  Toggles ToggleType = Toggles::Sounds;
  // False while the toggle is being set from code.
  bool active = false;

  void Awake() override;
  void OnEnable() override;
  void OnValueChanged(bool value) override;

  // The stream group a group toggle controls, or -1.
  static int GroupIndex(Toggles type);
};

}  // namespace Kelto::Audio
