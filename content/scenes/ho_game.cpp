/*
 * Assembles the hidden-object scene around one manager object. No level is built here: the manager
 * receives the level templates, the item database and two empty containers, and a level's objects
 * appear only when a template is run. The effects and the hint hand are handed over by address, so
 * each must be created before the line that wires it.
 */
#include "content/scenes/ho_game.h"

#include "content/kit/confetti.h"
#include "content/kit/ho_interface.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "content/kit/tip_hand.h"
#include "content/scenes/ho_game_levels.h"
#include "game/hidden_objects/hint_hand.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/hidden_objects/ho_manager_additional.h"
#include "game/hidden_objects/period_controller.h"
#include "game/minigames/framework/scene_background_music.h"
#include "platform/object/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;

// An idle child hears the hint after this long without a find.
constexpr float kIdleHintPeriod = 15;

// Sparkles drifting up through a static room.
constexpr Vec3 kGlowAt{0, -1, 0};
constexpr float kGlowRadius = 6;
constexpr float kGlowRate = 6;
constexpr float kGlowSize = 0.25f;
constexpr float kGlowLifetime = 3;
constexpr float kGlowSpeed = 0.4f;

// Confetti fall from above the middle of the screen.
constexpr Vec3 kConfettiAt{0, 5.5f, 0};

// Once running, about 18 sparkles are alive at a time (6 a second, each living 3 s), and each
// travels about 0.4 * 3 = 1.2 units. With playOnAwake off nothing shows until another object
// starts the system.
ParticleSystem& Glow(Transform& parent) {
  GameObject& o = GameObject::Create("Glow", &parent);
  o.transform().position(kGlowAt);
  auto& ps = o.AddComponent<ParticleSystem>();
  ps.playOnAwake(false);
  ps.loop(true);
  ps.startColor(Color::Hex(0xFFE27A).WithAlpha(0.8f));
  ps.startSize(kGlowSize);
  ps.startSpeed(kGlowSpeed);
  ps.startLifetime(kGlowLifetime);
  ps.emissionRate(kGlowRate);
  ps.shapeRadius(kGlowRadius);
  ps.direction(90);
  ps.spreadAngle(40);
  return ps;
}

}  // namespace

void BuildHOGame(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kCream);

  GameObject& staticLevels = GameObject::Create("StaticLevels", scene);
  GameObject& scrollLevels = GameObject::Create("ScrollLevels", scene);
  GameObject& effects = GameObject::Create("Effects", scene);
  ParticleSystem& glow = Glow(effects.transform());
  ParticleSystem& confetti = kit::MakeConfetti(effects.transform(), kConfettiAt);

  kit::BuildHOInterface();

  GameObject& managerObject = GameObject::Create("HOManager", scene);
  // No field set here links this timer to the manager; what they share is the game object, so keep
  // them on the same one.
  auto& hint = managerObject.AddComponent<Game::PeriodController>();
  hint.period(kIdleHintPeriod);
  auto& manager = managerObject.AddComponent<Game::HOManager>();
  manager._staticLevelsContainer = &staticLevels.transform();
  manager._scrollLevelsContainer = &scrollLevels.transform();
  manager._staticLevels = HOStaticLevels();
  manager._scrollLevels = HOScrollLevels();
  manager._HODatabase = HOGameDatabase();
  GameObject::Create("Music", scene).AddComponent<Game::SceneBackgroundMusic>("music_hidden");

  // The hint button's hand, over the item it hints.
  GameObject& hintHand = GameObject::Create("HintHand", scene);
  auto& pointer = hintHand.AddComponent<Game::HintHand>();
  // The zero position is only a starting point, since the item to show is not known until a hint
  // is given.
  pointer.hand = &kit::MakeTipHand(&hintHand.transform(), {0, 0, 0});
  manager._hintHand = &pointer;
  auto& additional = managerObject.AddComponent<Game::HOManagerAdditional>();
  additional._glowParticle = &glow;
  additional._confetiParticle = &confetti;
}

}  // namespace content
