/*
 * Collects points and ways from the hierarchy on creation, then on the first frame resets them and
 * rebuilds the picture from the progress record. Activate picks one of three layouts and ends by
 * arming the autorun, unless there are no points. The autorun's tweens are kept in a list, so a
 * cancel reaches the earlier ones as well as the latest. `_buildWay` is static and so carries a
 * fresh completion from the level's scene to the map.
 */
#include "game/progress/map_controller.h"

#include <algorithm>

#include "game/helpers/qdo_virtual.h"
#include "game/parent/parent_records.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_additional.h"
#include "platform/object/delegate.h"
#include "platform/ui/pointer_event_data.h"

namespace Game {

void MapController::SaveCurrentLevel() {
  if (GameProgress::RecordCurrentScene()) _buildWay = true;
}

void MapController::Awake() {
  Instance = this;
  Init();
}

void MapController::OnEnable() {
  MapAdditional::PanelActive +=
      platform::Bind<void(bool)>(this, &MapController::OnAdditionalPanelActive);
}

void MapController::OnDisable() {
  MapAdditional::PanelActive -=
      platform::Bind<void(bool)>(this, &MapController::OnAdditionalPanelActive);
  KillAutoRun();
}

void MapController::Start() {
  // Activate sets just the states its layout needs, so points and ways are first brought back to
  // locked and hidden.
  DeactiveAll();
  Activate();
}

void MapController::OnDestroy() {
  KillAutoRun();
  // Another controller may have taken over `Instance` by now; clearing it unconditionally would
  // drop that one.
  if (Instance.get() == this) Instance = nullptr;
}

void MapController::Init() {
  // Emptying both lists first lets Init run again without duplicating entries.
  _mapPoints.clear();
  _mapWays.clear();
  if (_pointsContainer)
    for (MapPoint* p : _pointsContainer->gameObject().GetComponentsInChildren<MapPoint>(true))
      _mapPoints.emplace_back(p);
  if (_waysContainer)
    for (MapWay* w : _waysContainer->gameObject().GetComponentsInChildren<MapWay>(true))
      _mapWays.emplace_back(w);
  // The last point gets no way, as nothing follows it: 5 points link at most 4 ways, even if 6
  // exist. Writing the bound as i + 1 also avoids unsigned wrap-around when there are no points.
  for (size_t i = 0; i + 1 < _mapPoints.size() && i < _mapWays.size(); ++i)
    _mapPoints[i]->SetMapWay(_mapWays[i].get());
}

void MapController::DeactiveAll() {
  for (const auto& p : _mapPoints)
    if (p) p->SetState(MapPointState::Inactive);
  for (const auto& w : _mapWays)
    if (w) w->Hide();
}

void MapController::Activate() {
  // Filled in map order, so `back()` is the completed point furthest along the map, not
  // necessarily the one won last.
  std::vector<MapPoint*> completed;
  for (const auto& p : _mapPoints)
    if (p && p->IsCompleted()) completed.push_back(p.get());
  if (_mapPoints.empty()) return;

  if (completed.empty()) {
    _next_point = _mapPoints.front();
    _next_point->SetState(MapPointState::Current);
    ActiveAutorun();
    return;
  }

  if (completed.size() < _mapPoints.size()) {
    // Takes the first gap in map order: with points 0 and 2 completed, point 1 becomes the next
    // one.
    for (const auto& p : _mapPoints) {
      if (p && !p->IsCompleted()) {
        _next_point = p;
        break;
      }
    }
    for (MapPoint* p : completed) p->SetState(MapPointState::Active);
    MapWay* last_way = completed.back()->GetMapWay();
    if (_buildWay && last_way) {
      // The older ways appear at once, leaving the last completed point's way as the one drawn
      // slowly.
      for (MapPoint* p : completed)
        if (p != completed.back())
          if (MapWay* w = p->GetMapWay()) w->Build(FastMode::Fast);
      // The slow drawing outlasts this call, so the callback keeps its own reference and tests it
      // when the way is finished.
      platform::Ref<MapPoint> next = _next_point;
      last_way->Build(FastMode::Slow, [next] {
        if (next) next->SetState(MapPointState::Current);
      });
      _buildWay = false;
    } else {
      // Also after a first completion whose point has no way to draw: the
      // next point must not stay locked for want of a drawing.
      _buildWay = false;
      for (MapPoint* p : completed)
        if (MapWay* w = p->GetMapWay()) w->Build(FastMode::Fast);
      _next_point->SetState(MapPointState::Current);
    }
    // Armed without waiting for a slow way, so the delay runs alongside the drawing.
    ActiveAutorun();
    return;
  }

  // The final point is left out because Init gives it no way.
  for (size_t i = 0; i + 1 < completed.size(); ++i)
    if (MapWay* w = completed[i]->GetMapWay()) w->Build(FastMode::Fast);
  for (const auto& p : _mapPoints)
    if (p) p->SetState(MapPointState::Active);
  if (_HOPanelButton) _HOPanelButton->ActivePulsation();
  ActiveAutorun();
}

void MapController::OpenAll() {
  for (const auto& p : _mapPoints)
    if (p) p->SetCompleted();
  Activate();
}

void MapController::RemoveAllGameProgress() {
  std::vector<Scenes> scenes;
  for (const auto& p : _mapPoints)
    if (p && p->GoToSceneButton()) scenes.push_back(p->GoToSceneButton()->target);
  // The scenes come from the points' buttons, so a point without a button adds nothing to the
  // reset.
  GameProgress::RemoveAllGameProgress(scenes);
}

void MapController::ActiveAutorun(bool doubleDelay) {
  // A session that is over starts nothing more (Parent::SessionEnd).
  if (Parent::Session::Reached()) return;
  // Gives 5 s normally and 10 s when doubled, as after the panel uncovers the map.
  const float delay = static_cast<float>(doubleDelay ? 2 * autorun_delay : autorun_delay);
  platform::Ref<MapController> self(this);
  autorunTween = Helpers::QDOVirtual::DelayedCall(
      delay,
      [self] {
        if (self) self->AutoRun();
      },
      true);
  // Finished or killed tweens are dropped before the new one is added, so repeated arming doesn't
  // make the list grow without end.
  std::erase_if(pending_, [](const platform::Tween& t) { return !t.IsActive(); });
  pending_.push_back(autorunTween);
}

void MapController::AutoRun() {
  std::erase_if(pending_, [](const platform::Tween& t) { return !t.IsActive(); });
  // The session may have ended while the autorun waited.
  if (Parent::Session::Reached()) return;
  if (_next_point) {
    // Clicking the point's own button makes the autorun take the same path as the player's press.
    if (auto* button = _next_point->GoToSceneButton()) button->Click(platform::PointerEventData{});
  } else if (_HOPanelButton) {
    _HOPanelButton->ButtonClick();
  }
}

void MapController::KillAutoRun() {
  // Killing `autorunTween` alone would leave earlier autoruns waiting, and they could still leave
  // the map.
  for (platform::Tween& t : pending_) Helpers::QDOVirtual::KillTween(t);
  pending_.clear();
  Helpers::QDOVirtual::KillTween(autorunTween);
}

void MapController::OnAdditionalPanelActive(bool active) {
  if (active) {
    KillAutoRun();
  } else {
    ActiveAutorun(true);
  }
}

int MapController::PendingAutoruns() const {
  return static_cast<int>(
      std::count_if(pending_.begin(), pending_.end(),
                    [](const platform::Tween& t) { return t.IsActive() && !t.IsComplete(); }));
}

}  // namespace Game
