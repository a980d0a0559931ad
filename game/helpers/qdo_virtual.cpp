/*
 * Creates tweens through the TweenManager and records each in one static list, which KillAll
 * empties. Code that builds its own tween joins the list through AddToQueue.
 */
#include "game/helpers/qdo_virtual.h"

#include <algorithm>

#include "platform/tween/tween_manager.h"

namespace Game::Helpers {

platform::Tween QDOVirtual::DelayedCall(float delay, std::function<void()> callback,
                                        bool ignoreTimeScale) {
  return AddToQueue(
      platform::TweenManager::Get().DelayedCall(delay, std::move(callback), ignoreTimeScale));
}

platform::Tween QDOVirtual::QDOPath(platform::Transform& trans,
                                    std::span<const platform::Vec3> path, float duration,
                                    platform::PathType pathType, platform::PathMode pathMode,
                                    int resolution, std::optional<platform::Color>) {
  return AddToQueue(
      platform::TweenManager::Get().Path(trans, path, duration, pathType, pathMode, resolution));
}

// Returns the tween it was given, so calls can be wrapped in place. The search is linear and
// finished tweens stay listed, so its cost grows until KillAll.
platform::Tween QDOVirtual::AddToQueue(platform::Tween tween) {
  // A set: the same tween is held once.
  if (std::find(_tweenQueue.begin(), _tweenQueue.end(), tween) == _tweenQueue.end())
    _tweenQueue.push_back(tween);
  return tween;
}

void QDOVirtual::KillTween(platform::Tween tween, bool complete) {
  if (tween.IsActive()) tween.Kill(complete);
}

void QDOVirtual::KillAll() {
  std::vector<platform::Tween> tweens;
  // Walking the local copy keeps the loop valid if a callback appends; such new tweens stay queued
  // and survive this call.
  tweens.swap(_tweenQueue);  // a kill callback may queue new tweens
  for (platform::Tween& t : tweens)
    if (t.IsActive()) t.Kill(false);
}

}  // namespace Game::Helpers
