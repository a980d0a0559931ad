// HOManager: the manager of the hidden-object scene ("HOGame").
//
// On creation it becomes `Instance`, takes the `PeriodController` of its own
// object (the idle hint) and logs "HOLevelStart". On its first frame it
// creates the level the map chose (`takeFromScroll`, `levelId`) under the
// matching container, wires the level's events to the hint controller and
// the result panel, and sets the interface up through `UIManager`: cells of
// the top panel for a scrolling level, the progress indicator and a 20 s
// timer for a static one. "HOLevelStart" is logged again when the result
// panel is shown, so every played level logs it twice.
//
// For the parent page it records the room's stars when the result panel is
// shown, and counts each tip under the room's name: the idle voice hint here,
// the hint button's pointing in HOLevel.
//
// The back key (escape) returns to the map at any moment.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/hint_hand.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_level_template.h"
#include "game/hidden_objects/ho_template.h"
#include "game/hidden_objects/period_controller.h"
#include "platform/device/key_code.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/tween/tween.h"

namespace Game {

enum class HOManagerState { Empty = 0, Initialized = 1 };

class HOManager : public platform::Component {
 public:
  static constexpr float kStaticLevelTime = 20;
  static constexpr const char* kLevelStartEvent = "HOLevelStart";
  static constexpr const char* kVoicePrefix = "uv-brm-";
  static constexpr int kIntroVoice = 109;
  static constexpr int kHintVoice = 120;
  static constexpr float kVoicePause = 1;

  // Set by the map's hidden-object panel: which list and which level `id`.
  static inline bool takeFromScroll = false;
  static inline int levelId = 0;
  // The scene's manager while it exists.
  static inline platform::Ref<HOManager> Instance;

  HOManagerState state = HOManagerState::Empty;
  platform::Ref<platform::Transform> _staticLevelsContainer;
  platform::Ref<platform::Transform> _scrollLevelsContainer;
  std::vector<HOLevelTemplate> _staticLevels;
  std::vector<HOLevelTemplate> _scrollLevels;
  std::vector<HOTemplate> _HODatabase;
  platform::Ref<PeriodController> _hintController;
  platform::Ref<HOLevel> _currentLevel;
  // Points at the item the hint button hinted; optional.
  platform::Ref<HintHand> _hintHand;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ActivateSelectedLevel();
  void InitCurrentLevel();
  void InitUI();
  void OnTimeEnd();
  void CallResultPanel();
  void SoundHint();
  void PointHintHand();
  HOLevel* GetCurrentLevel() const { return _currentLevel.get(); }
  // The result panel has been called: the room is over.
  bool ResultShown() const { return _resultShown; }
  void LogHOLevelStart();
  // The chosen room's name in the parent page's record ("HOScroll1").
  static std::string RoomName();
  // "scroll: True; level_id: 3".
  static std::string LevelStartMessage();

 private:
  void OnKey(platform::KeyCode key);
  void PlayIntroVoices();
  platform::SpritePtr SpriteOf(HOType type) const;

  platform::Tween _secondVoice;
  bool _resultShown = false;
};

}  // namespace Game
