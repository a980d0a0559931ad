/*
 * Keeps a settings toggle in step with the audio or vibration state it stands for. OnEnable reads
 * that state into the toggle, and OnValueChanged writes later changes back. `active` separates the
 * two directions: it is false while OnEnable sets the toggle, so that change is not written back.
 */
#include "ui/audio_toggle.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "platform/device/device.h"
#include "platform/object/game_object.h"

namespace Kelto::Audio {

// The index order differs from the enum order: Music is 4 in the enum but group 2, Voice is 5 but
// group 1.
int AudioToggle::GroupIndex(Toggles type) {
  switch (type) {
    case Toggles::FX:
      return 0;
    case Toggles::Voice:
      return 1;
    case Toggles::Music:
      return 2;
    default:
      return -1;
  }
}

namespace {

// A group the settings do not define reads as not muted and ignores changes.
AudioStreamContainer* Group(int index) {
  if (index < 0 || static_cast<size_t>(index) >= AudioControllerBase::GroupCount()) return nullptr;
  return &AudioControllerBase::GetGroup(index);
}

}  // namespace

void AudioToggle::Awake() {
  if (ToggleType == Toggles::MusicDeprecated ||
      (ToggleType == Toggles::Vibro &&
       platform::Device::platform() != platform::RuntimePlatform::Android)) {
    // Leaving before the base Awake means that no control is added and no change handler is
    // subscribed.
    gameObject().SetActive(false);
    return;
  }
  ToggleButton::Awake();
}

void AudioToggle::OnEnable() {
  active = false;
  bool state = false;
  switch (ToggleType) {
    case Toggles::Sounds:
      state = AudioControllerBase::GetVolume() == 0;
      break;
    case Toggles::Vibro:
      state = !Vibration::IsEnabled();
      break;
    case Toggles::FX:
    case Toggles::Voice:
    case Toggles::Music:
      if (AudioStreamContainer* g = Group(GroupIndex(ToggleType))) state = g->IsMuted();
      break;
    default:
      break;
  }
  SetToggle(state);
  active = true;
}

void AudioToggle::OnValueChanged(bool value) {
  if (!active) return;
  switch (ToggleType) {
    case Toggles::Sounds:
      AudioControllerBase::Mute(value, true);
      break;
    case Toggles::Vibro:
      // Inverted, because a toggle that is on means vibration is off.
      Vibration::SetEnabled(!value, true);
      break;
    case Toggles::FX:
    case Toggles::Voice:
    case Toggles::Music:
      if (AudioStreamContainer* g = Group(GroupIndex(ToggleType))) g->Mute(value, false);
      break;
    default:
      break;
  }
}

}  // namespace Kelto::Audio
