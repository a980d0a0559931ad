/*
 * Drives one cell's icon, number and reveal animation. CounterDecrement goes through
 * SetCounterValue, which stores the number and then redraws the label from it. The reveal is a
 * single sequence kept in unfade_, so that a repeated reveal or the cell's destruction can reach
 * the one still playing.
 */
#include "game/hidden_objects/panel_cell.h"

#include <string>
#include <utility>

#include "platform/object/transform.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

namespace {
constexpr float kUnfadeDuration = 0.5f;
constexpr platform::Vec3 kUnfadePunch{-0.2f, -0.2f, 0.0f};
constexpr int kUnfadeVibrato = 10;
constexpr float kUnfadeElasticity = 1.0f;
}  // namespace

void PanelCell::SetImage(platform::SpritePtr sprite) {
  if (_hoImage) _hoImage->sprite(std::move(sprite));
}

void PanelCell::SetCounterValue(int value) {
  counterValue = value;
  UpdateCounter();
}

void PanelCell::UpdateCounter() {
  if (_textCounter) _textCounter->text(std::to_string(counterValue));
}

void PanelCell::CounterDecrement() {
  SetCounterValue(counterValue - 1);
}

void PanelCell::UnfadeShadow(std::function<void()> callback) {
  unfade_.Kill(true);
  platform::Sequence seq = platform::Tweens::Sequence();
  seq.Append(platform::PunchScale(transform(), kUnfadePunch, kUnfadeDuration, kUnfadeVibrato,
                                  kUnfadeElasticity));
  // Join runs the tint beside the punch, so both take the same 0.5 s. Without an icon the cell
  // still punches and the callback still runs.
  if (_hoImage) seq.Join(platform::ColorTo(*_hoImage, platform::Color::White(), kUnfadeDuration));
  seq.SetTarget(this).SetOwner(this);
  if (callback) seq.OnComplete(std::move(callback));
  unfade_ = seq;
}

void PanelCell::OnDestroy() {
  unfade_.Kill();
}

}  // namespace Game
