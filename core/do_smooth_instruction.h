// A frame routine that moves a value toward a target at constant speed, one
// step per frame, reporting each step; with loops (restart or yoyo).
//
//   auto s = std::make_unique<DoSmoothInstruction>(0.f, 1.f, 0.5f, onChange);
//   s->SetLoop(-1, true);               // ping-pong forever
//   CoroutineHandler::Start(std::move(s));
//
// The float form uses the first component (the others stay 0).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/action.h"
#include "platform/base/math.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"

namespace Kelto {

class DoSmoothInstruction : public platform::IEnumerator {
 public:
  using FloatChange = std::function<void(float)>;
  using VectorChange = std::function<void(platform::Vec3)>;

  // With `duration` > 0 the speed is distance / duration from `current`;
  // otherwise the value is the target at once.
  DoSmoothInstruction(float current, float target, float duration, FloatChange onChange);
  DoSmoothInstruction(platform::Vec3 current, platform::Vec3 target, float duration,
                      VectorChange onChange);

  // Adds a completion callback (they accumulate).
  DoSmoothInstruction& OnComplete(Action complete);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // n > 0 plays n runs in all; negative loops forever.
  DoSmoothInstruction& SetLoop(int32_t loopCount = -1, bool likeYoyo = false);
  // Swaps current and target (the start value stays).
  DoSmoothInstruction& From();

  bool MoveNext() override;
  const platform::Wait& Current() const override { return wait_; }

  platform::Vec3 startValue;
  platform::Vec3 current;
  platform::Vec3 target;
  float multiplier = 0;
  bool likeVector = false;
  bool unscaledTime = false;
  int32_t loopCount = 0;
  bool likeYoyo = false;
  std::vector<Action> complete;
  FloatChange changeFloat;
  VectorChange changeVector;

 private:
  platform::Wait wait_;
};

}  // namespace Kelto
