/*
 * Plays the end-of-level sequence. ShowPanel switches the object on, shrinks the listed interface
 * objects and starts the Show routine, which flies the panel in and then reveals the stars in the
 * order StarIndices gives. Until lets the routine wait for a tween. Started tweens are collected
 * in tweens_, so OnDestroy can kill those still running.
 */
#include "game/hidden_objects/result_panel_ui.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "audio/stream_group.h"
#include "game/scene_loader.h"
#include "platform/routine/custom_wait.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tweens.h"

namespace Game {

using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;

namespace {
constexpr float kHideDuration = 0.4f;
constexpr platform::Vec3 kPanelShownPosition{0.0f, 15.0f, 0.0f};
constexpr float kPanelFlyDuration = 0.8f;
constexpr float kStarStartScale = 0.1f;
constexpr platform::Vec3 kStarStartRotation{0.0f, 0.0f, 180.0f};
constexpr float kStarRotateDuration = 1.0f;
constexpr float kStarScaleDuration = 0.5f;
// One star is drawn as the third picture (the middle one of the row).
constexpr int kSingleStarPicture = 2;

// The tween handle is captured by value because the condition is tested long after this call
// returns.
platform::WaitWhile Until(platform::Tween tween) {
  return platform::WaitWhile([tween] { return tween.IsActive(); });
}
}  // namespace

// With three pictures, five stars give {0, 1, 2}, two give {0, 1} and one gives {2}; with two
// pictures, one star gives {1}.
std::vector<int> ResultPanelUI::StarIndices(int countStars, int pictures) {
  const int count = std::min(countStars, pictures);
  if (count <= 0) return {};
  // With fewer than three pictures the single star takes the last one
  // rather than a picture that is not there.
  if (count == 1) return {std::min(kSingleStarPicture, pictures - 1)};
  std::vector<int> indices(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) indices[static_cast<size_t>(i)] = i;
  return indices;
}

void ResultPanelUI::ShowPanel(int countStars) {
  AudioController::PlaySound(kShowSound, StreamGroup::FX);
  gameObject().SetActive(true);
  HideUiOnEnd();
  platform::RoutineScheduler::Get().Start(*this, Show(countStars));
}

void ResultPanelUI::HideUiOnEnd() {
  // Objects already gone are skipped; the others are scaled to 0 but not deactivated.
  for (const auto& object : uiToHide)
    if (object) tweens_.push_back(platform::ScaleTo(object->transform(), 0.0f, kHideDuration));
}

platform::Routine ResultPanelUI::Show(int countStars) {
  if (fadeObj) fadeObj->SetActive(true);
  const int pictures = starsContainer ? starsContainer->childCount() : 0;
  AudioController::PlaySound(kFanfareSound, StreamGroup::FX);
  platform::Tween fly = platform::MoveLocalTo(transform(), kPanelShownPosition, kPanelFlyDuration)
                            .SetEase(platform::Ease::OutElastic)
                            .SetSnapping(true);
  tweens_.push_back(fly);
  co_yield Until(fly);
  for (int index : StarIndices(countStars, pictures)) {
    // Checked again for each star, since the routine was suspended in between and the container
    // may have gone or lost children.
    if (!starsContainer || index >= starsContainer->childCount()) co_return;
    co_yield Until(ShowStar(starsContainer->GetChild(index)));
  }
}

platform::Tween ResultPanelUI::ShowStar(platform::Transform& star) {
  AudioController::PlaySound(kStarSound, StreamGroup::FX);
  star.gameObject().SetActive(true);
  // The laid-out angle is read before anything turns the star and becomes the end of the turn: a
  // star placed at 10 degrees goes from 180 to 10.
  const platform::Vec3 own = star.rawLocalEulerAngles();
  star.localScale(platform::Vec3::One() * kStarStartScale);
  tweens_.push_back(
      platform::RotateLocalTo(star, own, kStarRotateDuration).From(kStarStartRotation));
  platform::Tween grow = platform::ScaleTo(star, platform::Vec3::One(), kStarScaleDuration)
                             .SetEase(platform::Ease::OutElastic);
  tweens_.push_back(grow);
  // The caller waits for the 0.5 s growth, not the 1 s turn, so the next star appears while this
  // one is still turning.
  return grow;
}

void ResultPanelUI::Restart() {
  SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene());
}

void ResultPanelUI::LoadScene(const std::string& scene) {
  platform::SceneManager::Get().LoadScene(scene);
}

void ResultPanelUI::OnDestroy() {
  for (auto& t : tweens_) t.Kill();
  tweens_.clear();
}

}  // namespace Game
