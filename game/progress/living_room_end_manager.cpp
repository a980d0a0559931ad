/*
 * Plays a short chain of timed steps: the children turn to Mother, she speaks after a pause, and
 * the map follows. The second delay is created inside the first, because the length of her line is
 * known only once it has started. A missing character drops its part without stopping the chain.
 */
#include "game/progress/living_room_end_manager.h"

#include "game/characters/character_eyes_controller.h"
#include "game/characters/mother_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/scene_loader.h"
#include "platform/object/game_object.h"

namespace Game {

using Helpers::QDOVirtual;

void LivingRoomEndManager::Start() {
  if (_characters && _characters->MotherCharacterModel)
    _characters->MotherCharacterModel->IdleSit();
  AGameManager::Start();
}

void LivingRoomEndManager::Tutorial_Intro() {
  auto mother = _characters ? _characters->MotherCharacterModel
                            : platform::Ref<Characters::MotherCharacterModel>();
  // Her eyes: the eyes controller's object (her face), else Mother herself.
  platform::Ref<platform::Transform> eyes;
  if (mother) {
    eyes = mother->EyesController()
               ? platform::Ref<platform::Transform>(&mother->EyesController()->transform())
               : platform::Ref<platform::Transform>(&mother->transform());
  }
  if (_characters) {
    // Both children are cast to their common base so that one loop serves them; an empty reference
    // becomes a null pointer and is skipped.
    for (Characters::BrumoFamilyCharacterModel* child :
         {static_cast<Characters::BrumoFamilyCharacterModel*>(_characters->BrumoModel.get()),
          static_cast<Characters::BrumoFamilyCharacterModel*>(_characters->DadeduModel.get())}) {
      if (child && child->EyesController() && eyes) child->EyesController()->LookAt(eyes, 0);
    }
  }
  // The callbacks hold this reference instead of a raw `this`, and test it before going on.
  platform::Ref<LivingRoomEndManager> self(this);
  QDOVirtual::DelayedCall(delay_middle, [self, mother] {
    if (!self) return;
    // Without Mother the line counts as 0 s and just the closing pause remains. With a 3 s line
    // and the 2.8 s pause the switch comes 5.8 s after she starts.
    const float line =
        mother ? mother->TalkSit(Speeches::MotherSpeech::OhMyFavoriteToy).TimeLeft() : 0;
    QDOVirtual::DelayedCall(line + delay_doublelong, [self] {
      if (self) SceneLoader::SwitchToScene(Scenes::Map, -1);
    });
  });
}

}  // namespace Game
