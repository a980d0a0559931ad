// Game6Helper: the hints of game 6: the newspaper to put by the door, the
// pen to give Brumo. The key has a helper item too, but the key only ever
// moves by the script, so nothing initiates it in play.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/ref.h"

namespace Game::Game6 {

class Game6Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _newpaperHelepr;
  platform::Ref<SimpleDragHelper> _penHelepr;
  platform::Ref<SimpleDragHelper> _keyHelper;

  platform::Ref<SimpleDragHelper> NewpaperHelepr() const { return _newpaperHelepr; }
  platform::Ref<SimpleDragHelper> PenHelepr() const { return _penHelepr; }
  platform::Ref<SimpleDragHelper> KeyHelper() const { return _keyHelper; }

  void NewpaperHelp();
  void PenHelp();
  void KeyHelp();
};

}  // namespace Game::Game6
