/*
 * Drives one level button of the map through its states. Awake gathers the components and the
 * resting scale, so it has to run before SetState can use them. SetState then sets the button,
 * starts or stops the particle effect and, for Current, hands over to Pulsation and a delayed
 * PressSelf. The effect belongs to MapController and is shared between points, while the pulse
 * sequence and the delayed press are held by the point itself. Progress is read and written
 * through GameProgress under the scene button's target.
 */
#include "game/progress/map_point.h"

#include "game/helpers/qdo_virtual.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_controller.h"
#include "game/progress/map_pulsation.h"
#include "game/progress/map_way.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Game {

void MapPoint::SetMapWay(MapWay* way) {
  _mapWay = way;
}

void MapPoint::Awake() {
  platform::GameObject& o = gameObject();
  _goToSceneButton = o.GetComponent<::Game::GoToSceneButton>();
  _transform = o.GetComponent<platform::RectTransform>();
  _button = o.GetComponent<platform::Button>();
  // Pulses are measured from this scale, so it is taken before a running pulse can change it.
  _startScale = transform().localScale();
}

void MapPoint::OnDisable() {
  KillAutoLoad();
}

void MapPoint::OnDestroy() {
  KillAutoLoad();
  if (_sequence.IsActive()) _sequence.Kill();
}

// Prefers the graphic the button tints, if that is an Image, and falls back to an Image on this
// object; the result can be null.
platform::Image* MapPoint::ButtonImage() const {
  if (_button)
    if (auto* image = dynamic_cast<platform::Image*>(_button->targetGraphic().get())) return image;
  return gameObject().GetComponent<platform::Image>();
}

void MapPoint::KillAutoLoad() {
  Helpers::QDOVirtual::KillTween(_autoLoad);
  _autoLoad = {};
}

void MapPoint::SetState(MapPointState state) {
  if (state != MapPointState::Current) KillAutoLoad();
  switch (state) {
    case MapPointState::Inactive:
      if (_button) _button->interactable(false);
      // The effect is stopped without asking which point it sits on, so setting a point Inactive
      // after another became Current hides that one's effect.
      StopButtonEffect();
      return;
    case MapPointState::Current:
      if (_button) _button->interactable(true);
      PlayButtonEffect();
      Pulsation();
      if (_autoLoading) {
        // A repeated Current skips the kill at the top; without this one the earlier call would
        // stay pending with no handle left to end it.
        KillAutoLoad();
        platform::Ref<MapPoint> self(this);
        _autoLoad = Helpers::QDOVirtual::DelayedCall(_autoLoadingTime, [self] {
          if (self) self->PressSelf();
        });
      }
      OnActivate.Invoke();
      return;
    case MapPointState::Active:
      if (_button) _button->interactable(true);
      if (_colorEffects)
        if (platform::Image* image = ButtonImage()) image->color(MapLook::kCyan);
      OnActivate.Invoke();
      return;
  }
}

// A press as a tap makes it, so everything listening to the point reacts:
// its UI button's click listeners and its scene button.
void MapPoint::PressSelf() {
  // The delayed call has fired, so its handle is dropped before listeners run; one that disables
  // this point then finds no press to kill.
  _autoLoad = {};
  if (auto* events = platform::EventSystem::Current()) {
    events->Click(gameObject());
  } else if (_button) {
    _button->onClick.Invoke();
    if (_goToSceneButton) _goToSceneButton->Click(platform::PointerEventData{});
  }
}

bool MapPoint::IsCompleted() const {
  return _goToSceneButton && GameProgress::IsCompleted(_goToSceneButton->target);
}

void MapPoint::SetCompleted() {
  if (_goToSceneButton) GameProgress::SetCompleted(_goToSceneButton->target);
  if (_sequence.IsActive()) _sequence.Kill(true);
}

void MapPoint::PlayButtonEffect() {
  MapController* controller = MapController::Instance.get();
  if (!controller) return;
  if (platform::GameObject* container = controller->ButtonEffectContainer()) {
    platform::Vec3 at = transform().position();
    // The map's points live on a screen-space canvas, whose world is screen
    // pixels; an effect outside any canvas is drawn through the main camera,
    // so it takes the camera's world point under the button.
    const bool effect_on_canvas = container->GetComponentInParent<platform::Canvas>() != nullptr;
    // Centres the effect on the button's rectangle instead of on the transform's own position.
    if (_transform) {
      platform::Rect r = _transform->worldRect();
      at = {r.center().x, r.center().y, at.z};
    }
    if (!effect_on_canvas && gameObject().GetComponentInParent<platform::Canvas>()) {
      if (platform::Camera* cam = platform::Camera::main()) {
        platform::Vec3 world = cam->ScreenToWorldPoint({at.x, at.y, 0});
        // Only x and y come from the camera; the container keeps its own depth.
        at = {world.x, world.y, container->transform().position().z};
      }
    }
    container->transform().position(at);
    container->SetActive(true);
  }
  if (platform::ParticleSystem* ps = controller->ButtonEffectParticleSystem()) ps->Play();
}

void MapPoint::StopButtonEffect() {
  MapController* controller = MapController::Instance.get();
  if (!controller) return;
  if (platform::ParticleSystem* ps = controller->ButtonEffectParticleSystem()) ps->Stop();
  if (platform::GameObject* container = controller->ButtonEffectContainer())
    container->SetActive(false);
}

void MapPoint::Pulsation() {
  // Two endless sequences would fight over the same scale. The new one starts from _startScale,
  // not the current scale, so restarting in mid-swing does not shift the range.
  if (_sequence.IsActive()) _sequence.Kill();
  platform::Transform& t = _transform ? _transform->transform() : transform();
  _sequence = MapLook::Pulsation(t, _colorEffects ? ButtonImage() : nullptr, _startScale,
                                 _pulsationValue, pusl_duration);
}

}  // namespace Game
