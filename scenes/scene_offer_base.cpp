/*
 * Decides whether an offer may take over a running transition, and hands control back when the
 * offer is done. TryShow puts its refusals in front of OnShow, and the loader's target changes
 * once OnShow has accepted. OnComplete records the time that IsDelayShowPassed compares against on
 * later attempts, then passes through SceneOfferExtension, which picks between the running handler
 * and a fresh switch to the suspended scene.
 */
#include "scenes/scene_offer_base.h"

#include <algorithm>

#include "core/kelto_debug.h"
#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "scenes/scene_loader_base.h"
#include "scenes/transition_handler.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

}  // namespace

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target) {
  const std::string offer_scene = OfferScene();
  if (target == offer_scene) {
    KeltoDebugExtensions::Error(kChannel, "You can't call transition to " + offer_scene +
                                              "! You must configure offer handler in "
                                              "CustomSettings scripts.");
    return OfferReply::Skipped;
  }
  if (current_scene == offer_scene) return OfferReply::Skipped;
  if (!allowOnSameScene && current_scene == target) return OfferReply::Skipped;
  // The interval test is strict: with a last show at 100 s and the default interval of 65 s, an
  // attempt at 165 s is still refused. The initial last_show_time is the lowest float, so the
  // first attempt passes even at time 0.
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;
  const OfferReply reply = OnShow(current_scene);
  if (reply == OfferReply::Skipped) return OfferReply::Skipped;
  // Set after OnShow has agreed, so a skipped offer leaves the target untouched. Both other
  // replies redirect, ShowWithAds included.
  SceneLoaderBase::SetTargetScene(offer_scene);
  return reply;
}

bool SceneOfferBase::IsEmpty() {
  if (IsInvalidScenesList(ScenesList())) return true;
  return IsInvalidOfferScene(OfferScene());
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  if (platform::Device::internetReachability() == platform::NetworkReachability::NotReachable)
    return false;
  const std::vector<std::string> scenes = ScenesList();
  return std::find(scenes.begin(), scenes.end(), current_scene) != scenes.end();
}

float SceneOfferBase::Interval(const std::string&) {
  return default_interval;
}

OfferReply SceneOfferBase::OnShow(const std::string&) {
  return OfferReply::ShownNoAds;
}

void SceneOfferBase::OnComplete() {
  // Stamped before control is handed back, so an offer check made during the hand-over already
  // sees the new interval.
  last_show_time = platform::Time::time();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

std::string SceneOfferBase::target_scene() const {
  return SceneLoaderBase::GetTargetSceneName();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
  return platform::Time::time() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
  if (scene_name.empty() || scene_name == SceneLoaderBase::none_scene) return true;
  return !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
  // With no engine running no scene counts as present, which makes IsEmpty() true for the offer.
  if (!platform::Engine::Current()) return false;
  return platform::SceneManager::Get().GetBuildIndexByName(scene_name) >= 0;
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (SceneLoaderBase::Handler running = SceneLoaderBase::GetTransitionHandler()) {
    running->CompleteOffer(offer);
    return;
  }
  const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
  KeltoDebugExtensions::Log(kChannel, "Complete Offer and continue load: " + suspended);
  SceneLoaderBase::SwitchToScene(suspended, -1);
}

}  // namespace Kelto::SceneManagement
