/*
 * Keeps a pointing hand over an item for a limited time. PointAt stores the target and the
 * deadline, and LateUpdate checks both on each frame the hand is active.
 */
#include "game/hidden_objects/hint_hand.h"

#include "game/hidden_objects/hidden_object.h"
#include "platform/loop/time.h"

namespace Game {

void HintHand::PointAt(platform::Transform& item) {
  target_ = &item;
  until_ = platform::Time::time() + kShowSeconds;
  Follow();
  // Re-shown from the start: the hand's motion restarts on every showing.
  if (hand) {
    hand->SetActive(false);
    hand->SetActive(true);
  }
}

void HintHand::LateUpdate() {
  if (!IsShowing()) return;
  const HiddenObject* item = target_ ? target_->gameObject().GetComponent<HiddenObject>() : nullptr;
  // A target without a HiddenObject is judged by its active state and the deadline alone.
  if (!target_ || !target_->gameObject().activeInHierarchy() || (item && item->IsFound()) ||
      platform::Time::time() > until_) {
    hand->SetActive(false);
    return;
  }
  Follow();
}

void HintHand::Follow() {
  if (target_) transform().position(target_->position());
}

}  // namespace Game
