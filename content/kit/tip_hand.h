// The pointing hand: the tip object of the hint helpers.
//
//   TipHand            SpriteRenderer (the hand, fingertip at the origin), TipHandMotion
//     Glow             a soft yellow glow under the fingertip
//
// Inactive when made: a helper item shows it for a tip. While active it taps
// the spot it stands on (or, with `dragTo` set, glides from there to `dragTo`
// again and again, the drag a child should make). The motion restarts from
// the home spot at every showing.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace content::kit {

inline constexpr const char* kTipHandTemplate = "TipHand";

class TipHandMotion : public platform::Component {
 public:
  // World units and seconds.
  static constexpr float tap_depth = 0.25f;
  static constexpr float tap_duration = 0.4f;
  static constexpr float glide_duration = 1.2f;
  static constexpr float glide_pause = 0.4f;

  // Local position the hand starts from (set when it is made).
  platform::Vec3 home;
  // When set: glide to this local position instead of tapping.
  std::optional<platform::Vec3> dragTo;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Tween motion_;
};

// The hand's picture ("Kit/TipHand"): a cream glove pointing up-left.
platform::SpritePtr TipHandSprite();

// Hidden hand under `parent` (null: the active scene's root) whose fingertip
// is at `position` (local), on the "foreground" layer.
platform::GameObject& MakeTipHand(platform::Transform* parent, platform::Vec3 position,
                                  int sortingOrder = 100);
// The template's builder: fills `root` (left active; the caller hides it).
void BuildTipHand(platform::GameObject& root);
void RegisterTipHand();

}  // namespace content::kit
