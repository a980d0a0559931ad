#include "app/autoplay.h"

#include <cstdio>

#include "content/scenes/placeholder_level.h"
#include "game/progress/game_progress.h"
#include "game/progress/main_menu_manger.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "services/rate_me_components.h"

namespace app {
namespace {

// How long the autoplayer "looks at" the menu before pressing play.
constexpr double kMenuPause = 2.0;
constexpr int kNormalGameMode = 1;

}  // namespace

Autoplay::Autoplay(platform::Engine& engine) : engine_(engine) {
  handler_ = engine_.AddHandler(platform::FramePhase::LateUpdates, [this] { OnFrame(); });
}

Autoplay::~Autoplay() {
  engine_.RemoveHandler(handler_);
}

void Autoplay::OnFrame() {
  platform::Scene* active = engine_.scenes().activeScene();
  if (!active) return;
  const std::string& name = active->name();
  if (scenes_.empty() || scenes_.back() != name) {
    scenes_.push_back(name);
    menu_since_ = -1;
    if (name.starts_with("Game"))
      ++(content::IsPlaceholderScene(*active) ? stand_in_levels_ : real_levels_);
    if (name == "LivingRoomEnd") seen_end_ = true;
    if (seen_end_ && name == "Map") {
      finished_ = true;
      engine_.Quit();
      return;
    }
  }
  if (name != "MainMenu" && name != "RateMeScene") return;
  const double now = platform::Time::unscaledTimeAsDouble();
  if (menu_since_ < 0) menu_since_ = now;
  if (now - menu_since_ < kMenuPause) return;
  if (name == "RateMeScene") {
    // A parent who would rather not rate now (the phone asks after level 5).
    for (platform::GameObject* root : active->GetRootGameObjects()) {
      if (auto* close = root->GetComponentInChildren<Kelto::CloseButton>()) {
        close->OnButtonClick();
        menu_since_ = now + 1e9;
        return;
      }
    }
    return;
  }
  for (platform::GameObject* root : active->GetRootGameObjects()) {
    if (auto* menu = root->GetComponentInChildren<Game::MainMenuManger>()) {
      menu->PlayGame(kNormalGameMode);
      menu_since_ = now + 1e9;  // once per visit
      return;
    }
  }
}

std::string Autoplay::Summary() const {
  int completed = 0;
  for (Game::Scenes level : Game::GameProgress::GameScenes()) {
    completed += Game::GameProgress::IsCompleted(level);
  }
  std::string path;
  for (const std::string& s : scenes_) path += (path.empty() ? "" : " > ") + s;
  char head[160];
  std::snprintf(head, sizeof head,
                "autoplay: %s, %d of 13 levels completed (%d played as real games, %d as "
                "stand-ins); ",
                finished_ ? "the story reached its end" : "stopped before the end", completed,
                real_levels_, stand_in_levels_);
  return head + path;
}

}  // namespace app
