// AHelperItem: the hint for one interaction of a mini-game, for a player who
// does nothing.
//
// While `IsActive`, the item counts `_timer` down by the scaled frame time
// (so a paused game stands still). At every time-out it raises `TimeOut`,
// restarts the countdown from a fresh `Delay` and hides a showing tip; then
// it shows a tip while `_showTipsCount` lasts, else acts for the player once
// (`OnDoInstadePlayer`, when `_doInstadePlayer`), else falls silent
// (`IsActive` = false). With the defaults: three tips one `Delay` apart, then
// the action, and one `Delay` later the item stops. A tip stays visible for
// `_delayBetweenTips` or until the next time-out or player activity.
//
// `Delay` depends on the game mode (`AnalyticsManager::game_mode`): 3 to 4 s
// in mode 2, 4 to 6 s in mode 5 (uniform, drawn at every read), 3 s otherwise.
//
// Each tip shown and each action taken is counted in the parent page's record
// (Parent::ParentRecords) under the name of the item's scene.
//
// Fields are set by the scene. Every item needs a `_tipObject`; without one a
// due tip is counted but shows nothing, and an error is logged.
#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/tween/tween.h"

namespace Game {

class AHelperItem : public platform::Component {
 public:
  static constexpr float default_delay = 3;

  platform::Event<> TimeOut;
  platform::Event<> ShowTip;
  platform::Event<> DoInstadePlayer;
  bool IsActive = false;
  int _showTipsCount = 3;
  float _delayBetweenTips = 3;
  bool _doInstadePlayer = true;
  platform::Ref<platform::GameObject> _tipObject;
  platform::Tween _showTipTween;
  float _timer = 0;
  bool _isTip = false;

  // The item's interaction is available now.
  virtual bool CanActive() const = 0;
  // Performs the interaction for the player.
  virtual void OnDoInstadePlayer() = 0;
  // Shows the tip object and schedules its hiding; overrides call it first.
  virtual void OnShowTip();
  // Hides a showing tip at once (kills the pending hide).
  virtual void StopTipTween();

  // Seconds until a time-out for the current game mode; random in modes 2
  // and 5, so every read may differ.
  float Delay() const;

  void SetHelperActive(bool active);
  void RestoreTimer();

  void Update() override;
  void OnDestroy() override;

 private:
  void TimeOutReached();
  void HideTipObject();
};

}  // namespace Game
