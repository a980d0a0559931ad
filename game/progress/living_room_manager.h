// LivingRoomManager: the living-room introduction, a scripted scene before
// the first visit to the map.
//
// The children run into the room, the narrator tells where they are, the
// camera shows the photo of Mother's toy and the children, Brumo and Dadedu
// admire it, Grandmother tells what happened to it, and the scene ends on
// the map. It writes no progress. Every step is a QDOVirtual delayed call on
// unscaled time, so leaving the scene (by its end or by the skip button)
// kills whatever step is pending.
//
// The skip button starts inactive; the script shows it when the children
// arrive. While the manager is enabled its click leaves for the map.
#pragma once

#include <functional>
#include <vector>

#include "game/minigames/framework/a_game_manager.h"
#include "game/progress/living_room_camera_move.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/ui/button.h"

namespace Game {

class LivingRoomManager : public AGameManager {
 public:
  // Where Grandmother looks (the children), and where they look (at her).
  platform::Ref<platform::Transform> _childrenPositionEyesLook;
  platform::Ref<platform::Transform> _grandmaPositionEyesLook;
  platform::Ref<LivingRoomCameraMove> _cameraMove;
  platform::Ref<platform::Button> _skipButton;
  std::vector<platform::Ref<platform::Transform>> _brumoDefaultPoint;
  std::vector<platform::Ref<platform::Transform>> _dadeduDefaultPoint;
  platform::Ref<platform::Transform> _toyPhotoCameraPosition;
  platform::Ref<platform::Transform> _GrandmaCameraPosition;
  platform::Ref<platform::Transform> _TuvaCameraPosition;

  // Camera sizes of the three close-ups.
  static constexpr float kToyPhotoSize = 4.5f;
  static constexpr float kChildrenSize = 3.9f;
  static constexpr float kGrandmaSize = 3.5f;
  // Grandmother's closing line waits this long after the children's lines.
  static constexpr float kClosingLineDelay = 1.6f;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void Tutorial_Intro() override;
  void Tutorial_End() override;
  void Tutorial_1_Come();
  void Tutorial_2_Toy();
  void Tutorial_3_Grandmother();
  // Leaves for the map at once.
  void CutSceneComplete();

 private:
  // Empty when the scene has no such character (or no characters manager).
  platform::Ref<Characters::BrumoCharacterModel> Brumo() const;
  platform::Ref<Characters::DadeduCharacterModel> Dadedu() const;
  platform::Ref<Characters::GrandmotherCharacterModel> Grandma() const;
  // `step` after `seconds` of unscaled time, only while this manager lives.
  void After(float seconds, std::function<void()> step);
  void MoveCamera(const platform::Ref<platform::Transform>& point, float size);
};

}  // namespace Game
