/*
 * Ties player activity to the current helper item: each signal received while enabled gives that
 * item a fresh delay and hides its tip.
 */
#include "game/minigames/framework/a_game_helper.h"

#include "game/minigames/framework/player_activity.h"
#include "platform/object/delegate.h"

namespace Game {

namespace {

// Add and Remove each build their own delegate, so both must name the same object and method to
// match.
platform::Delegate<void()> Listener(AGameHelper* helper) {
  return platform::Delegate<void()>::Bind(helper, &AGameHelper::TouchDownHelper);
}

}  // namespace

void AGameHelper::OnEnable() {
  PlayerActivity::OnActivity.Add(Listener(this));
}

void AGameHelper::OnDisable() {
  PlayerActivity::OnActivity.Remove(Listener(this));
}

void AGameHelper::InitiateHelperItem(platform::Ref<AHelperItem> item) {
  currentHelper = item;
  if (!item) return;
  item->_timer = item->Delay();
  item->IsActive = true;
}

void AGameHelper::TouchDownHelper() {
  AHelperItem* item = currentHelper.get();
  if (!item) return;
  item->_timer = item->Delay();
  item->StopTipTween();
}

}  // namespace Game
