// MapController: the level map's controller, one per map scene.
//
// It holds the map's part of the progress record (`SaveCurrentLevel`, which
// every level's manager calls when the level is won, and the in-memory
// `_buildWay` flag it leaves for the map), and lays the map out from the
// record on its first frame:
//   nothing completed  the first point is Current
//   some completed     they are Active with their ways drawn, the first
//                      uncompleted point is Current; after a first
//                      completion the last completed point's way is drawn
//                      slowly and the next point becomes Current only then
//   all completed      every point Active, the panel button pulses
// Then it arms the autorun: 5 s later (unscaled) it clicks the current
// point's scene button, or, with every level done, the panel button.
//
// Points and ways are the `MapPoint` / `MapWay` children of their containers
// in hierarchy order; way i leads from point i to point i + 1. The controller
// is `Instance` from its creation to its destruction.
//
// The autorun ends with the map: disabling or destroying the controller
// kills every pending autorun, as do `KillAutoRun` and a covering panel.
// While the session a parent set is over (Parent::Session::Reached) no
// autorun is armed and an armed one does nothing.
#pragma once

#include <vector>

#include "game/progress/ho_panel_button.h"
#include "game/progress/map_point.h"
#include "game/progress/map_way.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace Game {

class MapController : public platform::Component {
 public:
  static constexpr int autorun_delay = 5;

  // Set by the first completion of a level, consumed by the map's next
  // activation (draw the newest way slowly). Process lifetime, not persisted.
  static inline bool _buildWay = false;
  static inline platform::Ref<MapController> Instance;

  platform::Ref<platform::RectTransform> _pointsContainer;
  platform::Ref<platform::RectTransform> _waysContainer;
  platform::Ref<HOPanelButton> _HOPanelButton;
  platform::Ref<platform::GameObject> _buttonEffectContainer;
  platform::Ref<platform::ParticleSystem> _buttonEffectParticleSystem;
  std::vector<platform::Ref<MapPoint>> _mapPoints;
  std::vector<platform::Ref<MapWay>> _mapWays;
  platform::Ref<MapPoint> _next_point;
  // The autorun armed last.
  platform::Tween autorunTween;

  // Marks the current scene completed; on its first completion also sets
  // `_buildWay`. A replayed level changes neither.
  static void SaveCurrentLevel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void DeactiveAll();
  void Activate();
  // Every point completed, then the lay-out again.
  void OpenAll();
  // Every point's key back to 0, then the scene again behind a 2 s fade.
  void RemoveAllGameProgress();
  void KillAutoRun();
  // true: the panel covers the map (autorun cancelled); false: uncovered
  // (autorun armed with the doubled delay).
  void OnAdditionalPanelActive(bool active);
  void ActiveAutorun(bool doubleDelay = false);

  const std::vector<platform::Ref<MapPoint>>& GetMapPoints() const { return _mapPoints; }
  platform::GameObject* ButtonEffectContainer() const { return _buttonEffectContainer.get(); }
  platform::ParticleSystem* ButtonEffectParticleSystem() const {
    return _buttonEffectParticleSystem.get();
  }
  // Autoruns armed and not yet fired or killed.
  int PendingAutoruns() const;

 private:
  void AutoRun();

  // Arming does not cancel an earlier autorun, so more than one may be
  // pending (`OpenAll` while one waits); all of them are kept so that a
  // cancel cancels every one.
  std::vector<platform::Tween> pending_;
};

}  // namespace Game
