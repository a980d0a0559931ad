#pragma once

#include <vector>

#include "game/hidden_objects/ho_spawn.h"
#include "game/hidden_objects/ho_template.h"
#include "game/hidden_objects/level_movement.h"
#include "game/hidden_objects/level_task.h"
#include "game/hidden_objects/scroll_mode.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/tween/sequence.h"

namespace Game {

class HiddenObject;

// The component on the root of one hidden-object level. The manager creates
// the level, hands it the item database (`InitLevel`) and listens to its
// events; the level picks a task, places the items on its places, counts the
// finds through their flight to the panel (`UIManager`) and grades the result.
//
// Placement: each item goes to a random free place that accepts its size,
// preferring places made for fewer sizes, so versatile places stay free for
// the items that need them. When no free place fits, the remaining copies of
// that kind are skipped and the level's task asks only for what was placed
// (the completion, the panel counts and the count thresholds follow it).
//
// Finding is applied in tap order: a tap while an earlier item still flies
// completes that flight at once.
class HOLevel : public platform::Component {
 public:
  // World units per second at which a scrolling wall brings a hinted item
  // into view.
  static constexpr float kHintSeekSpeed = 6;

  // The level most recently created (items and covers re-parent to its root).
  static inline platform::Ref<HOLevel> Instance;

  void Awake() override;
  // A flight still running ends quietly: it neither counts nor touches the panel.
  void OnDestroy() override;

  void InitLevel(const std::vector<HOTemplate>& HODatabase);
  void Activate(bool enabled);
  // Places up to `count` copies; returns how many found a place.
  int CreateHO(const HOTemplate& hoTemplate, int count);
  void SetHOEvents(HiddenObject& ho);
  void OnHOMouseDown(HiddenObject* ho);
  void HOFindedLogic(HiddenObject& ho);
  platform::Vec3 GetOnUITargetPosition(HiddenObject& ho) const;
  void AddFindedObject(HOType type);
  void CheckCompleted();
  bool IsLevelComplete() const;

  void RandomHint();
  void NearestHint();

  // 1 to 3: by time for scrolling levels, by the first kind's count for static.
  int GetStarsCount() const;

  void DeactiveSpawns();
  void DeactiveAllHO();
  const LevelTask& GetEtalonTask() const { return _etalonTask; }
  const LevelTask& GetCurrentTask() const { return _currentTask; }
  void FillSpawnList();
  void ShowCountAvailableSizes();
  // What ShowCountAvailableSizes logs, for checks of the level data: free
  // places accepting each size (a place with several sizes counts in each).
  struct SizeCounts {
    int small = 0, medium = 0, large = 0;
  };
  SizeCounts CountAvailableSizes();

  const std::vector<platform::Ref<HOSpawn>>& levelSpawns() const { return _levelSpawns; }
  const std::vector<platform::Ref<HiddenObject>>& allExistingHO() const { return _allExistingHO; }
  LevelMovement* levelMovement() const { return _levelMovement.get(); }
  float startTime() const { return _startTime; }
  float completedTime() const { return _completedTime; }

  int id = 0;
  ScrollMode scrollMode = ScrollMode::Scroll;
  std::vector<LevelTask> _levelTasks;

  platform::Event<> OnInit;
  platform::Event<> OnItemFind;
  platform::Event<> OnComplete;
  // A tap on a door, a drawer or a cover of the level: the child is
  // searching, which holds off the idle hint as a find does.
  platform::Event<> OnSearch;

  // Raises OnSearch of the level `furniture` stands in, if any.
  static void Searched(const platform::Component& furniture);

  // The item NearestHint last hinted, while it is still there.
  HiddenObject* lastHinted() const { return _lastHinted.get(); }

 private:
  std::vector<platform::Ref<HiddenObject>> AliveItems() const;
  void OnFlightEnd(platform::Ref<HiddenObject> ho, HOType type);
  void TrimTaskToPlaced(HObjectTask& entry, int placed);

  std::vector<platform::Ref<HOSpawn>> _levelSpawns;
  std::vector<platform::Ref<HiddenObject>> _allExistingHO;
  LevelTask _etalonTask;
  LevelTask _currentTask;
  platform::Sequence _tweenSequence;
  platform::Ref<LevelMovement> _levelMovement;
  platform::Ref<HiddenObject> _lastHinted;
  float _startTime = 0;
  float _completedTime = 0;
};

}  // namespace Game
