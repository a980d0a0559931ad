/*
 * Steps the stored captions mode on and makes the two marks agree with it. The component holds no
 * mode of its own: Next stores the new one before Refresh reads it back, so that order matters.
 */
#include "game/captions/captions_mode_button.h"

namespace Game::Captions {

CaptionMode CaptionsModeButton::Next() {
  const CaptionMode next = [] {
    switch (Captions::Mode()) {
      case CaptionMode::Off:
        return CaptionMode::On;
      case CaptionMode::On:
        return CaptionMode::Automatic;
      case CaptionMode::Automatic:
        break;
    }
    return CaptionMode::Off;
  }();
  Captions::SetMode(next);
  Refresh();
  return next;
}

void CaptionsModeButton::Refresh() {
  const CaptionMode mode = Captions::Mode();
  if (_offMark) _offMark->SetActive(mode == CaptionMode::Off);
  if (_autoMark) _autoMark->SetActive(mode == CaptionMode::Automatic);
}

}  // namespace Game::Captions
