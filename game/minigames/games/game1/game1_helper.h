// Game1Helper: the hints of game 1, one item per stage: the bucket, the
// stick and the padlock. The manager starts each one as its stage begins.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/games/game1/lock_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/ref.h"

namespace Game::Game1 {

class Game1Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _bucketHelper;
  platform::Ref<SimpleDragHelper> _stickHelper;
  platform::Ref<LockHelper> _lockHelper;

  void BucketHelp();
  void StickHelp();
  void LockHelp();
};

}  // namespace Game::Game1
