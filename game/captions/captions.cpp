/*
 * Answers the questions a caption display asks each time it draws: whether captions show, who
 * speaks a clip, where that head is and which screen areas to keep off. Nothing is cached: every
 * answer is read afresh from the preferences, the audio state or the components of the active
 * scene. World bounds pass through the main camera to become pixels, so without a camera
 * TargetRects and CloudShown come back empty.
 */
#include "game/captions/captions.h"

#include <algorithm>
#include <string>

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

// Volumes below this count as silence, so a setting left a hair above 0 still brings captions up.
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

// Visits the components of type T under every root object of the active scene. Without an engine
// or a scene nothing is visited, and callers return their empty result. A visitor cannot stop the
// walk, so those that want one match test whether they already have it.
template <class T, class F>
void ForEachInActiveScene(F&& visit) {
  platform::Engine* engine = platform::Engine::Current();
  platform::Scene* scene = engine ? engine->scenes().activeScene() : nullptr;
  if (!scene) return;
  for (platform::GameObject* root : scene->GetRootGameObjects()) {
    for (T* c : root->GetComponentsInChildren<T>()) visit(*c);
  }
}

}  // namespace

CaptionMode Captions::Mode() {
  const int v = platform::Prefs::GetInt(mode_pref, static_cast<int>(CaptionMode::Automatic));
  // Any stored number other than 0 and 1 reads as Automatic, so an unknown value such as 7 does no
  // harm.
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
  // Without an open device no line can be heard, whatever the volumes say, so this is asked before
  // them.
  if (!audio || !audio->deviceOpen()) return true;
  if (AudioControllerBase::IsMuted() || AudioControllerBase::GetVolume() < kSilent) return true;
  const int voice = static_cast<int>(Kelto::Audio::StreamGroup::VOICE);
  // The voice group may not have been set up yet; its index is checked here before GetGroup is
  // called with it.
  if (static_cast<size_t>(voice) >= AudioControllerBase::GroupCount()) return true;
  const Kelto::Audio::AudioStreamContainer& group = AudioControllerBase::GetGroup(voice);
  return group.IsMuted() || group.Volume() < kSilent;
}

BrumoFamilyCharacterModel* Captions::SpeakerOf(std::string_view clip) {
  BrumoFamilyCharacterModel* found = nullptr;
  ForEachInActiveScene<BrumoFamilyCharacterModel>([&](BrumoFamilyCharacterModel& model) {
    // The first match in scene order wins. Clip names are compared without regard to ASCII case,
    // and a disabled model is never the speaker, even if its speech still names the clip.
    if (!found && model.isActiveAndEnabled() && SameClip(model.currentSpeech, clip)) found = &model;
  });
  return found;
}

platform::Vec3 Captions::HeadOf(const BrumoFamilyCharacterModel& speaker) {
  // The offsets are in world units and are not scaled with the model: a face at y 1.5 puts the
  // head at 2.4, and a model without one standing at y 0 puts it at 2.6.
  if (platform::Transform* face = speaker.transform().Find("Face"))
    return face->position() + platform::Vec3{0, kHeadTop, 0};
  return speaker.transform().position() + platform::Vec3{0, kStandingHead, 0};
}

std::vector<platform::Rect> Captions::TargetRects() {
  std::vector<platform::Rect> out;
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return out;
  ForEachInActiveScene<platform::Collider2D>([&](platform::Collider2D& collider) {
    if (!collider.isActiveAndEnabled()) return;
    // Leaves out colliders that belong to a family member; otherwise the speaker's own would push
    // the bubble away from the head it should sit by.
    if (collider.gameObject().GetComponentInParent<BrumoFamilyCharacterModel>()) return;
    const platform::Bounds b = collider.bounds();
    const platform::Vec3 lo = camera->WorldToScreenPoint(b.min());
    const platform::Vec3 hi = camera->WorldToScreenPoint(b.max());
    // The projected corners may come out in either order. Taking the smaller one and the absolute
    // difference keeps the size from going negative: x values 300 and 200 give x 200 and width
    // 100.
    out.push_back(
        {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)});
  });
  ForEachInActiveScene<CaptionKeepClear>([&](CaptionKeepClear& keep) {
    if (!keep.isActiveAndEnabled()) return;
    for (auto* renderer : keep.gameObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
      // A renderer that is off or has no sprite draws nothing, so it must not take room from the
      // caption.
      if (!renderer->isActiveAndEnabled() || !renderer->sprite()) continue;
      const platform::Bounds b = renderer->bounds();
      const platform::Vec3 lo = camera->WorldToScreenPoint(b.min());
      const platform::Vec3 hi = camera->WorldToScreenPoint(b.max());
      out.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                     std::abs(hi.y - lo.y)});
    }
  });
  return out;
}

std::vector<platform::Rect> Captions::InterfaceRects() {
  std::vector<platform::Rect> out;
  ForEachInActiveScene<Kelto::SafeAreaContainer>([&](Kelto::SafeAreaContainer& safe) {
    if (!safe.isActiveAndEnabled()) return;
    platform::Transform& t = safe.transform();
    // Only direct children are looked at: a control nested deeper counts through the rectangle of
    // the child that holds it. A child without a RectTransform adds nothing.
    for (int i = 0; i < t.childCount(); ++i) {
      platform::GameObject& child = t.GetChild(i).gameObject();
      if (!child.activeInHierarchy()) continue;
      if (auto* rect = child.GetComponent<platform::RectTransform>())
        out.push_back(rect->worldRect());
    }
  });
  return out;
}

std::optional<Captions::ShownCloud> Captions::CloudShown() {
  std::optional<ShownCloud> found;
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return found;
  ForEachInActiveScene<CloudHint>([&](CloudHint& cloud) {
    // The scale is compared on x alone: 0.5 counts as shown, 0.49 does not. Once one cloud is
    // found, the others are skipped.
    if (found || !cloud.isActiveAndEnabled() || cloud.transform().localScale().x < kCloudShown)
      return;
    platform::Transform* content = cloud.transform().Find("Content");
    auto* picture = content
                        ? content->gameObject().GetComponentInChildren<platform::SpriteRenderer>()
                        : nullptr;
    // A cloud with no picture to show is passed over, and a later one may still be found.
    if (!picture || !picture->sprite()) return;
    // The box starts inside out, so the first corners replace these values and later ones only
    // widen it.
    platform::Vec3 lo{1e9f, 1e9f, 0}, hi{-1e9f, -1e9f, 0};
    for (auto* r : cloud.gameObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
      const platform::Vec3 a = camera->WorldToScreenPoint(r->bounds().min());
      const platform::Vec3 b = camera->WorldToScreenPoint(r->bounds().max());
      lo = {std::min({lo.x, a.x, b.x}), std::min({lo.y, a.y, b.y}), 0};
      hi = {std::max({hi.x, a.x, b.x}), std::max({hi.y, a.y, b.y}), 0};
    }
    // The picture is the first sprite found under Content, while the rectangle spans all the
    // sprites of the cloud.
    found = ShownCloud{picture->sprite(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}};
  });
  return found;
}

}  // namespace Game::Captions
