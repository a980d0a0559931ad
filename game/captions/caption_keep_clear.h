// Marks a picture that a caption must not hide although nobody taps it: the
// pointing hand of tips and hints, which shows the child where to act while
// the line about it is spoken. Its sprite renderers' bounds join the
// rectangles captions keep off while its object is active.
#pragma once

#include "platform/object/component.h"

namespace Game::Captions {

class CaptionKeepClear : public platform::Component {};

}  // namespace Game::Captions
