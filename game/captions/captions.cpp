#include "game/captions/captions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "game/captions/caption_keep_clear.h"
#include "game/minigames/framework/cloud_hint.h"
#include "platform/audio/audio_system.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "ui/safe_area_container.h"

namespace Game::Captions {
namespace {

using Characters::BrumoFamilyCharacterModel;
using Kelto::Audio::AudioControllerBase;

constexpr float kSilent = 1e-4f;
// Above the face's centre to the top of the head, world units.
constexpr float kHeadTop = 0.9f;
// A model without a face: the head is this far above the feet.
constexpr float kStandingHead = 2.6f;
// A cloud hint counts as shown from half its size on (it grows from 0).
constexpr float kCloudShown = 0.5f;

bool SameClip(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return fold(x) == fold(y);
         });
}

// What the captions look for in a scene.
enum Kind : unsigned { kFamily = 1, kCollider = 2, kSafeArea = 4, kCloud = 8, kKeepClear = 16 };

// The kinds a component is. Captions look through the whole scene every
// frame a line shows, and a failed dynamic_cast walks the class tree
// comparing names: the answer is kept for each dynamic type, so most
// components cost one lookup. Main thread only.
unsigned KindsOf(platform::Component& c) {
  // A small table by the type's address in front of the map: a scene has a
  // few dozen component types.
  struct Recent {
    const std::type_info* type = nullptr;
    unsigned kinds = 0;
  };
  static std::array<Recent, 64> recent;
  static std::unordered_map<const std::type_info*, unsigned> kinds;
  const std::type_info* type = &typeid(c);
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
  if (slot.type == type) return slot.kinds;
  if (const auto known = kinds.find(type); known != kinds.end()) {
    slot = {type, known->second};
    return known->second;
  }
  unsigned k = 0;
  if (dynamic_cast<BrumoFamilyCharacterModel*>(&c)) k |= kFamily;
  if (dynamic_cast<platform::Collider2D*>(&c)) k |= kCollider;
  if (dynamic_cast<Kelto::SafeAreaContainer*>(&c)) k |= kSafeArea;
  if (dynamic_cast<CloudHint*>(&c)) k |= kCloud;
  if (dynamic_cast<CaptionKeepClear*>(&c)) k |= kKeepClear;
  kinds.emplace(type, k);
  slot = {type, k};
  return k;
}

// Components of the active objects of the active scene, each list depth
// first from each root in order, as GetComponentsInChildren gives them.
struct Found {
  std::vector<BrumoFamilyCharacterModel*> family;
  std::vector<platform::Collider2D*> colliders;
  std::vector<Kelto::SafeAreaContainer*> safeAreas;
  std::vector<CloudHint*> clouds;
  std::vector<CaptionKeepClear*> keepClear;
};

template <class T>
void Take(const platform::GameObject& o, std::vector<T*>& out) {
  for (T* t : o.GetComponents<T>()) out.push_back(t);  // skips destroyed ones
}

void Collect(platform::GameObject& o, unsigned want, Found& out) {
  if (!o.activeInHierarchy()) return;
  unsigned here = 0;
  for (const auto& c : o.components()) here |= KindsOf(*c);
  here &= want;
  if (here & kFamily) Take(o, out.family);
  if (here & kCollider) Take(o, out.colliders);
  if (here & kSafeArea) Take(o, out.safeAreas);
  if (here & kCloud) Take(o, out.clouds);
  if (here & kKeepClear) Take(o, out.keepClear);
  platform::Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i).gameObject(), want, out);
}

Found InActiveScene(unsigned want) {
  Found found;
  platform::Engine* engine = platform::Engine::Current();
  platform::Scene* scene = engine ? engine->scenes().activeScene() : nullptr;
  if (!scene) return found;
  for (platform::GameObject* root : scene->GetRootGameObjects()) Collect(*root, want, found);
  return found;
}

bool InFamily(const platform::GameObject& o) {
  for (const platform::Transform* t = &o.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (!(KindsOf(*c) & kFamily)) continue;
      if (t->gameObject().GetComponent<BrumoFamilyCharacterModel>()) return true;
      break;  // only destroyed ones here
    }
  }
  return false;
}

std::vector<platform::Rect> TargetsOf(const Found& found) {
  std::vector<platform::Rect> out;
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return out;
  for (platform::Collider2D* collider : found.colliders) {
    if (!collider->isActiveAndEnabled()) continue;
    if (InFamily(collider->gameObject())) continue;
    const platform::Bounds b = collider->bounds();
    const platform::Vec3 lo = camera->WorldToScreenPoint(b.min());
    const platform::Vec3 hi = camera->WorldToScreenPoint(b.max());
    out.push_back(
        {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
  }
  for (CaptionKeepClear* keep : found.keepClear) {
    if (!keep->isActiveAndEnabled()) continue;
    for (auto* renderer : keep->gameObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
      if (!renderer->isActiveAndEnabled() || !renderer->sprite()) continue;
      const platform::Bounds b = renderer->bounds();
      const platform::Vec3 lo = camera->WorldToScreenPoint(b.min());
      const platform::Vec3 hi = camera->WorldToScreenPoint(b.max());
      out.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                     std::abs(hi.y - lo.y)});
    }
  }
  return out;
}

std::vector<platform::Rect> ControlsOf(const Found& found) {
  std::vector<platform::Rect> out;
  for (Kelto::SafeAreaContainer* safe : found.safeAreas) {
    if (!safe->isActiveAndEnabled()) continue;
    platform::Transform& t = safe->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      platform::GameObject& child = t.GetChild(i).gameObject();
      if (!child.activeInHierarchy()) continue;
      if (auto* rect = child.GetComponent<platform::RectTransform>())
        out.push_back(rect->worldRect());
    }
  }
  return out;
}

std::optional<Captions::ShownCloud> CloudOf(const Found& found) {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return std::nullopt;
  for (CloudHint* cloud : found.clouds) {
    if (!cloud->isActiveAndEnabled() || cloud->transform().localScale().x < kCloudShown) continue;
    platform::Transform* content = cloud->transform().Find("Content");
    auto* picture = content
                        ? content->gameObject().GetComponentInChildren<platform::SpriteRenderer>()
                        : nullptr;
    if (!picture || !picture->sprite()) continue;
    platform::Vec3 lo{1e9f, 1e9f, 0}, hi{-1e9f, -1e9f, 0};
    for (auto* r : cloud->gameObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
      const platform::Vec3 a = camera->WorldToScreenPoint(r->bounds().min());
      const platform::Vec3 b = camera->WorldToScreenPoint(r->bounds().max());
      lo = {std::min({lo.x, a.x, b.x}), std::min({lo.y, a.y, b.y}), 0};
      hi = {std::max({hi.x, a.x, b.x}), std::max({hi.y, a.y, b.y}), 0};
    }
    return Captions::ShownCloud{picture->sprite(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}};
  }
  return std::nullopt;
}

}  // namespace

CaptionMode Captions::Mode() {
  const int v = platform::Prefs::GetInt(mode_pref, static_cast<int>(CaptionMode::Automatic));
  return v == 0 ? CaptionMode::Off : v == 1 ? CaptionMode::On : CaptionMode::Automatic;
}

void Captions::SetMode(CaptionMode mode) {
  platform::Prefs::SetInt(mode_pref, static_cast<int>(mode));
}

bool Captions::Shown() {
  return Shown(Mode());
}

bool Captions::Shown(CaptionMode mode) {
  if (mode != CaptionMode::Automatic) return mode == CaptionMode::On;
  const platform::AudioSystem* audio = platform::AudioSystem::Current();
  if (!audio || !audio->deviceOpen()) return true;
  if (AudioControllerBase::IsMuted() || AudioControllerBase::GetVolume() < kSilent) return true;
  const int voice = static_cast<int>(Kelto::Audio::StreamGroup::VOICE);
  if (static_cast<size_t>(voice) >= AudioControllerBase::GroupCount()) return true;
  const Kelto::Audio::AudioStreamContainer& group = AudioControllerBase::GetGroup(voice);
  return group.IsMuted() || group.Volume() < kSilent;
}

BrumoFamilyCharacterModel* Captions::SpeakerOf(std::string_view clip) {
  for (BrumoFamilyCharacterModel* model : InActiveScene(kFamily).family)
    if (model->isActiveAndEnabled() && SameClip(model->currentSpeech, clip)) return model;
  return nullptr;
}

Captions::Sight Captions::Look() {
  const Found found = InActiveScene(kFamily | kCollider | kSafeArea | kCloud | kKeepClear);
  return {found.family, TargetsOf(found), ControlsOf(found), CloudOf(found)};
}

platform::Vec3 Captions::HeadOf(const BrumoFamilyCharacterModel& speaker) {
  if (platform::Transform* face = speaker.transform().Find("Face"))
    return face->position() + platform::Vec3{0, kHeadTop, 0};
  return speaker.transform().position() + platform::Vec3{0, kStandingHead, 0};
}

std::vector<platform::Rect> Captions::TargetRects() {
  return TargetsOf(InActiveScene(kCollider | kKeepClear));
}

std::vector<platform::Rect> Captions::InterfaceRects() {
  return ControlsOf(InActiveScene(kSafeArea));
}

std::optional<Captions::ShownCloud> Captions::CloudShown() {
  return CloudOf(InActiveScene(kCloud));
}

}  // namespace Game::Captions
