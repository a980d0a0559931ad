#include "game/progress/map_way.h"

#include "platform/object/game_object.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

namespace {
constexpr platform::Color kShown{1, 1, 1, 1};
constexpr platform::Color kHidden{1, 1, 1, 0};
}  // namespace

void MapWay::Awake() {
  _dotImages.clear();
  for (platform::Image* image : gameObject().GetComponentsInChildren<platform::Image>(true))
    _dotImages.emplace_back(image);
}

void MapWay::OnDestroy() {
  if (_sequence.IsActive()) _sequence.Kill();
}

void MapWay::SetDots(platform::Color color) {
  for (const auto& dot : _dotImages)
    if (dot) dot->color(color);
}

void MapWay::Hide() {
  if (_sequence.IsActive()) _sequence.Kill();
  SetDots(kHidden);
}

void MapWay::Build(FastMode mode, std::function<void()> onComplete) {
  if (mode == FastMode::Fast || _dotImages.empty()) {
    // A way without dots has nothing to draw slowly: it is done at once, so
    // the next point is not left waiting for a sequence that never ends.
    if (_sequence.IsActive()) _sequence.Kill();
    SetDots(kShown);
    if (onComplete) onComplete();
    OnBuilded.Invoke();
    return;
  }
  if (_sequence.IsActive()) _sequence.Kill();
  const float step = _fadeDuration / static_cast<float>(_dotImages.size());
  platform::Sequence sequence = platform::Tweens::Sequence();
  for (const auto& dot : _dotImages) {
    if (!dot) continue;
    sequence.Append(platform::FadeTo(*dot, 1, step).SetEase(platform::Ease::Linear));
  }
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  _sequence = sequence;
  OnBuildStart.Invoke();
}

}  // namespace Game
