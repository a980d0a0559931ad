/*
 * Checks how agents keep a single instance and how the service container hosts them and the
 * service interface. An agent registers itself when it awakes, and CheckAgent supplies one when
 * none exists, either directly on the container or from a template placed under it. The container
 * and its canvas are made on demand and remade after destruction. Since destruction takes effect
 * during a later step, tests step the world before they look at its result.
 */
#include "core/agent_object.h"

#include <gtest/gtest.h>

#include "core/service_container.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/framework/common/framework_world.h"

namespace {

using platform::LogLevel;
using testing_support::FrameworkWorld;
using testing_support::Settled;

// Started in "MainMenu": the scene loader's switch away from "InitScene"
// stays out of tests that change scenes themselves.
testing_support::FrameworkWorldOptions StartInMainMenu() {
  testing_support::FrameworkWorldOptions o;
  o.first_scene = "MainMenu";
  return o;
}
using testing_support::FrameworkWorldOptions;

// The counter tells the accepted instance from a rejected duplicate: OnAgentAwake runs for the
// first and is skipped for the second.
class TestAgent : public Kelto::AgentObject<TestAgent> {
 public:
  int awoken = 0;

 protected:
  void OnAgentAwake() override { ++awoken; }
};

TEST(Agents, SecondInstanceRemovesItselfAndTheFirstStays) {
  FrameworkWorld w(Settled());
  platform::GameObject& scene_object = platform::GameObject::Create("holder");
  auto& first = scene_object.AddComponent<TestAgent>();
  // The duplicate is disabled at once, inside AddComponent, but stays on the object until the next
  // step. Both share one object to show that just the component is removed.
  auto& second = scene_object.AddComponent<TestAgent>();
  EXPECT_EQ(TestAgent::Instance(), &first);
  EXPECT_FALSE(second.enabled());
  EXPECT_EQ(first.awoken, 1);
  EXPECT_EQ(second.awoken, 0);
  w.Step();
  EXPECT_EQ(scene_object.GetComponents<TestAgent>().size(),
            1u);  // the component went, not the object
  EXPECT_EQ(TestAgent::Instance(), &first);

  TestAgent::CheckAgent();  // an agent exists: nothing added to the container
  EXPECT_EQ(Kelto::ServiceContainer::container().GetComponent<TestAgent>(), nullptr);

  // Destroying the registered agent empties Instance, so the next CheckAgent has to make a new
  // one, this time on the container.
  platform::Destroy(&first);
  w.Step();
  EXPECT_EQ(TestAgent::Instance(), nullptr);
  TestAgent::CheckAgent();
  ASSERT_NE(TestAgent::Instance(), nullptr);
  EXPECT_EQ(&TestAgent::Instance()->gameObject(), &Kelto::ServiceContainer::container());
}

TEST(Agents, CheckAgentFromATemplate) {
  FrameworkWorld w(Settled());
  platform::Resources::RegisterTemplate(
      "Agents/Test", [](platform::GameObject& o) { o.AddComponent<TestAgent>(); });
  w.log().Clear();
  // An unknown template gives false and a warning with both the agent type and the path, and
  // leaves no half-made agent behind.
  EXPECT_FALSE(TestAgent::CheckAgent("Agents/Missing"));
  EXPECT_EQ(w.log().Count(LogLevel::Warning, "TestAgent"), 1);
  EXPECT_EQ(w.log().Count(LogLevel::Warning, "Agents/Missing"), 1);
  EXPECT_EQ(TestAgent::Instance(), nullptr);

  EXPECT_TRUE(TestAgent::CheckAgent("Agents/Test"));
  ASSERT_NE(TestAgent::Instance(), nullptr);
  // An agent from a template brings its own object, which becomes a child of the container; plain
  // CheckAgent adds the component to the container itself.
  EXPECT_EQ(TestAgent::Instance()->transform().parent(),
            &Kelto::ServiceContainer::container().transform());
  EXPECT_TRUE(TestAgent::CheckAgent("Agents/Missing"));  // exists: no lookup
}

TEST(Agents, DestroyRefusesTheContainer) {
  FrameworkWorld w(Settled());
  platform::GameObject& c = Kelto::ServiceContainer::container();
  w.log().Clear();
  // The refusal is logged as an error, and the step afterwards gives a wrongly scheduled
  // destruction time to show.
  Kelto::AgentBase::Destroy(&c);
  w.Step();
  EXPECT_EQ(w.log().Count(LogLevel::Error, "It is impossible to destroy a service container!"), 1);
  EXPECT_EQ(&Kelto::ServiceContainer::container(), &c);

  platform::GameObject& other = platform::GameObject::Create("x");
  // A Ref turns false when its object is destroyed, while the plain reference would dangle. With a
  // delay of 0.5 s the object is alive at 0.3 s and gone at 0.6 s.
  platform::Ref<platform::GameObject> ref(other);
  Kelto::AgentBase::Destroy(&other, 0.5f);
  w.StepSeconds(0.3f);
  EXPECT_TRUE(ref);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(ref);
}

TEST(ServiceContainerTest, PersistentAndMadeAgainWhenDestroyed) {
  FrameworkWorld w(StartInMainMenu());
  platform::GameObject& c = Kelto::ServiceContainer::container();
  EXPECT_EQ(c.name(), "ServiceContainer");
  // Living in the persistent scene is what lets the container survive the load of "Map" below.
  EXPECT_EQ(&c.scene(), &w.scenes().persistentScene());
  w.LoadScene("Map");
  EXPECT_EQ(&Kelto::ServiceContainer::container(), &c);

  platform::RectTransform& canvas = Kelto::ServiceContainer::canvas();
  EXPECT_EQ(canvas.gameObject().name(), "ServiceCanvas");
  EXPECT_EQ(canvas.transform().parent(), &c.transform());
  auto* ui = canvas.gameObject().GetComponent<platform::Canvas>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->sortingOrder(), 32766);
  EXPECT_EQ(ui->renderMode(), platform::RenderMode::ScreenSpaceOverlay);
  auto* scaler = canvas.gameObject().GetComponent<platform::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->screenMatchMode(), platform::CanvasScaler::ScreenMatchMode::Expand);
  // A second call returns the existing canvas, so callers can ask for it freely without piling up
  // canvases.
  EXPECT_EQ(&Kelto::ServiceContainer::canvas(), &canvas);

  platform::Ref<platform::GameObject> old(c);
  platform::Destroy(&c);
  w.Step();
  EXPECT_FALSE(old);
  platform::GameObject& again = Kelto::ServiceContainer::container();
  // Compared through Refs, because the new container could be allocated at the address of the old
  // one and a pointer comparison would then mislead.
  EXPECT_NE(platform::Ref<platform::GameObject>(again), old);
  // The old canvas was a child of the old container and went with it, so a new one must be built
  // under the new container.
  EXPECT_EQ(Kelto::ServiceContainer::canvas().transform().parent(), &again.transform());
}

TEST(ServiceContainerTest, InstantiateUIAtTheBeginning) {
  FrameworkWorld w(Settled());
  for (const char* name : {"Windows/A", "Windows/B"}) {
    platform::Resources::RegisterTemplate(name, [](platform::GameObject& o) {
      platform::RectTransform::Of(o).anchoredPosition({10, 20});
    });
  }
  platform::GameObject* a = Kelto::ServiceContainer::InstantiateUI("Windows/A");
  // The true flag inserts at the front of the canvas: B takes index 0 and pushes A, added earlier,
  // to index 1.
  platform::GameObject* b = Kelto::ServiceContainer::InstantiateUI("Windows/B", true);
  ASSERT_TRUE(a && b);
  platform::Transform& canvas = Kelto::ServiceContainer::canvas().transform();
  EXPECT_EQ(&canvas.GetChild(0), &b->transform());
  EXPECT_EQ(&canvas.GetChild(1), &a->transform());
  // The position set by the template must survive the move under the canvas.
  EXPECT_EQ(platform::RectTransform::Of(*a).anchoredPosition(), (platform::Vec2{10, 20}));
  EXPECT_EQ(Kelto::ServiceContainer::InstantiateUI("Windows/None"), nullptr);
}

}  // namespace
