/*
 * Gives an item its behaviour: it gathers its collider and renderers, accepts a single tap, blinks
 * as a hint and takes sorting settings from its place. The `_found` flag, set by that tap, is what
 * furniture and the level consult through IsFound. The flight itself is run by the level, which
 * listens to `OnMouseBDown`.
 */
#include "game/hidden_objects/hidden_object.h"

#include "audio/audio_controller.h"
#include "game/hidden_objects/ho_level.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::Tweens;

namespace {
platform::SpriteRenderer* ChildRenderer(platform::Transform& t, int index) {
  // Too few children gives null, so an item may lack an outline or a shadow; users of both
  // references test them.
  if (t.childCount() <= index) return nullptr;
  return t.GetChild(index).gameObject().GetComponent<platform::SpriteRenderer>();
}
}  // namespace

void HiddenObject::Awake() {
  _bxCollider = gameObject().GetComponent<platform::BoxCollider2D>();
  _sprRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
  _outline = ChildRenderer(transform(), 0);
  _shadow = ChildRenderer(transform(), 1);
}

void HiddenObject::Start() {
  transform().localEulerAngles({0, 0, rotate});
}

void HiddenObject::OnTouchDown() {
  // Touch hooks reach every component of a touched object, also a disabled
  // collider's: only an interactable item answers.
  if (!IsInteractible()) return;
  OnMouseDown();
}

void HiddenObject::OnMouseDown() {
  // A second tap (or a drawer forwarding one) must not find the item twice.
  if (_found) return;
  // Set before the event is raised, so a listener that asks IsFound already sees the item as
  // taken.
  _found = true;
  OnMouseBDown.Invoke(this);
  if (_shadow) _shadow->enabled(false);
  SetInteractible(false);
  if (_sprRenderer) _sprRenderer->sortingLayerName(ToString(SLayer::foreground));
  if (HOLevel* level = HOLevel::Instance.get()) transform().SetParent(&level->transform(), true);
  AudioController::PlaySound("select", StreamGroup::FX);
}

void HiddenObject::Hint() {
  if (_outline) {
    platform::SpriteRenderer& outline = *_outline;
    // Completing a running blink leaves the outline at alpha 0, so repeated hints do not stack. A
    // blink lasts 1 s, three loops 3 s.
    Tweens::Kill(&outline, true);
    auto blink = Tweens::Sequence();
    blink.Append(platform::FadeTo(outline, 1, 0.5f)).Append(platform::FadeTo(outline, 0, 0.5f));
    blink.SetLoops(3).SetTarget(&outline).SetOwner(&outline);
  }
  // An earlier punch is completed first because the new one is derived from the current scale: at
  // scale 1 it is -0.2 on each axis.
  Tweens::Kill(&transform(), true);
  platform::PunchScale(transform(), transform().localScale() / -5.0f, 0.5f, 10, 1);
}

void HiddenObject::SetInteractible(bool enabled) {
  if (_bxCollider) _bxCollider->enabled(enabled);
}

bool HiddenObject::IsInteractible() const {
  return _bxCollider && _bxCollider->enabled();
}

void HiddenObject::ActivateSpriteRenderers(bool enabled) {
  if (_sprRenderer) _sprRenderer->enabled(enabled);
  if (_shadow) _shadow->enabled(enabled);
}

void HiddenObject::SetSortingLayer(SortingLayer settings) {
  // Picture and shadow share one layer and order; the outline keeps its own.
  for (platform::SpriteRenderer* r : {_sprRenderer.get(), _shadow.get()}) {
    if (!r) continue;
    r->sortingLayerName(ToString(settings.layer));
    r->sortingOrder(settings.order);
  }
}

platform::SpritePtr HiddenObject::GetSprite() const {
  return _sprRenderer ? _sprRenderer->sprite() : nullptr;
}

platform::Vec3 HiddenObject::GetOffset() const {
  platform::SpritePtr sprite = GetSprite();
  if (!sprite) return {};
  // Extents are half sizes: a sprite 2 units high has extents.y 1 and gives -0.5.
  return {0, -sprite->bounds().extents.y * 0.5f, 0};
}

}  // namespace Game
