/*
 * Holds the running transition, the waiting loadables and the sorted offers in static state shared
 * by these functions. A switch builds a handler and hands it to ApplyTransition, which takes it
 * only while the slot is empty; CompleteTransition, AbandonTransition or Reset empties the slot
 * again. CheckAllOffers walks the offer list from its back, so it depends on the ascending sort
 * done after the list is built and after an insertion. LoadResourcesAction gives a routine only
 * while some queued loadable is unfinished.
 */
#include "scenes/scene_loader_base.h"

#include <algorithm>
#include <exception>

#include "core/awake_static.h"
#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "core/utils.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/routine/wait.h"
#include "platform/scene/scene.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/load_resources.h"
#include "scenes/simulation_transition_handler.h"
#include "scenes/simulation_transition_offers_handler.h"
#include "scenes/transition_handler_main.h"
#include "scenes/transition_via_empty.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;
// Only a first reservation; the list grows past it when needed.
constexpr size_t kOffersCapacity = 4;

void Info(std::string_view message) {
  KeltoDebugExtensions::Log(kChannel, message);
}
void Error(std::string_view message) {
  KeltoDebugExtensions::Error(kChannel, message);
}

// An offer without a scene of its own, such as a LoadableObject, is described as its type name
// followed by a bare colon.
std::string Describe(ISceneOffer& offer) {
  return SceneLoaderBase::TypeName(offer) + ":" + offer.OfferScene();
}

}  // namespace

// Switches.

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                        float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                        float fade_duration,
                                                        platform::LoadSceneMode) {
  return SwitchToScene(target_scene, fade_duration);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                        TransitionMethod transition_type,
                                                        float fade_duration,
                                                        platform::LoadSceneMode scene_load_mode) {
  // Default is resolved before the test for None, so a None that comes from the settings also sets
  // the fade to 0.
  if (transition_type == TransitionMethod::Default)
    transition_type = KeltoSettings::settings().transition_method;
  if (transition_type == TransitionMethod::None) fade_duration = 0;
  return SwitchToScene(target_scene, fade_duration, scene_load_mode);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, -1));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(Action on_screen_obscured,
                                                             Action show_ads,
                                                             float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
      std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(const std::string& name,
                                                             Action on_screen_obscured,
                                                             float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
      name, std::move(on_screen_obscured), override_duration));
}

void SceneLoaderBase::SwithToFirstScene() {
  SwitchToScene(first_scene(), -1);
}

SceneLoaderBase::Handler SceneLoaderBase::ApplyTransition(Handler handler) {
  // The caller gets the running handler, not null, and the new one is dropped. To learn whether
  // its own request was accepted, a caller must look at the handler's target.
  if (transition_handler) {
    Error("There is still a transition to the scene, so the next transition is impossible!");
    return transition_handler;
  }
  // A null or invalid handler leaves the slot empty, so the return below is null and the loader
  // stays idle.
  if (handler && handler->IsValid()) {
    transition_handler = std::move(handler);
    Info("Apply " + transition_handler->TypeName() + ": " + transition_handler->target_scene);
  }
  return transition_handler;
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  if (!transition_handler) {
    Error("You can set the target scene only when switching the scene transition.");
    return;
  }
  transition_handler->target_scene = scene;
}

std::string SceneLoaderBase::GetTargetSceneName() {
  // While idle the target is the current scene, so callers get a usable name with or without a
  // transition.
  return transition_handler ? transition_handler->target_scene : GetCurrentSceneName();
}

std::string SceneLoaderBase::GetCurrentSceneName() {
  platform::Engine* engine = platform::Engine::Current();
  platform::Scene* active = engine ? engine->scenes().activeScene() : nullptr;
  return active ? active->name() : std::string();
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  platform::Engine* engine = platform::Engine::Current();
  platform::Scene* active = engine ? engine->scenes().activeScene() : nullptr;
  if (!active) return false;
  if (Utils::EqualsIgnoreCase(active->name(), scene_name)) return true;
  // The scene with build index 0 also answers to "None". As previous_scene starts as "None", that
  // initial name counts as active there.
  return active->buildIndex() == 0 && Utils::EqualsIgnoreCase(scene_name, none_scene);
}

std::string SceneLoaderBase::first_scene() {
  return KeltoSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
  return KeltoSettings::settings().transition_duration;
}

// Events.

void SceneLoaderBase::ScreenObscured() {
  Info("Call Screen Obscured event");
  screenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // A subscriber's exception is logged and ends here, so it can't break off the loading that
  // reports its progress.
  try {
    on_load_progress_change.Invoke(percent);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(kChannel, "OnLoadProgressChange", e);
  }
}

void SceneLoaderBase::CompleteTransition() {
  if (!transition_handler) return;
  Info("Complete " + transition_handler->TypeName() + ": " + transition_handler->target_scene);
  // Emptying the slot may destroy the handler, so its names are logged first. From here on
  // ApplyTransition accepts a new one.
  transition_handler.reset();
}

void SceneLoaderBase::AbandonTransition(const TransitionHandler& handler) {
  // Compares identity, not the target name: a handler that no longer holds the slot must not
  // release the transition that came after it.
  if (transition_handler.get() != &handler) return;
  KeltoDebugExtensions::Warning(kChannel, "Abandon " + handler.TypeName() + ": " +
                                              handler.target_scene +
                                              "; the loader accepts the next transition");
  // May destroy `handler` if the slot was its last owner, so it must not be used after this.
  transition_handler.reset();
}

// Loadables.

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  // Finished work never enters the queue. Duplicates are not filtered: an object added twice has
  // two entries, and UnregisterLoadable takes out both.
  if (!loadable || loadable->isDone()) return;
  loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& loadable) {
  if (!loadable || loadable->isDone()) return;
  // Removal goes by identifier, so other entries that share it are removed and disposed as well.
  RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  for (auto it = loaddable_list.begin(); it != loaddable_list.end();) {
    if ((*it)->identifier() != identifier) {
      ++it;
      continue;
    }
    // Keeps the object alive past the erase, which drops the list's own reference. Erasing first
    // means that Dispose already finds the list without this entry.
    std::shared_ptr<ILoadable> entry = *it;
    it = loaddable_list.erase(it);
    try {
      // An exception here is logged and the loop goes on, so one failing entry doesn't keep later
      // matches in the list.
      entry->Dispose();
    } catch (const std::exception& e) {
      KeltoDebugExtensions::Exception(kChannel, "Loadable", e);
    }
  }
}

void SceneLoaderBase::UnregisterLoadable(const std::shared_ptr<ILoadable>& loadable) {
  if (!loadable) return;
  // Compares pointers, so another loadable with the same identifier stays queued.
  loaddable_list.remove(loadable);
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  // Finished entries are dropped only when nothing is left to do. With two done and one not, the
  // result is true and all three stay; an empty list gives false.
  for (auto& l : loaddable_list) {
    if (!l->isDone()) return true;
  }
  loaddable_list.clear();
  return false;
}

std::shared_ptr<LoadResources> SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    Info("Not found waiting respurces for target scene");
    return nullptr;
  }
  return std::make_shared<LoadResources>();
}

// Offers.

void SceneLoaderBase::EnsureOffers() {
  if (!offers_list) InitializeSceneOffers();
}

void SceneLoaderBase::InitializeSceneOffers() {
  // The list must exist before the factories run: an offer that calls AddOffer while being created
  // then finds it, instead of starting this initialization again. A repeated call discards the
  // offers held so far.
  offers_list.emplace();
  offers_list->reserve(kOffersCapacity);
  for (const auto& entry : InitializeSceneOfferAttribute::Entries()) {
    if (!entry.create) {
      Error("Offer " + platform::DemangledTypeName(*entry.type) + " are not ISceneOffer");
      continue;
    }
    std::shared_ptr<ISceneOffer> offer;
    try {
      offer = entry.create();
      // Empty offers are not kept. An exception from the factory or from IsEmpty costs only this
      // entry.
      if (offer && !offer->IsEmpty()) offers_list->push_back(std::move(offer));
    } catch (const std::exception& e) {
      KeltoDebugExtensions::Exception(kChannel, "create offer", e);
    }
  }
  if (!offers_list->empty()) SortOffers();
  Info("Initialize Scene Offers count: " + std::to_string(offers_list->size()));
}

int SceneLoaderBase::SortByPriority(ISceneOffer& x, ISceneOffer& y) {
  const int32_t a = x.priority();
  const int32_t b = y.priority();
  // Ascending order puts the highest priority at the back: 40 against 100 gives -1, so 40 stands
  // first and is asked last. Comparing instead of subtracting can't overflow.
  return a < b ? -1 : (a > b ? 1 : 0);
}

void SceneLoaderBase::SortOffers() {
  // Stability fixes the order of equal priorities: if A and then B are added at 40, the list is A,
  // B, and the walk from the back asks B first.
  std::stable_sort(offers_list->begin(), offers_list->end(),
                   [](const auto& x, const auto& y) { return SortByPriority(*x, *y) < 0; });
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
  if (!offer || offer->IsEmpty()) return;
  EnsureOffers();
  // Adding the same object again changes nothing.
  if (std::find(offers_list->begin(), offers_list->end(), offer) != offers_list->end()) return;
  offers_list->push_back(offer);
  SortOffers();
  Info("Add Scene Offer: " + Describe(*offer));
}

void SceneLoaderBase::LogRemoveOffer(ISceneOffer& offer) {
  Info("Remove Scene Offer: " + Describe(offer));
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) {
  // A removal before the first use doesn't create the offers.
  if (!offer || !offers_list) return;
  LogRemoveOffer(*offer);
  std::erase(*offers_list, offer);
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene,
                                           const std::string& target) {
  // A copy: callers pass the running transition's own target, which an
  // offer that redirects changes while it is asked.
  const std::string target_scene = target;
  EnsureOffers();
  if (offers_list->empty()) {
    Info("Check Scene Offers skipped, offers not found");
    suspended_scene.clear();
    TrySetPreviousSceneName(current_scene);
    Info("All Offers are checked and skipped");
    return OfferReply::Skipped;
  }
  Info("Check Scene Offers found: " + std::to_string(offers_list->size()));
  // The index is signed so that the loop can end at -1. An offer appended during the walk is not
  // asked unless it lands on an index still to come.
  for (int i = static_cast<int>(offers_list->size()) - 1; i >= 0; --i) {
    // An offer may change the list while it is asked; skip indices past its end.
    if (i >= static_cast<int>(offers_list->size())) continue;
    // Holds its own reference, since an offer may take itself off the list while being asked and
    // is still described afterwards.
    std::shared_ptr<ISceneOffer> offer = (*offers_list)[static_cast<size_t>(i)];
    if (!offer->IsValid()) {
      Info("Check Scene Offers removed invalid: " + Describe(*offer));
      // Offers behind this one move down by one, but they have been passed already: erasing index
      // 1 of 3 moves index 2 to 1, and the walk goes on at 0.
      offers_list->erase(offers_list->begin() + i);
      continue;
    }
    OfferReply reply = OfferReply::Skipped;
    try {
      reply = offer->TryShow(current_scene, target_scene);
    } catch (const std::exception& e) {
      KeltoDebugExtensions::Exception(kChannel, "offer", e);
      // An offer that throws counts as skipped, so the next one is asked.
      reply = OfferReply::Skipped;
    }
    if (reply == OfferReply::ShownNoAds) {
      Info("Scene Offer redirect to " + GetTargetSceneName() + ": " + Describe(*offer));
      // Keeps the scene first asked for. If an offer turns a switch from "Map" to "Battle" into
      // one to "Shop", the suspended scene is "Battle" and the previous one "Map".
      suspended_scene = target_scene;
      TrySetPreviousSceneName(current_scene);
      return OfferReply::ShownNoAds;
    }
    if (reply == OfferReply::ShowWithAds) {
      suspended_scene.clear();
      Info("Scene Offer Shown with Ads: " + Describe(*offer));
      TrySetPreviousSceneName(current_scene);
      return OfferReply::ShowWithAds;
    }
  }
  suspended_scene.clear();
  TrySetPreviousSceneName(current_scene);
  Info("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  if (offers_list) {
    for (auto& offer : *offers_list) {
      // Scenes belonging to a listed offer are never stored as previous. After "Map", then the
      // offer scene "Shop", leaving "Shop" keeps "Map" as the previous scene.
      if (offer->OfferScene() == scene) return false;
    }
  }
  previous_scene = scene;
  return true;
}

// Start-up.

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done("SceneLoaderBase");
  if (GetCurrentSceneName() == zero_scene) {
    Info("Started in " + std::string(zero_scene) + ": switch to the first scene " + first_scene() +
         " at the end of the frame");
    CoroutineHandler::Start(platform::Wait(platform::WaitForEndOfFrame{}),
                            Action([] { SwithToFirstScene(); }));
  }
  // Otherwise (a scene started directly) the input event system is all that
  // must exist, and the platform's lives for the whole run.
}

void SceneLoaderBase::Reset() {
  // Entries are released without Dispose, unlike in RemoveLoadable.
  loaddable_list.clear();
  // Back to none, not to an empty list, so that EnsureOffers runs the factories again at the next
  // use.
  offers_list.reset();
  screenObscured.Clear();
  on_load_progress_change.Clear();
  suspended_scene.clear();
  previous_scene = std::string(none_scene);
  transition_handler.reset();
}

std::string SceneLoaderBase::ShortTypeName(const std::type_info& type) {
  std::string name = platform::DemangledTypeName(type);
  // Drop the namespaces, but not inside template arguments.
  size_t depth = 0, start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>' && depth) --depth;
    // Moves the start past a "::" found outside angle brackets; the last one wins.
    // "Kelto::Box<a::b>" sets start to 7, the inner "::" is passed over at depth 1, and
    // "Box<a::b>" is returned. A name without "::" comes back whole.
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace Kelto::SceneManagement
