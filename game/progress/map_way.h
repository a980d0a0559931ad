// MapWay: the dotted path that leaves one map point for the next.
//
// The dots are every UI image of the way's hierarchy (its own included),
// collected in hierarchy order when the way is created. Hidden, the dots are
// transparent white; drawn, opaque white. A slow drawing fades the dots in
// one after another, sharing `_fadeDuration` equally, and owns its sequence:
// hiding the way or destroying it ends a drawing that is still running.
#pragma once

#include <functional>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace Game {

enum class FastMode { Fast = 0, Slow = 1 };

class MapWay : public platform::Component {
 public:
  // Seconds to draw the whole way slowly.
  float _fadeDuration = 1;
  std::vector<platform::Ref<platform::Image>> _dotImages;

  // Slow drawing started / fast drawing done.
  platform::Event<> OnBuildStart;
  platform::Event<> OnBuilded;

  void Awake() override;
  void OnDestroy() override;

  void Hide();
  // `onComplete` runs when the last dot is shown (at once for Fast).
  void Build(FastMode mode, std::function<void()> onComplete = nullptr);

  // The running slow drawing; inactive otherwise.
  platform::Sequence buildSequence() const { return _sequence; }

 private:
  void SetDots(platform::Color color);

  platform::Sequence _sequence;
};

}  // namespace Game
