/*
 * Keeps a found count against a total and mirrors both in a text and a slider. Init and
 * SetCountForFind set the total, IncrementScore moves the count, and a change ends in UpdateScore,
 * which redraws from the two fields. A missing widget is skipped while the counting goes on.
 */
#include "game/hidden_objects/progress_indicator.h"

#include <string>
#include <utility>

#include "platform/object/transform.h"
#include "platform/tween/tweens.h"

namespace Game {

namespace {
constexpr platform::Vec3 kIconPunch{-0.2f, -0.2f, -0.2f};
constexpr float kIconPunchDuration = 1.0f;
constexpr int kIconPunchVibrato = 1;
constexpr float kIconPunchElasticity = 1.0f;
constexpr int kIconPunchLoops = 4;
}  // namespace

// The found count is not reset: with 3 already found, an Init for 8 shows "3/8".
void ProgressIndicator::Init(int countForFind, platform::SpritePtr sprite) {
  _countForFind = countForFind;
  if (_image) {
    _image->sprite(std::move(sprite));
    // A second Init must not punch from a squeezed scale.
    icon_punch_.Kill(true);
    icon_punch_ = platform::PunchScale(_image->transform(), kIconPunch, kIconPunchDuration,
                                       kIconPunchVibrato, kIconPunchElasticity)
                      .SetEase(platform::Ease::Linear)
                      .SetLoops(kIconPunchLoops);
  }
  // The maximum is set before UpdateScore sets the value, so the value is placed on the new range,
  // not the old one.
  if (_slider) _slider->maxValue(static_cast<float>(countForFind));
  UpdateScore();
}

void ProgressIndicator::SetCountForFind(int countForFind) {
  _countForFind = countForFind;
  if (_slider) _slider->maxValue(static_cast<float>(countForFind));
  UpdateScore();
}

void ProgressIndicator::UpdateScore() {
  if (_text) _text->text(std::to_string(_counter) + "/" + std::to_string(_countForFind));
  if (_slider) _slider->value(static_cast<float>(_counter));
}

void ProgressIndicator::IncrementScore() {
  if (_counter >= _countForFind) return;
  ++_counter;
  UpdateScore();
}

platform::Vec3 ProgressIndicator::GetIconPosition() const {
  // Without an icon, the indicator's own position still gives flying items a target.
  return _image ? _image->transform().position() : transform().position();
}

void ProgressIndicator::OnDestroy() {
  icon_punch_.Kill();
}

}  // namespace Game
