/*
 * Runs a clock as one sequence that fills the face, turns the hand and finally calls the caller
 * back, with a looping sound beside it. The sound is stopped on completion, by Stop, and on
 * destruction while the clock runs.
 */
#include "game/hidden_objects/ui_timer.h"

#include <utility>

#include "audio/audio_controller.h"
#include "audio/stream_group.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;

namespace {
constexpr platform::Vec3 kHandTurn{0.0f, 0.0f, -360.0f};
}  // namespace

void UITimer::StartTimer(float time, std::function<void()> onEnd) {
  if (IsRunning()) Stop();
  platform::Sequence seq = platform::Tweens::Sequence();
  if (_fillArea)
    seq.Append(platform::FillTo(*_fillArea, 1.0f, time).SetEase(platform::Ease::Linear));
  // The turn is relative and may pass 360 degrees; taken as a plain target angle, -360 would equal
  // 0 and the hand would not move.
  if (_arrow)
    seq.Join(platform::RotateLocalTo(*_arrow, kHandTurn, time, platform::RotateMode::FastBeyond360)
                 .SetRelative()
                 .SetEase(platform::Ease::Linear));
  // With neither face nor hand the sequence would be empty, so a bare interval keeps the time.
  if (!_fillArea && !_arrow) seq.AppendInterval(time);
  seq.SetTarget(this).SetOwner(this);
  // The ticking ends with the time, whoever ends it.
  seq.OnComplete([this, end = std::move(onEnd)] {
    AudioController::StopSound(kClockSound, StreamGroup::FX);
    if (end) end();
  });
  _sequence = seq;
  AudioController::PlaySound(kClockSound, StreamGroup::FX, kClockVolume, true);
}

void UITimer::Stop() {
  _sequence.Kill(false);
  AudioController::StopSound(kClockSound, StreamGroup::FX);
}

void UITimer::OnDestroy() {
  if (IsRunning()) Stop();
}

}  // namespace Game
