/*
 * Counts down idle time and escalates when it runs out: tips are shown while _showTipsCount lasts,
 * then OnDoInstadePlayer runs once if allowed, and after that the item switches itself off. Update
 * does the counting, TimeOutReached picks the step, and Delay supplies each new countdown.
 */
#include "game/minigames/framework/a_helper_item.h"

#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "game/parent/parent_records.h"
#include "platform/base/random.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/tween/tweens.h"
#include "services/analytics_manager.h"

namespace Game {

float AHelperItem::Delay() const {
  switch (Kelto::AnalyticsManager::game_mode) {
    case 2:
      return platform::Random::Range(3.0f, 4.0f);
    case 5:
      return platform::Random::Range(4.0f, 6.0f);
    default:
      return default_delay;
  }
}

void AHelperItem::SetHelperActive(bool active) {
  _timer = Delay();
  IsActive = active;
  if (!active) StopTipTween();
}

void AHelperItem::RestoreTimer() {
  _timer = Delay();
  StopTipTween();
}

void AHelperItem::OnShowTip() {
  _isTip = true;
  if (!_tipObject) {
    Kelto::KeltoDebugExtensions::Error(
        Kelto::KeltoDebug::Game,
        "Helper item '" + gameObject().name() + "' has no tip object to show");
    return;
  }
  _tipObject->SetActive(true);
  platform::Ref<AHelperItem> self(this);
  _showTipTween = platform::Tweens::DelayedCall(
      _delayBetweenTips,
      [self] {
        if (self) self->HideTipObject();
      },
      true);
}

void AHelperItem::StopTipTween() {
  // The flag stays true after the delayed call has hidden the tip, so the next stop merely hides
  // it again and clears the flag.
  if (!_isTip) return;
  if (_showTipTween.IsActive()) _showTipTween.Kill();
  HideTipObject();
  _isTip = false;
}

void AHelperItem::HideTipObject() {
  if (_tipObject) _tipObject->SetActive(false);
}

void AHelperItem::Update() {
  if (!IsActive) return;
  _timer -= platform::Time::deltaTime();
  if (_timer >= 0) return;
  TimeOutReached();
}

void AHelperItem::TimeOutReached() {
  TimeOut.Invoke();
  // Reloaded before the step is chosen, so the item goes on counting. With two tips and
  // _doInstadePlayer set, the timeouts give tip, tip, OnDoInstadePlayer, then off.
  _timer = Delay();
  // The old tip's pending hide call must go first, or it could close the new tip early.
  StopTipTween();
  if (_showTipsCount > 0) {
    --_showTipsCount;
    OnShowTip();
    // For the parent page, under the level's scene name: every mini-game's
    // items come through here.
    Parent::ParentRecords::CountTip(gameObject().scene().name());
    Kelto::NextFrameCall::SavePrefs();
    ShowTip.Invoke();
  } else if (_doInstadePlayer) {
    // Cleared before the action, so a timeout reached from within it cannot run it twice.
    _doInstadePlayer = false;
    OnDoInstadePlayer();
    Parent::ParentRecords::CountHelperAction(gameObject().scene().name());
    Kelto::NextFrameCall::SavePrefs();
    DoInstadePlayer.Invoke();
  } else {
    IsActive = false;
  }
}

void AHelperItem::OnDestroy() {
  if (_showTipTween.IsActive()) _showTipTween.Kill();
}

}  // namespace Game
