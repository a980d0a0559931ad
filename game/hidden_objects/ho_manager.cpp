/*
 * Carries one hidden-object room from building the chosen level to showing its result. The statics
 * takeFromScroll and levelId are read as early as Awake, so they must be set before the scene's
 * manager exists. Order matters in ActivateSelectedLevel: handlers are attached, InitLevel runs,
 * the interface is filled from the resulting task, and only then does state read Initialized. A
 * static room ends by its timer or by completion, and both paths meet in CallResultPanel, where
 * _resultShown lets one call through.
 */
#include "game/hidden_objects/ho_manager.h"

#include "audio/audio_controller.h"
#include "core/key_listener.h"
#include "core/next_frame_call.h"
#include "game/helpers/qdo_virtual.h"
#include "game/hidden_objects/ui_manager.h"
#include "game/parent/parent_records.h"
#include "game/scene_loader.h"
#include "services/analytics_manager.h"

namespace Game {

using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::Bind;
using platform::KeyCode;

namespace {
std::string Voice(int number) {
  return HOManager::kVoicePrefix + std::to_string(number);
}
}  // namespace

std::string HOManager::RoomName() {
  return Parent::ParentRecords::RoomName(takeFromScroll, levelId);
}

std::string HOManager::LevelStartMessage() {
  return std::string("scroll: ") + (takeFromScroll ? "True" : "False") +
         "; level_id: " + std::to_string(levelId);
}

void HOManager::LogHOLevelStart() {
  Kelto::AnalyticsManager::Log(kLevelStartEvent, LevelStartMessage());
}

void HOManager::Awake() {
  Instance = this;
  _hintController = gameObject().GetComponent<PeriodController>();
  LogHOLevelStart();
}

void HOManager::OnEnable() {
  Kelto::KeyListener::OnKeyPressed() += Bind<void(KeyCode)>(this, &HOManager::OnKey);
}

// Bind must name the same object and method as in OnEnable for the subscription to be found and
// removed.
void HOManager::OnDisable() {
  Kelto::KeyListener::OnKeyPressed() -= Bind<void(KeyCode)>(this, &HOManager::OnKey);
}

void HOManager::OnDestroy() {
  // The delayed voice does not depend on the manager, so without this it could still play after
  // the scene is left.
  Helpers::QDOVirtual::KillTween(_secondVoice);
  // Cleared only while it still points here, so a newer manager that has already registered itself
  // is kept.
  if (Instance.get() == this) Instance = nullptr;
}

void HOManager::OnKey(KeyCode key) {
  if (key != KeyCode::Escape) return;
  SceneLoader::SwitchToScene(Scenes::Map);
}

void HOManager::Start() {
  ActivateSelectedLevel();
  if (_hintController) _hintController->OnPeriondEnd += Bind<void()>(this, &HOManager::SoundHint);
  PlayIntroVoices();
}

void HOManager::PlayIntroVoices() {
  // The second voice waits for the value PlayVoice returns plus the pause: a return of 3 gives a
  // delay of 3 + 1 = 4.
  const float left = AudioController::PlayVoice(Voice(kIntroVoice), 1);
  _secondVoice = Helpers::QDOVirtual::DelayedCall(
      left + kVoicePause, [] { AudioController::PlayVoice(Voice(kHintVoice), 1); }, true);
}

void HOManager::ActivateSelectedLevel() {
  const auto& levels = takeFromScroll ? _scrollLevels : _staticLevels;
  const auto& container = takeFromScroll ? _scrollLevelsContainer : _staticLevelsContainer;
  const HOLevelTemplate* chosen = nullptr;
  // The first entry with a matching id wins; a duplicate further down the list is never built.
  for (const auto& level : levels) {
    if (level.id == levelId) {
      chosen = &level;
      break;
    }
  }
  // The map only offers existing levels; a stale choice leaves the scene
  // empty rather than failing in the middle of the first frame.
  if (!chosen) return;
  platform::GameObject& root = platform::GameObject::Instantiate(
      "HOLevel " + std::to_string(chosen->id), container.get(), chosen->build);
  _currentLevel = root.GetComponent<HOLevel>();
  // A built object without an HOLevel leaves state at Empty, so HOManagerAdditional goes on
  // waiting and no interface is set up.
  if (!_currentLevel) return;
  InitCurrentLevel();
  InitUI();
  state = HOManagerState::Initialized;
}

// Handlers are attached before InitLevel so that events raised during it are not missed.
// SwitchEnabled serves both OnInit and OnComplete because it toggles: the first call turns the
// idle hint on, the second off.
void HOManager::InitCurrentLevel() {
  HOLevel& level = *_currentLevel;
  if (PeriodController* hints = _hintController.get()) {
    level.OnInit += Bind<void()>(hints, &PeriodController::SwitchEnabled);
    level.OnItemFind += Bind<void()>(hints, &PeriodController::Reset);
    level.OnSearch += Bind<void()>(hints, &PeriodController::Reset);
    level.OnComplete += Bind<void()>(hints, &PeriodController::SwitchEnabled);
  }
  level.OnComplete += Bind<void()>(this, &HOManager::CallResultPanel);
  level.InitLevel(_HODatabase);
}

platform::SpritePtr HOManager::SpriteOf(HOType type) const {
  for (const auto& t : _HODatabase) {
    if (t.type == type) return t.sprite;
  }
  return nullptr;
}

// Must follow InitLevel: the task's counts are cut down there to the items that found a place, and
// the panels show those counts.
void HOManager::InitUI() {
  UIManager* ui = UIManager::Instance.get();
  HOLevel* level = _currentLevel.get();
  if (!ui || !level) return;
  if (ReloadingButton* hint = ui->GetReloadingButton()) {
    // The search is attached ahead of PointHintHand, which reads lastHinted; the other way round
    // the hand would point at the previous item.
    hint->OnClick += Bind<void()>(level, &HOLevel::NearestHint);
    hint->OnClick += Bind<void()>(this, &HOManager::PointHintHand);
  }
  const LevelTask& task = level->GetEtalonTask();
  if (level->scrollMode == ScrollMode::Scroll) {
    ui->ActivateUI(false);
    for (const HObjectTask& entry : task.objectTasks) {
      ui->TopPanelCellInit(entry.type, entry.count, SpriteOf(entry.type));
    }
    return;
  }
  ui->ActivateUI(true);
  // A static level shows just its first kind, the same one whose count decides its stars.
  if (!task.objectTasks.empty()) {
    const HObjectTask& first = task.objectTasks.front();
    if (ProgressIndicator* progress = ui->GetProgressIndicator()) {
      progress->Init(first.count, SpriteOf(first.type));
    }
  }
  if (UITimer* timer = ui->GetTimer()) {
    // The callback holds a Ref instead of a bare this, so a timer that runs out after the manager
    // is destroyed does nothing.
    platform::Ref<HOManager> self(this);
    timer->StartTimer(kStaticLevelTime, [self] {
      if (self) self->OnTimeEnd();
    });
    level->OnComplete += Bind<void()>(timer, &UITimer::Stop);
  }
}

void HOManager::OnTimeEnd() {
  UIManager* ui = UIManager::Instance.get();
  if (ui && ui->GetTimer()) ui->GetTimer()->Stop();
  if (_hintController) {
    _hintController->SwitchEnabled();
    // A flight still under way may complete the level after the time is up:
    // that must not switch the idle hint back on.
    if (HOLevel* level = _currentLevel.get()) {
      level->OnComplete -= Bind<void()>(_hintController.get(), &PeriodController::SwitchEnabled);
    }
  }
  if (HOLevel* level = _currentLevel.get()) {
    level->DeactiveAllHO();
    level->DeactiveSpawns();
  }
  CallResultPanel();
}

void HOManager::CallResultPanel() {
  // Once per level: the timer's end and a completion by the last flight can
  // both arrive.
  if (_resultShown) return;
  _resultShown = true;
  UIManager* ui = UIManager::Instance.get();
  HOLevel* level = _currentLevel.get();
  if (level) {
    const int stars = level->GetStarsCount();
    // Stars are recorded before the panel is looked up, so the result is kept even when there is
    // no panel to show it.
    Parent::ParentRecords::RecordStars(RoomName(), stars);
    Kelto::NextFrameCall::SavePrefs();
    if (ui && ui->GetResultPanel()) ui->GetResultPanel()->ShowPanel(stars);
  }
  LogHOLevelStart();
}

void HOManager::PointHintHand() {
  HOLevel* level = _currentLevel.get();
  HiddenObject* item = level ? level->lastHinted() : nullptr;
  if (_hintHand && item) _hintHand->PointAt(item->transform());
}

void HOManager::SoundHint() {
  AudioController::PlaySound(Voice(kHintVoice), StreamGroup::VOICE, 1);
  // The tip is counted before the save is requested, so the new count is part of what gets stored.
  Parent::ParentRecords::CountTip(RoomName());
  Kelto::NextFrameCall::SavePrefs();
}

}  // namespace Game
