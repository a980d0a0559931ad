/*
 * Builds a chest with a padlock on it and plays its opening from one animator. The Open bool
 * starts a timed state, and each frame LockedChestPose turns that state's progress into the
 * padlock's drop and fade, the lid's angle and the start of the contents' animator.
 * MakeLockedChest wires the references the pose needs.
 */
#include "content/kit/props/locked_chest.h"

#include <algorithm>

namespace content::kit::props {
namespace {

using namespace platform;

// The clasp on the body's top edge, where the padlock's shackle goes
// through; the keyhole in the middle of the padlock's body.
constexpr float kClaspY = kChestBodyHeight - 0.13f;
// Matches the hole in PadlockSprite: 0.45 of the body down from its top is 0.55 up from its
// bottom, or 0.699 below the hanging point.
constexpr float kKeyholeY = -(kPadlockShackle + kPadlockBody * 0.45f);

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::shared_ptr<const AnimatorController> LockedChestAnimator() {
  auto c = std::make_shared<AnimatorController>("LockedChest");
  c->AddBool(kLockedChestOpenBool);
  c->AddState(kLockedChestClosed, 1, true);
  c->AddState(kLockedChestOpening, kLockedChestOpenSeconds);
  c->AddState(kLockedChestOpen, 1, true);
  c->AddTransition(kLockedChestClosed, kLockedChestOpening).If(kLockedChestOpenBool);
  // There is no transition out of the open state, so clearing the bool later does not shut the
  // chest.
  c->AddTransition(kLockedChestOpening, kLockedChestOpen).ExitTime(1);
  return c;
}

float LockedChestPose::Opening() const {
  if (!animator) return 0;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  if (state.IsName(kLockedChestOpen)) return 1;
  if (state.IsName(kLockedChestOpening)) return std::clamp(state.normalizedTime, 0.0f, 1.0f);
  return 0;
}

void LockedChestPose::Update() {
  const float t = Opening();
  const float gone = Smooth(t / kPadlockUntil);
  if (padlock) {
    // Measured from the stored home each frame, so the drop never accumulates. At t = 0.175 gone
    // is 0.5: the padlock is 0.175 down and half faded.
    padlock->localPosition(padlockHome - Vec3{0, kLockedChestPadlockDrop * gone, 0});
    padlock->gameObject().SetActive(gone < 1);
  }
  if (padlockPicture) padlockPicture->color(padlockPicture->color().WithAlpha(1 - gone));
  if (lid)
    lid->localEulerAngles({kChestLidOpenAngle * Smooth((t - kLidFrom) / (1 - kLidFrom)), 0, 0});
  if (contents && t >= kContentsAt && !contents->enabled()) contents->enabled(true);
}

LockedChestProp MakeLockedChest(Transform& parent, Vec3 foot, const LockedChestOptions& options) {
  LockedChestProp p;
  p.chest = MakeChest(parent, foot, {.name = options.name});
  GameObject& root = *p.chest.root;
  root.transform().localScale({options.scale, options.scale, 1});
  p.chest.animator->unscaledTime(true);

  p.padlock = MakePadlock(root.transform(), {0, kClaspY + kPadlockShackle * 0.5f, 0});
  p.padlock.root->transform().localScale({kLockedChestPadlockScale, kLockedChestPadlockScale, 1});
  GameObject& keyPlace = GameObject::Create("KeyPlace", &p.padlock.root->transform());
  keyPlace.transform().localPosition({0, kKeyholeY, 0});
  keyPlace.SetActive(false);
  p.keyPlace = &keyPlace;

  p.animator = &root.AddComponent<Animator>(LockedChestAnimator());
  p.animator->unscaledTime(true);
  auto& pose = root.AddComponent<LockedChestPose>();
  pose.animator = p.animator;
  pose.lid = p.chest.lid;
  pose.padlock = &p.padlock.root->transform();
  pose.padlockPicture = p.padlock.picture;
  pose.contents = p.chest.animator;
  // Read after MakePadlock has placed the padlock; the pose writes positions relative to this from
  // its first update.
  pose.padlockHome = p.padlock.root->transform().localPosition();
  return p;
}

}  // namespace content::kit::props
