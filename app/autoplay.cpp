/*
 * Plays the story without a player by watching the active scene in the late-update phase and
 * pressing the one button it waits for. OnFrame first notes a change of scene, which clears the
 * per-visit state, then finds the button, lets Looked hold it for two seconds and presses it once.
 * The after_ field goes from Story through Panel and Room to Done and decides whether the map and
 * the hidden-object room get a press. An audio callback counts voice lines into the latest level,
 * and Summary puts the records into one line.
 */
#include "app/autoplay.h"

#include <cstdio>

#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/hidden_objects/result_panel_ui.h"
#include "game/hidden_objects/ui_manager.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/ho_level_button.h"
#include "game/progress/main_menu_manger.h"
#include "localization/localization_manager.h"
#include "localization/localization_storage.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "services/rate_me_components.h"

namespace app {
namespace {

// How long the autoplayer "looks at" a screen before pressing its button.
constexpr double kLookSeconds = 2.0;
constexpr int kNormalGameMode = 1;

// A clip counts as speech when TryGetSoundLang finds its name. Only the success of the lookup
// matters, not the clip it hands back; without a clip or a storage the answer is no.
bool IsVoiceLine(const platform::AudioSource& source) {
  const auto* storage = Kelto::Localization::LocalizationManager::storage();
  Kelto::Localization::ClipPtr clip;
  return source.clip() && storage && storage->TryGetSoundLang(source.clip()->name(), clip);
}

}  // namespace

Autoplay::Autoplay(platform::Engine& engine)
    : engine_(engine), wall_start_(std::chrono::steady_clock::now()) {
  handler_ = engine_.AddHandler(platform::FramePhase::LateUpdates, [this] { OnFrame(); });
  platform::AudioSystem::Get().voiceStarted([this](const platform::AudioSource& source) {
    platform::Scene* active = engine_.scenes().activeScene();
    // A line is credited only while the latest recorded level is still the active scene, so speech
    // on the map or in the end scene adds to no level.
    if (!levels_.empty() && active && active->name() == levels_.back().scene && IsVoiceLine(source))
      ++levels_.back().lines;
  });
}

Autoplay::~Autoplay() {
  // Both callbacks capture this, so neither may stay registered once the object is gone. The audio
  // part is skipped when there is no current audio system.
  engine_.RemoveHandler(handler_);
  if (auto* audio = platform::AudioSystem::Current()) audio->voiceStarted({});
}

void Autoplay::OnSceneEntered(platform::Scene& scene) {
  const std::string& name = scene.name();
  scenes_.push_back(name);
  looking_since_ = -1;
  pressed_ = false;
  if (name.starts_with("Game")) {
    // One manager anywhere below the roots is enough; after the first find the other roots are not
    // searched.
    bool real = false;
    for (platform::GameObject* root : scene.GetRootGameObjects())
      real = real || root->GetComponentInChildren<Game::AGameManager>() != nullptr;
    levels_.push_back({name, real, 0});
  }
  if (name == "LivingRoomEnd" && after_ == After::Story) after_ = After::Panel;
  // Tested on entry only. The card's press sets Room while the map is still active, and the run
  // must not end until the map is entered again.
  if (name == "Map" && after_ == After::Room) {
    after_ = After::Done;
    finished_ = true;
    engine_.Quit();
  }
}

void Autoplay::OnFrame() {
  platform::Scene* active = engine_.scenes().activeScene();
  if (!active) return;
  // Has to come before the test below, because entering a scene is what clears pressed_ and can
  // set finished_. A visit is recognised by a name that differs from the last one recorded.
  if (scenes_.empty() || scenes_.back() != active->name()) OnSceneEntered(*active);
  if (finished_ || pressed_) return;

  const std::string& name = active->name();
  if (name == "MainMenu") {
    Game::MainMenuManger* menu = Menu(*active);
    // Looked is called even when nothing was found, so that its wait starts over if the button
    // goes away.
    if (!Looked(menu != nullptr)) return;
    menu->PlayGame(kNormalGameMode);
  } else if (name == "RateMeScene") {
    // A parent who would rather not rate now (the phone asks after level 5).
    Kelto::CloseButton* close = RateMeClose(*active);
    if (!Looked(close != nullptr)) return;
    close->OnButtonClick();
  } else if (name == "Map" && after_ == After::Panel) {
    platform::Button* card = RoomCard(*active);
    if (!Looked(card != nullptr)) return;
    card->Press();
    after_ = After::Room;
  } else if (name == "HOGame" && after_ == After::Room) {
    platform::Button* map = ResultMapButton();
    if (!Looked(map != nullptr)) return;
    // Read before the press, which starts leaving the room. A non-null map button means
    // ResultMapButton has already found both the manager and its current level this frame.
    room_stars_ = Game::HOManager::Instance->GetCurrentLevel()->GetStarsCount();
    map->Press();
  } else {
    // Leaves pressed_ false, so a scene with nothing to press yet is looked at again on the next
    // frame.
    return;
  }
  pressed_ = true;  // once per visit
}

// A screen that waits for a button is looked at for a moment first, from
// when the button is there: the map's panel opens by itself a while after
// the map, the room's result after its clock, and a button only answers
// from its first frame on.
bool Autoplay::Looked(bool present) {
  const double now = platform::Time::unscaledTimeAsDouble();
  if (!present) {
    looking_since_ = -1;
    return false;
  }
  // A negative value means no wait is running. A button first seen at 10.0 is pressed on the first
  // frame at 12.0 or later.
  if (looking_since_ < 0) looking_since_ = now;
  return now - looking_since_ >= kLookSeconds;
}

Game::MainMenuManger* Autoplay::Menu(platform::Scene& scene) {
  for (platform::GameObject* root : scene.GetRootGameObjects())
    if (auto* menu = root->GetComponentInChildren<Game::MainMenuManger>()) return menu;
  return nullptr;
}

Kelto::CloseButton* Autoplay::RateMeClose(platform::Scene& scene) {
  for (platform::GameObject* root : scene.GetRootGameObjects())
    if (auto* close = root->GetComponentInChildren<Kelto::CloseButton>()) return close;
  return nullptr;
}

// The first static room's card: a static room ends by its clock when
// nobody finds anything.
platform::Button* Autoplay::RoomCard(platform::Scene& scene) {
  for (platform::GameObject* root : scene.GetRootGameObjects()) {
    for (Game::HOLevelButton* card : root->GetComponentsInChildren<Game::HOLevelButton>()) {
      // Cards with no button, or one that cannot be pressed now, are passed over; the first match
      // in root order wins.
      if (!card->_takeFromScroll && card->_button && card->_button->IsInteractable())
        return card->_button.get();
    }
  }
  return nullptr;
}

platform::Button* Autoplay::ResultMapButton() {
  Game::UIManager* ui = Game::UIManager::Instance.get();
  Game::ResultPanelUI* result = ui ? ui->GetResultPanel() : nullptr;
  // An inactive panel means the result is not showing yet. The manager and level are tested here
  // because OnFrame reads the stars through them without asking again.
  if (!result || !result->gameObject().activeInHierarchy() || !Game::HOManager::Instance ||
      !Game::HOManager::Instance->GetCurrentLevel())
    return nullptr;
  platform::Transform* map = result->transform().Find("MapButton");
  auto* button = map ? map->gameObject().GetComponent<platform::Button>() : nullptr;
  return button && button->IsInteractable() ? button : nullptr;
}

std::string Autoplay::Summary() const {
  int completed = 0;
  for (Game::Scenes level : Game::GameProgress::GameScenes()) {
    completed += Game::GameProgress::IsCompleted(level);
  }
  int real = 0;
  std::string games;
  for (const Level& l : levels_) {
    real += l.real;
    games += (games.empty() ? "" : ", ") + l.scene + (l.real ? "" : " (no game)") + " " +
             std::to_string(l.lines) + " lines";
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start_).count();
  const double game = platform::Time::unscaledTimeAsDouble();
  // Only the part of bounded length goes through this buffer; the level and scene lists can grow
  // and are joined as strings.
  char head[256];
  // The last figure is the pace: 600 game seconds in 2 wall seconds give 300x. Zero wall time
  // prints 0 instead of dividing.
  std::snprintf(
      head, sizeof head,
      "autoplay: %s, %d of 13 levels completed, %d levels played as real games; "
      "hidden-object room: %d of 3 stars; %.0f game seconds in %.2f wall seconds (%.0fx); ",
      finished_ ? "the story reached its end" : "stopped before the end", completed, real,
      room_stars_, game, wall, wall > 0 ? game / wall : 0.0);
  std::string path;
  for (const std::string& s : scenes_) path += (path.empty() ? "" : " > ") + s;
  return head + ("levels: " + games + "; scenes: ") + path;
}

}  // namespace app
