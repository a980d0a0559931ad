/*
 * Runs a hidden-object level from placing its items to rating the result. InitLevel picks a task,
 * puts copies of templates on free spawns and keeps two tasks: `_etalonTask` is the goal,
 * `_currentTask` the running count. A tapped item flies in `_tweenSequence`, and the end of the
 * flight updates the panel, counts the find and checks for completion. Hints draw on
 * `_allExistingHO`, which InitLevel fills and finished flights empty, so they do nothing before it
 * has run.
 */
#include "game/hidden_objects/ho_level.h"

#include <algorithm>
#include <limits>
#include <string>

#include "audio/audio_controller.h"
#include "core/next_frame_call.h"
#include "game/helpers/scene_point.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/hidden_objects/ui_manager.h"
#include "game/parent/parent_records.h"
#include "platform/base/random.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace Game {

using platform::Ref;
using platform::Vec3;

void HOLevel::Awake() {
  Instance = this;
  _levelMovement = gameObject().GetComponent<LevelMovement>();
  // A level object without a LevelMovement gets one here; InitLevel sets it moving only in a
  // scrolling level.
  if (!_levelMovement) _levelMovement = &gameObject().AddComponent<LevelMovement>();
  FillSpawnList();
}

void HOLevel::OnDestroy() {
  // Stopped without completing, since completion would run OnFlightEnd on a level that is being
  // destroyed.
  if (_tweenSequence.IsActive()) _tweenSequence.Kill(false);
}

void HOLevel::FillSpawnList() {
  _levelSpawns.clear();
  for (HOSpawn* spawn : gameObject().GetComponentsInChildren<HOSpawn>(false)) {
    _levelSpawns.emplace_back(spawn);
  }
}

void HOLevel::Activate(bool enabled) {
  gameObject().SetActive(enabled);
}

void HOLevel::InitLevel(const std::vector<HOTemplate>& HODatabase) {
  // Has to come before FillSpawnList, which collects spawns of active objects only.
  Activate(true);
  // A template created inactive wakes only now; the latest level is this one.
  Instance = this;
  FillSpawnList();

  const bool wantStatic = scrollMode == ScrollMode::Static;
  std::vector<const LevelTask*> candidates;
  for (const LevelTask& task : _levelTasks) {
    if (task.isForStatic == wantStatic) candidates.push_back(&task);
  }
  // No candidate leaves an empty task: nothing to find, never complete (a
  // static level still ends by its timer).
  _etalonTask = candidates.empty() ? LevelTask{}
                                   : *candidates[static_cast<size_t>(platform::Random::Range(
                                         0, static_cast<int>(candidates.size())))];

  // When the database holds several templates of one type, the first is used.
  auto firstOfType = [&](HOType type) -> const HOTemplate* {
    for (const HOTemplate& t : HODatabase) {
      if (t.type == type) return &t;
    }
    return nullptr;
  };
  // A static level places just the first kind of its task, the one GetStarsCount reads; the
  // minimum also covers a task without entries.
  const size_t placedKinds = wantStatic ? std::min<size_t>(1, _etalonTask.objectTasks.size())
                                        : _etalonTask.objectTasks.size();
  for (size_t i = 0; i < placedKinds; ++i) {
    HObjectTask& entry = _etalonTask.objectTasks[i];
    const HOTemplate* hoTemplate = firstOfType(entry.type);
    const int placed = hoTemplate ? CreateHO(*hoTemplate, entry.count) : 0;
    TrimTaskToPlaced(entry, placed);
  }
  // Copied after the loop, so that the running task starts from the trimmed goal and thresholds.
  _currentTask = LevelTask::CopyOf(_etalonTask);
  if (!wantStatic && _levelMovement) _levelMovement->state(MovementState::Move);

  OnInit.Invoke();
  _startTime = platform::Time::time();
}

// The task asks only for what exists: a kind short of places (or without a
// template) is counted as placed, and a count threshold above the placed
// number is lowered to it, so the stars stay reachable.
void HOLevel::TrimTaskToPlaced(HObjectTask& entry, int placed) {
  if (placed >= entry.count) return;
  platform::Log::Warning("HOLevel " + std::to_string(id) + ": placed " + std::to_string(placed) +
                         " of " + std::to_string(entry.count) + " " + ToString(entry.type));
  entry.count = placed;
  // The thresholds concern the first entry alone, as GetStarsCount rates by that entry. With 5
  // asked for, 3 placed and thresholds of 5 and 2, they become 3 and 2.
  if (&entry != &_etalonTask.objectTasks.front()) return;
  ResultValues& v = _etalonTask.countCollectedValues;
  v.threeStarsValue = std::min(v.threeStarsValue, placed);
  v.twoStarsValue = std::min(v.twoStarsValue, placed);
}

// Places up to `count` copies, each on a random free spawn of the narrowest suitable group, and
// returns how many were placed. The groups are rebuilt for each copy because the copy before it
// has made a spawn busy.
int HOLevel::CreateHO(const HOTemplate& hoTemplate, int count) {
  int placed = 0;
  for (int n = 0; n < count; ++n) {
    // Groups by how many sizes a place accepts; the narrowest non-empty wins.
    std::vector<HOSpawn*> groups[3];
    for (const Ref<HOSpawn>& ref : _levelSpawns) {
      HOSpawn* spawn = ref.get();
      if (!spawn || spawn->isBusy || !spawn->Accepts(hoTemplate.size)) continue;
      // Narrow places go first so that flexible ones stay free for other sizes: a small item takes
      // a small-only place before one that accepts all three. A spawn listing no size or more than
      // three is in no group.
      const size_t entries = spawn->availableSizes.size();
      if (entries >= 1 && entries <= 3) groups[entries - 1].push_back(spawn);
    }
    const auto group = std::find_if(std::begin(groups), std::end(groups),
                                    [](const auto& g) { return !g.empty(); });
    if (group == std::end(groups)) break;  // the rest of this kind cannot be placed
    HOSpawn& spawn =
        *(*group)[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(group->size())))];

    platform::GameObject& copy = platform::GameObject::Instantiate(
        hoTemplate.name.empty() ? ToString(hoTemplate.type) : hoTemplate.name, &spawn.transform(),
        [&](platform::GameObject& o) {
          if (hoTemplate.build) hoTemplate.build(o);
        });
    HiddenObject* ho = copy.GetComponent<HiddenObject>();
    // A build that adds no HiddenObject gets one here. Type and size come from the template,
    // because finds are matched to the task and the panel by type.
    if (!ho) {
      ho = &copy.AddComponent<HiddenObject>();
      ho->type = hoTemplate.type;
      ho->size = hoTemplate.size;
    }
    ho->SetSortingLayer(spawn.sortingSettings);
    platform::Transform& t = copy.transform();
    // The spawn's factor multiplies the template's own scale: 0.5 with a factor of 2 gives 1. The
    // zero position below puts the copy on the spawn's point, as it is the spawn's child.
    t.localScale(t.localScale() * spawn.scaleFactor);
    t.localPosition(Vec3{});

    // The busy flag keeps this spawn out of the next round; `hiddenObject` is what doors, drawers
    // and covers look up to control their item.
    spawn.isBusy = true;
    spawn.hiddenObject = ho;
    _allExistingHO.emplace_back(ho);
    SetHOEvents(*ho);
    ++placed;
  }
  return placed;
}

// The level is looked up among the furniture's parents and not through Instance, so the report
// reaches the level that contains it. Furniture outside a level reports nothing.
void HOLevel::Searched(const platform::Component& furniture) {
  if (HOLevel* level = furniture.gameObject().GetComponentInParent<HOLevel>())
    level->OnSearch.Invoke();
}

void HOLevel::SetHOEvents(HiddenObject& ho) {
  ho.OnMouseBDown += platform::Bind<void(HiddenObject*)>(this, &HOLevel::OnHOMouseDown);
}

void HOLevel::OnHOMouseDown(HiddenObject* ho) {
  if (ho) HOFindedLogic(*ho);
  // Raised at the tap, while the item is still flying; the find is counted only in OnFlightEnd.
  OnItemFind.Invoke();
}

// Aims at the first panel cell of the item's type in a scrolling level, and at the progress
// indicator in a static one. With no UI or no match the target stays the item's own position, and
// the item moves only by its offset.
Vec3 HOLevel::GetOnUITargetPosition(HiddenObject& ho) const {
  // The panel is on a screen-space canvas: the item flies to the point of
  // the world under it, keeping its own depth.
  const float z = ho.transform().position().z;
  Vec3 target = ho.transform().position();
  if (UIManager* ui = UIManager::Instance.get()) {
    if (scrollMode == ScrollMode::Scroll) {
      for (const Ref<PanelCell>& cell : ui->GetTopPanelCells()) {
        if (cell && cell->type == ho.type) {
          target = Helpers::ScenePointOf(cell->transform(), z);
          break;
        }
      }
    } else if (ProgressIndicator* progress = ui->GetProgressIndicator()) {
      platform::Transform& icon =
          progress->_image ? progress->_image->transform() : progress->transform();
      target = Helpers::ScenePointOf(icon, z);
    }
  }
  return target + ho.GetOffset();
}

void HOLevel::HOFindedLogic(HiddenObject& ho) {
  const Vec3 target = GetOnUITargetPosition(ho);
  // Completing the earlier flight runs its end steps now, so finds are
  // applied in tap order.
  if (_tweenSequence.IsActive()) _tweenSequence.Kill(true);
  platform::Transform& t = ho.transform();
  // Completes a hint's punch, so the flight starts from the resting scale.
  platform::Tweens::Kill(&t, true);

  const Ref<HiddenObject> item = &ho;
  const HOType type = ho.type;
  const Ref<HOLevel> self = this;
  _tweenSequence = platform::Tweens::Sequence();
  // The punch takes 0.25 s; the move and the turn to zero angles then share the next 0.5 s, so a
  // flight lasts 0.75 s.
  _tweenSequence.Append(platform::PunchScale(t, Vec3{-0.2f, -0.2f, -0.2f}, 0.25f, 10, 1))
      .Append(platform::MoveTo(t, target, 0.5f))
      .Join(platform::RotateTo(t, Vec3{}, 0.5f, platform::RotateMode::Fast));
  _tweenSequence.OnComplete([self, item, type] {
    if (HOLevel* level = self.get()) level->OnFlightEnd(item, type);
  });
  Kelto::Audio::AudioController::PlaySound("fly", Kelto::Audio::StreamGroup::FX);
}

void HOLevel::OnFlightEnd(Ref<HiddenObject> item, HOType type) {
  std::erase(_allExistingHO, item);
  const Ref<HOLevel> self = this;
  // Captures the type and a checked level reference but not the item, which is destroyed at the
  // end of this method, while the panel cell receives this as a callback.
  auto count = [self, type] {
    if (HOLevel* level = self.get()) {
      level->AddFindedObject(type);
      level->CheckCompleted();
    }
  };
  UIManager* ui = UIManager::Instance.get();
  if (scrollMode == ScrollMode::Scroll) {
    PanelCell* cell = nullptr;
    if (ui) {
      for (const Ref<PanelCell>& c : ui->GetTopPanelCells()) {
        if (c && c->type == type) {
          cell = c.get();
          break;
        }
      }
    }
    if (cell) {
      cell->CounterDecrement();
      cell->UnfadeShadow(count);
    } else {
      count();  // no panel to update: count at once
    }
  } else {
    if (ui && ui->GetProgressIndicator()) ui->GetProgressIndicator()->IncrementScore();
    count();
  }
  if (HiddenObject* ho = item.get()) platform::Destroy(&ho->gameObject());
}

void HOLevel::AddFindedObject(HOType type) {
  for (HObjectTask& entry : _currentTask.objectTasks) {
    // The first entry of the type takes the find; a type outside the task changes nothing.
    if (entry.type == type) {
      ++entry.count;
      return;
    }
  }
}

// Each wanted kind must match its count exactly: 3 wanted is done at 3, not at 2. A task without
// entries passes this test, but it places no items whose find would lead here.
bool HOLevel::IsLevelComplete() const {
  for (const HObjectTask& wanted : _etalonTask.objectTasks) {
    const auto found =
        std::find_if(_currentTask.objectTasks.begin(), _currentTask.objectTasks.end(),
                     [&](const HObjectTask& e) { return e.type == wanted.type; });
    if (found == _currentTask.objectTasks.end() || found->count != wanted.count) return false;
  }
  return true;
}

void HOLevel::CheckCompleted() {
  if (IsLevelComplete()) {
    DeactiveSpawns();
    // Set before OnComplete is raised, so a listener can already ask GetStarsCount for a result by
    // time.
    _completedTime = platform::Time::time() - _startTime;
    OnComplete.Invoke();
    return;
  }
  // Draws from 0 to 4, so on average one unfinished find in five gets a voice line, picked evenly
  // from two.
  if (platform::Random::Range(0, 5) == 0) {
    const int which = platform::Random::Range(0, 2);
    Kelto::Audio::AudioControllerBase::PlayVoice(which == 0 ? "uv-brm-97" : "uv-brm-106", 1, false);
  }
}

std::vector<Ref<HiddenObject>> HOLevel::AliveItems() const {
  std::vector<Ref<HiddenObject>> alive;
  // A found item still flying to the panel is not there to be hinted (and a
  // hint would cut its flight short).
  for (const Ref<HiddenObject>& ho : _allExistingHO) {
    if (ho && !ho->IsFound()) alive.push_back(ho);
  }
  return alive;
}

void HOLevel::NearestHint() {
  const std::vector<Ref<HiddenObject>> items = AliveItems();
  if (items.empty()) return;
  const platform::Camera* cam = platform::Camera::main();
  // Without a main camera, distances are measured from the world origin.
  const Vec3 eye = cam ? cam->transform().position() : Vec3{};
  HiddenObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const Ref<HiddenObject>& ho : items) {
    const float d = Vec3::Distance(ho->transform().position(), eye);
    // Any finite distance beats the initial infinity, so a list with items yields a nearest one;
    // on a tie the earlier item stays.
    if (d < best) {
      best = d;
      nearest = ho.get();
    }
  }
  nearest->Hint();
  // Counted only past the empty-list exit, so a request with nothing left to hint is not recorded
  // as a tip.
  Parent::ParentRecords::CountTip(HOManager::RoomName());
  Kelto::NextFrameCall::SavePrefs();
  _lastHinted = nearest;
  // "It's right here" must be true: a scrolling wall brings an item it has
  // carried out of sight back into view.
  if (_levelMovement && scrollMode == ScrollMode::Scroll)
    _levelMovement->Show(nearest->transform().position().x, kHintSeekSpeed);
  Kelto::Audio::AudioControllerBase::PlayVoice("uv-brm-101", 1, false);
}

// Counts as a tip like NearestHint, but leaves `_lastHinted` alone, does not scroll the wall and
// plays no voice.
void HOLevel::RandomHint() {
  const std::vector<Ref<HiddenObject>> items = AliveItems();
  if (items.empty()) return;
  items[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(items.size())))]->Hint();
  Parent::ParentRecords::CountTip(HOManager::RoomName());
  Kelto::NextFrameCall::SavePrefs();
}

// A scrolling level is rated by its time in whole seconds, so 59.9 counts as 59; a static one by
// the finds of its first kind.
int HOLevel::GetStarsCount() const {
  if (scrollMode == ScrollMode::Scroll) {
    return _currentTask.GetResultStars(static_cast<int>(_completedTime), ResultType::ByTime);
  }
  const int found = _currentTask.objectTasks.empty() ? 0 : _currentTask.objectTasks.front().count;
  return _currentTask.GetResultStars(found, ResultType::ByCountCollected);
}

void HOLevel::DeactiveSpawns() {
  for (const Ref<HOSpawn>& spawn : _levelSpawns) {
    if (!spawn) continue;
    platform::Transform* parent = spawn->transform().parent();
    if (!parent) continue;
    // The collider switched off is that of the spawn's parent, so such furniture takes no more
    // taps once the level is complete.
    if (auto* collider = parent->gameObject().GetComponent<platform::BoxCollider2D>()) {
      collider->enabled(false);
    }
  }
}

void HOLevel::DeactiveAllHO() {
  // Items in flight are hidden too, as they leave this list only in OnFlightEnd.
  for (const Ref<HiddenObject>& ho : _allExistingHO) {
    if (ho) ho->gameObject().SetActive(false);
  }
}

// Refreshes the spawn list, then counts a free spawn under each size it accepts: one that takes
// small and medium adds 1 to both, so the sum can exceed the number of free places.
HOLevel::SizeCounts HOLevel::CountAvailableSizes() {
  FillSpawnList();
  SizeCounts counts;
  for (const Ref<HOSpawn>& spawn : _levelSpawns) {
    if (!spawn || spawn->isBusy) continue;
    if (spawn->Accepts(HOSize::Small)) ++counts.small;
    if (spawn->Accepts(HOSize::Medium)) ++counts.medium;
    if (spawn->Accepts(HOSize::Large)) ++counts.large;
  }
  return counts;
}

void HOLevel::ShowCountAvailableSizes() {
  const SizeCounts c = CountAvailableSizes();
  platform::Log::Warning("Warning: Small_count => " + std::to_string(c.small) +
                         " => Medium_count => " + std::to_string(c.medium) + " => Large_count => " +
                         std::to_string(c.large));
}

}  // namespace Game
