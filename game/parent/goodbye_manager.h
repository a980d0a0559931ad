// GoodbyeManager: the goodbye scene ("Goodbye") at the end of a session a
// parent set. kSpeakDelay after the scene's first frame Brumo waves and says
// `line`; the scene offers no play, only the way home to the menu (its
// button, the back key), whose play leads back here while the session is
// over (SessionEndOffer).
//
// When a parent extends the session (Session::Extend) while the scene is
// shown, the scene goes to the menu by itself once Brumo's line is over. A
// scene opened without a session over (started directly) stays.
#pragma once

#include <string>

#include "game/characters/brumo_family_character_model.h"
#include "game/characters/brumo_speech.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/tween/tween.h"

namespace Game::Parent {

class GoodbyeManager : public platform::Component {
 public:
  static constexpr float kSpeakDelay = 1.2f;

  platform::Ref<Characters::BrumoFamilyCharacterModel> brumo;
  std::string line = Speeches::BrumoSpeech::TimeToRestGoodbye;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Whether Brumo has begun his line.
  bool said() const { return said_; }

 private:
  void SayGoodbye();

  platform::Tween speak_;
  bool reached_on_arrival_ = false;
  bool said_ = false;
  bool leaving_ = false;
};

}  // namespace Game::Parent
