/*
 * Connects the parts of the dialogue through static events. A star click reaches the stars, which
 * light up to the clicked position, and the rate button, which unlocks and starts to pulse; the
 * rate and close buttons then raise events of their own. Stars and rate button subscribe in
 * OnEnable and unsubscribe in OnDisable, so the same dialogue can be shown again and again.
 */
#include "services/rate_me_components.h"

#include "core/coroutine_handler.h"
#include "core/do_smooth_instruction.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"
#include "scenes/scene_loader_base.h"
#include "services/rate_me_module.h"
#include "ui/ordered_views_manager.h"

namespace Kelto {
namespace {

void SetImageAlpha(const platform::Ref<platform::Image>& image, float alpha) {
  if (!image) return;
  platform::Color c = image->color();
  c.a = alpha;
  image->color(c);
}

}  // namespace

// PanelScript

void PanelScript::Awake() {
  if (!background) background = gameObject().GetComponent<platform::Image>();
}

void PanelScript::OnEnable() {
  SetImageAlpha(background, 0);
  // The fade step captures a copy of the image reference and not the component; SetImageAlpha
  // skips an empty one.
  platform::Ref<platform::Image> image = background;
  auto fade = std::make_unique<DoSmoothInstruction>(0.0f, target_alpha, kFadeDuration,
                                                    [image](float a) { SetImageAlpha(image, a); });
  // Unscaled time lets the fade run even while the game's time scale is 0.
  fade->SetUnscaleTime(true);
  fade_ = CoroutineHandler::StartOnScene(std::move(fade));
  OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  CoroutineHandler::Stop(fade_);
  RateMeModule::PlaySound(false);
  OrderedViewsManager::RemoveView(this);
}

// Hides by scale, because deactivating the object would run OnDisable, which stops the voice line
// and takes the view off the manager.
void PanelScript::OnVisibilityChanged(bool visible) {
  const float s = visible ? 1.0f : 0.0f;
  transform().localScale({s, s, s});
}

// StarScript

void StarScript::Awake() {
  PointerClickBase::Awake();
  if (!starImage) starImage = gameObject().GetComponent<platform::Image>();
}

void StarScript::OnEnable() {
  SetAlpha(kDimmedAlpha);
  OnStarClicked.Add(platform::Delegate<void(bool, float)>::Bind(this, &StarScript::OnAnyStar));
}

void StarScript::OnDisable() {
  OnStarClicked.Remove(platform::Delegate<void(bool, float)>::Bind(this, &StarScript::OnAnyStar));
}

void StarScript::Click(const platform::PointerEventData&) {
  OnStarClicked.Invoke(positive, transform().position().x);
}

// With stars at x 1, 2 and 3, a click on the second lights the first two, and a later click on the
// first dims the second again. The clicked star gets its own event too and lights because the
// comparison includes equality.
void StarScript::OnAnyStar(bool, float xOffset) {
  SetAlpha(transform().position().x <= xOffset ? 1.0f : kDimmedAlpha);
}

bool StarScript::lit() const {
  return starImage && starImage->color().a >= 1.0f;
}

void StarScript::SetAlpha(float alpha) {
  SetImageAlpha(starImage, alpha);
}

// RateButtonScript

void RateButtonScript::Awake() {
  ButtonClickHandler::Awake();
  btn = button;
}

void RateButtonScript::OnEnable() {
  if (ignoreStars) {
    StartAnimation();
    return;
  }
  if (btn) btn->interactable(false);
  StopAnimation();
  StarScript::OnStarClicked.Add(
      platform::Delegate<void(bool, float)>::Bind(this, &RateButtonScript::OnAnyStar));
}

void RateButtonScript::OnDisable() {
  StopAnimation();
  StarScript::OnStarClicked.Remove(
      platform::Delegate<void(bool, float)>::Bind(this, &RateButtonScript::OnAnyStar));
}

void RateButtonScript::OnAnyStar(bool, float) {
  // Once the button is unlocked, further star clicks change nothing here.
  if (btn && btn->interactable()) return;
  if (btn) btn->interactable(true);
  StartAnimation();
}

void RateButtonScript::OnButtonClick() {
  if (btn && !btn->interactable()) return;
  // Without stars the press itself counts as a positive rating. It must be set before the event,
  // since the module reads it to choose the counter.
  if (ignoreStars) RateMeModule::positive = true;
  OnRateClicked.Invoke();
}

void RateButtonScript::StartAnimation() {
  if (animation_.IsActive()) return;
  // The pulse starts from normal size and swings between 1 and 1.08, 0.45 s each way, until
  // StopAnimation ends it.
  transform().localScale({1, 1, 1});
  animation_ = platform::ScaleTo(transform(), kPulseScale, kPulseHalfPeriod)
                   .SetLoops(-1, platform::LoopType::Yoyo)
                   .SetUpdate(true);
}

void RateButtonScript::StopAnimation() {
  if (animation_.IsActive()) animation_.Kill();
  animation_ = {};
  // A pulse stopped midway would otherwise leave the button slightly enlarged.
  transform().localScale({1, 1, 1});
}

// CloseButton

void CloseButton::OnButtonClick() {
  // RateMeModule subscribes in EnsureInitialized. With no listener the press would have no effect,
  // so the button itself leads to the first scene.
  if (OnClose) {
    OnClose.Invoke();
    return;
  }
  SceneManagement::SceneLoaderBase::SwitchToScene(SceneManagement::SceneLoaderBase::first_scene(),
                                                  -1);
}

// TextScript

void TextScript::Awake() {
  if (!label) label = gameObject().GetComponent<platform::Text>();
}

void TextScript::OnEnable() {
  // Read at every enable, so a language changed in between shows the next time.
  if (label) label->text(RateMeModule::GetLocalisedText(localizationKey));
}

}  // namespace Kelto
