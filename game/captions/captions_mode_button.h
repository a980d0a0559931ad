// The captions setting on the settings panel: each tap moves it on, off ->
// on -> automatic -> off, stores it, and shows the mode (a slash when off,
// an "A" badge when automatic, the plain icon when on).
#pragma once

#include "game/captions/captions.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace Game::Captions {

class CaptionsModeButton : public platform::Component {
 public:
  platform::Ref<platform::GameObject> _offMark;
  platform::Ref<platform::GameObject> _autoMark;

  void Start() override { Refresh(); }
  // The next mode, stored.
  CaptionMode Next();
  void Refresh();
};

}  // namespace Game::Captions
