/*
 * Builds the world that scene tests run in and drives it frame by frame. The constructor first
 * clears the static state of the loader, fade, ads, links and offer registry, then registers the
 * fade template and subscribes recorders for events and progress. Boot() starts the framework
 * afterwards, and StepUntilIdle() waits for a transition to finish. The destructor clears the same
 * state, so nothing carries over to the next test.
 */
#include "tests/framework/scenes/scene_test_world.h"

#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ads_link.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"

namespace testing_support {
namespace {

using namespace Kelto::SceneManagement;

FrameworkWorldOptions Framework(const SceneWorldOptions& o) {
  FrameworkWorldOptions f;
  f.settings_json = o.settings_json;
  f.scenes = o.scenes;
  // The base constructor must not start the framework, because the reset and the subscriptions
  // come after it.
  f.start = false;
  return f;
}

void BuildFade(platform::GameObject& root) {
  platform::RectTransform& rect = platform::RectTransform::Of(root);
  // Anchors from 0 to 1 with no extra size stretch the fade over its whole parent.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta({0, 0});
  root.AddComponent<platform::CanvasGroup>().alpha(0);
  root.AddComponent<platform::Image>().color(kTemplateColor);
  platform::GameObject& indicator = platform::GameObject::Create("Loading", &root.transform());
  indicator.SetActive(false);
  // Added last, when the canvas group, the image and the "Loading" child already exist.
  root.AddComponent<Kelto::Linker::ServiceFade>();
}

}  // namespace

void SceneWorld::ResetSceneState() {
  SceneLoaderBase::Reset();
  ServiceFade::Reset();
  AdsLink::Reset();
  SceneLinks::Reset();
  InitializeSceneOfferAttribute::Clear();
}

SceneWorld::SceneWorld(SceneWorldOptions options) : FrameworkWorld(Framework(options)) {
  ResetSceneState();
  if (options.fade_template) platform::Resources::RegisterTemplate("FadeScreen", BuildFade);
  SceneLoaderBase::OnScreenObscured() += Kelto::Action([this] { events.push_back("obscured"); });
  SceneLoaderBase::OnLoadProgressChange() += [this](float p) {
    progress.push_back(p);
    events.push_back("progress");
  };
  scenes().activeSceneChanged += [this](platform::Scene*, platform::Scene* to) {
    events.push_back("active " + (to ? to->name() : std::string("none")));
  };
  if (options.start) Boot();
}

void SceneWorld::Boot() {
  Start();
  // Returns once the first transition begins, or after 0.2 s if none does; the result is not
  // checked.
  StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 0.2f);
}

SceneWorld::~SceneWorld() {
  // The recorders capture this, so they must be dropped before the object is gone.
  ResetSceneState();
}

bool SceneWorld::StepUntilIdle(float max_seconds) {
  // Both conditions are needed, as the loader and the fade are tracked separately. The result is
  // false if max_seconds runs out first.
  return StepUntil([] { return !SceneLoaderBase::IsLoadingLevel() && !ServiceFade::covering(); },
                   max_seconds);
}

}  // namespace testing_support
