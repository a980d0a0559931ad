// SimpleTouchHelper: the hint item of something the player must tap. A tip
// also has Brumo look at the item and say that it is needed (when he is not
// talking already). Acting for the player calls only the handler's
// touch-down hook: a door opens, but no `MouseUp` follows, so the item is
// not completed by its own action; the game's completion handler stops it.
#pragma once

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/a_helper_item.h"
#include "game/minigames/interaction/mouse_event_handler.h"

namespace Game {

class SimpleTouchHelper : public AHelperItem {
 public:
  // Default: the handler on its own object.
  platform::Ref<MouseEventHandler> _mouseHandler;
  platform::Ref<Characters::BrumoCharactersManager> _characters;
  bool _joyOnTouch = false;
  bool _joyIfNoTalk = false;

  platform::Ref<MouseEventHandler> MouseHandler() const { return _mouseHandler; }

  bool CanActive() const override { return _mouseHandler && _mouseHandler->IsActive(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShowTip() override;
  void OnDoInstadePlayer() override;
  void Complete();

  // The spoken part of a tip, shared with the drag helper: Brumo, when he is
  // silent, looks at `item` for half a `Delay` and says he needs it.
  static void BrumoAsksFor(const AHelperItem& item,
                           const platform::Ref<Characters::BrumoCharactersManager>& characters);
};

}  // namespace Game
