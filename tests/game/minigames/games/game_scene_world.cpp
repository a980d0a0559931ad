/*
 * Drives real mini-game scenes for tests by turning object paths into screen points and injecting
 * pointer input there. A test builds the world, which prepares the clips and hooks the audio
 * system, then starts a level, waits for a prop to become touchable and taps or drags it. Voice
 * lines that start meanwhile are collected in spoken_ through the audio hook, so the hook must not
 * outlive the world.
 */
#include "tests/game/minigames/games/game_scene_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/device/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "services/analytics_manager.h"

namespace testing_support {

namespace {

constexpr int kVoiceLines = 70;   // "brm-1" .. "brm-70"
constexpr int kDadeduLines = 12;  // "ji-1" .. "ji-12"
// A finger slides over this many frames and rests this many on the spot, so
// the dragged thing (a fifth of the gap a frame) has caught up when lifted.
constexpr int kSlideFrames = 20;
// If the dragged thing closes a fifth of the gap a frame, 25 frames leave 0.8^25, under half a
// percent of it.
constexpr int kRestFrames = 25;

// Keeps effects out of the spoken record. The dash is part of the prefix, so a clip has to start
// with "n-", not just "n".
bool IsVoice(const std::string& clip) {
  for (const char* prefix : {"brm-", "ji-", "n-", "m-", "uv-"})
    if (clip.starts_with(prefix)) return true;
  return false;
}

// The effects' names and lengths, as the build generates them.
void AddEffects(StoryWorld::Clips& clips) {
  std::ifstream in(std::string(BRUMO_RESOURCES_DIR) + "/../sounds/effects.tsv");
  std::string line;
  // Tab-separated: name, then seconds; further columns are ignored. Lines without a second field
  // are skipped, but a second field that is not a number makes std::stof throw.
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, seconds;
    if (std::getline(fields, name, '\t') && std::getline(fields, seconds, '\t'))
      clips.emplace_back(name, std::stof(seconds));
  }
}

// Where a touch lands on the object: its collider's centre, else its origin.
platform::Vec3 TouchPoint(platform::GameObject& o) {
  // The offset is in the object's local space, so TransformPoint is needed to carry the object's
  // rotation and scale into the touch point.
  if (auto* c = o.GetComponent<platform::Collider2D>())
    return o.transform().TransformPoint({c->offset().x, c->offset().y, 0});
  return o.transform().position();
}

platform::Vec2 ToScreen(platform::Vec3 world) {
  platform::Camera* camera = platform::Camera::main();
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
  // hence the separate null check.
  EXPECT_NE(camera, nullptr);
  if (!camera) return {};
  const platform::Vec3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace

StoryWorld::Clips GameSceneWorld::GameClips() {
  Clips clips;
  for (int i = 1; i <= kVoiceLines; ++i)
    clips.emplace_back("brm-" + std::to_string(i), kLineSeconds);
  for (int i = 1; i <= kDadeduLines; ++i)
    clips.emplace_back("ji-" + std::to_string(i), kLineSeconds);
  // The lines added above win: a default clip with the same name is dropped, so those lines keep
  // the length kLineSeconds.
  for (const auto& clip : StoryWorld::DefaultClips()) {
    bool known = false;
    for (const auto& c : clips) known = known || c.first == clip.first;
    if (!known) clips.push_back(clip);
  }
  AddEffects(clips);
  return clips;
}

GameSceneWorld::GameSceneWorld(std::function<void()> before_start, Clips clips)
    : StoryWorld(std::move(before_start), std::move(clips)) {
  // Hooked after the base constructor has run, so voices started during it are not in spoken_.
  platform::AudioSystem::Get().voiceStarted([this](const platform::AudioSource& source) {
    if (source.clip() && IsVoice(source.clip()->name())) spoken_.push_back(source.clip()->name());
  });
}

GameSceneWorld::~GameSceneWorld() {
  // The handler holds this, so it is cleared before spoken_ goes. Current() may be null here, when
  // no audio system is left.
  if (auto* audio = platform::AudioSystem::Current()) audio->voiceStarted({});
}

bool GameSceneWorld::StartLevel(Game::Scenes level, int gameMode) {
  // Set before the switch, so that the level already finds its mode when it loads.
  Kelto::AnalyticsManager::game_mode = gameMode;
  return SwitchTo(level);
}

bool GameSceneWorld::WaitForMap(float max_seconds) {
  return WaitForScene(Game::Scenes::Map, max_seconds);
}

platform::GameObject& GameSceneWorld::Object(const std::string& path) {
  platform::GameObject* o = Find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

Game::Characters::BrumoFamilyCharacterModel& GameSceneWorld::Model(const std::string& path) {
  auto* model = Object(path).GetComponent<Game::Characters::BrumoFamilyCharacterModel>();
  if (!model) throw std::runtime_error("no character at " + path);
  return *model;
}

float GameSceneWorld::AnimationSeconds(const std::string& character, const std::string& animation) {
  const auto* a = Model(character).skeletonAnimation->skeletonData()->FindAnimation(animation);
  EXPECT_NE(a, nullptr) << animation;
  return a ? a->duration : 0;
}

float GameSceneWorld::WalkSeconds(const std::string& character, platform::Vec3 from,
                                  std::initializer_list<const char*> spots) {
  std::vector<platform::Vec3> path;
  for (const char* spot : spots) path.push_back(PositionOf(spot));
  return Model(character).CalculatePathDuration(path, from);
}

platform::Vec3 GameSceneWorld::PositionOf(const std::string& path) {
  platform::GameObject* o = Find(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? o->transform().position() : platform::Vec3{};
}

bool GameSceneWorld::Touchable(const std::string& path) {
  platform::GameObject* o = Find(path);
  // A missing object is an answer here, not a failure, so this can be polled before the object
  // exists.
  if (!o || !o->activeInHierarchy()) return false;
  auto* c = o->GetComponent<platform::Collider2D>();
  return c && c->enabled();
}

bool GameSceneWorld::WaitUntilTouchable(const std::string& path, float max_seconds) {
  return StepUntil([&] { return Touchable(path); }, max_seconds);
}

void GameSceneWorld::TapObject(const std::string& path) {
  platform::GameObject* o = Find(path);
  ASSERT_NE(o, nullptr) << path;
  TapScreen(ToScreen(TouchPoint(*o)));
}

void GameSceneWorld::DragObject(const std::string& from, const std::string& to) {
  platform::GameObject* target = Find(to);
  ASSERT_NE(target, nullptr) << to;
  DragObjectTo(from, target->transform().position());
}

void GameSceneWorld::DragObjectTo(const std::string& from, platform::Vec3 to) {
  platform::GameObject* o = Find(from);
  ASSERT_NE(o, nullptr) << from;
  // Both ends are fixed before the finger goes down; a camera moving during the drag would not be
  // followed.
  const platform::Vec2 a = ToScreen(TouchPoint(*o));
  const platform::Vec2 b = ToScreen(to);
  platform::Input::InjectPointerDown(0, a);
  Step();
  // Starts at 1 because the press already happened at a; the last step, 20/20, lands exactly on b.
  // With the press, rest and lift the drag takes 1 + 20 + 25 + 1 = 47 frames.
  for (int i = 1; i <= kSlideFrames; ++i) {
    platform::Input::InjectPointerMove(
        0, platform::Vec2::Lerp(a, b, static_cast<float>(i) / kSlideFrames));
    Step();
  }
  Step(kRestFrames);
  platform::Input::InjectPointerUp(0, b);
  Step();
}

}  // namespace testing_support
