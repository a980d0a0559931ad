/*
 * Keeps level completion as integers in the preferences store. Single and bulk writes all pass
 * through Store, which also asks for the save, so a new writer should go the same way. Reads go
 * straight to the store, with no copy held here.
 */
#include "game/progress/game_progress.h"

#include <array>
#include <vector>

#include "core/kelto_settings.h"
#include "core/next_frame_call.h"
#include "game/scene_loader.h"
#include "platform/prefs/prefs.h"

namespace Game {

namespace {

constexpr int kCompleted = 1;
constexpr float kResetFadeDuration = 2;

void Store(Scenes scene, int value) {
  platform::Prefs::SetInt(GameProgress::Key(scene), value);
  Kelto::NextFrameCall::SavePrefs();
}

}  // namespace

bool GameProgress::IsCompleted(Scenes scene) {
  return platform::Prefs::GetInt(Key(scene), 0) == kCompleted;
}

void GameProgress::SetCompleted(Scenes scene) {
  Store(scene, kCompleted);
}

void GameProgress::SetNotCompleted(Scenes scene) {
  Store(scene, 0);
}

bool GameProgress::RecordCurrentScene() {
  const Scenes current = SceneLoader::GetCurrentScene();
  // Returning before the write lets the caller tell a first completion from a replay, and a replay
  // asks for no save.
  if (IsCompleted(current)) return false;
  SetCompleted(current);
  return true;
}

void GameProgress::OpenAll(std::span<const Scenes> scenes) {
  for (Scenes s : scenes) SetCompleted(s);
}

void GameProgress::ClearAll(std::span<const Scenes> scenes) {
  for (Scenes s : scenes) SetNotCompleted(s);
}

void GameProgress::RemoveAllGameProgress(std::span<const Scenes> scenes) {
  // Cleared before the reload, so the scene that comes up reads the zeros.
  ClearAll(scenes);
  SceneLoader::SwitchToScene(SceneLoader::GetCurrentScene(), kResetFadeDuration);
}

std::span<const Scenes> GameProgress::GameScenes() {
  // Built once and kept for the run, which keeps the returned span valid.
  static const std::vector<Scenes> scenes = [] {
    std::vector<Scenes> out;
    for (Scenes s : EnumValues(Scenes{}))
      if (ToString(s).starts_with("Game")) out.push_back(s);
    return out;
  }();
  return scenes;
}

bool GameProgress::ApplyUnlockSwitch() {
  if (!Kelto::KeltoSettings::isUnlockedProgress) return false;
  OpenAll(GameScenes());
  return true;
}

}  // namespace Game
