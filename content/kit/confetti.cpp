/*
 * Builds four burst systems, one per palette colour, alike in everything but colour and random
 * seed. The first system sits on the root object at `at`; the later ones go on children of that
 * root, and the caller gets the first. None of them starts by itself, so the caller has to play
 * the returned system.
 */
#include "content/kit/confetti.h"

#include <cstdint>

#include "content/kit/pictures.h"
#include "platform/object/game_object.h"

namespace content::kit {
namespace {

// Per system, so a full burst is 4 * 40 = 160 pieces.
constexpr int kPerColour = 40;
constexpr float kRadius = 7;
constexpr float kSize = 0.22f;
constexpr float kSpeed = 2.5f;
constexpr float kLifetime = 3.5f;
constexpr float kGravity = 0.25f;
constexpr float kDown = -90;  // degrees
constexpr float kSpread = 60;
constexpr uint32_t kFirstSeed = 0xC0FFE7;

}  // namespace

platform::ParticleSystem& MakeConfetti(platform::Transform& parent, platform::Vec3 at) {
  platform::GameObject& root = platform::GameObject::Create("Confetti", &parent);
  root.transform().position(at);
  platform::ParticleSystem* first = nullptr;
  uint32_t seed = kFirstSeed;
  for (platform::Color c : {palette::kRed, palette::kYellow, palette::kTeal, palette::kViolet}) {
    platform::GameObject& o =
        first ? platform::GameObject::Create("Confetti", &root.transform()) : root;
    auto& ps = o.AddComponent<platform::ParticleSystem>();
    ps.playOnAwake(false);
    ps.loop(false);
    ps.burstCount(kPerColour);
    // No steady stream: the burst is the only source of pieces.
    ps.emissionRate(0);
    ps.startColor(c);
    ps.startSize(kSize);
    ps.startSpeed(kSpeed);
    ps.startLifetime(kLifetime);
    ps.shapeRadius(kRadius);
    ps.direction(kDown);
    ps.spreadAngle(kSpread);
    ps.gravityModifier(kGravity);
    // A stream of its own, or every colour would fall on the same spots.
    ps.randomSeed(seed++);
    if (!first) first = &ps;
  }
  // Set on the first pass; the colour list is a fixed, non-empty one.
  return *first;
}

}  // namespace content::kit
