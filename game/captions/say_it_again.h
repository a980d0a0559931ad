// "Say it again": the ear button's component. It listens to the voice lines
// of its scene and keeps the last instruction (Speeches::IsInstruction: not
// a joy or filler line) and who said it; Replay says that line again, by the
// same character when it is still there (mouth, eyes and caption as the
// first time), else as a plain voice line.
//
// A replay never overlaps: while any voice line plays (the script's next
// line, an earlier replay) the tap does nothing. One tap, one replay. The
// steps of a script are chained by the lines they say, so the last
// instruction heard is the current step's; a step that says none leaves the
// previous step's, the one the child is still acting on. The record lives
// with the scene (the component is on a scene object).
#pragma once

#include <string>

#include "audio/playing_sound.h"
#include "game/characters/brumo_family_character_model.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace Game::Captions {

class SayItAgain : public platform::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // True when a line was started.
  bool Replay();
  // The clip a tap would replay; empty before the first instruction.
  const std::string& lastInstruction() const { return _clip; }

 private:
  void Heard(int group, Kelto::Audio::PlayingSound sound);

  std::string _clip;
  platform::Ref<Characters::BrumoFamilyCharacterModel> _speaker;
};

}  // namespace Game::Captions
