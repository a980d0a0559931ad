/*
 * Exercises the object model through a live Engine: component hooks, destruction, handles,
 * transforms, delegates and scene loads. Tests build objects, let the engine advance whole frames
 * with Step where needed, then check what was left behind. Where the order of hooks matters, Probe
 * components write into the fixture's journal, which is compared with the expected sequence. Work
 * that Destroy defers is seen only after a Step, while DestroyImmediate shows at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

// Records its hooks into a shared journal.
struct Probe : Component {
  explicit Probe(std::vector<std::string>* journal, std::string tag = "p")
      : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

class ObjectTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes
  Engine engine;
};

TEST_F(ObjectTest, HooksRunInLifecycleOrder) {
  GameObject& go = GameObject::Create("a");
  go.AddComponent<Probe>(&journal);
  // Awake and OnEnable run inside AddComponent because the object is active; Start waits for the
  // first frame and comes just before the first Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  engine.Step();
  engine.Step();
  go.SetActive(false);
  go.SetActive(true);
  // Destroy only marks the object, so `go` can still be read on the next line. The following Step
  // gives it one last Update, then OnDisable and OnDestroy.
  Destroy(&go);
  EXPECT_TRUE(go.destroying());
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                               "p.Update", "p.OnDisable", "p.OnEnable", "p.Update",
                                               "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(ObjectTest, RefReadsEmptyAfterDestroyAndSlotsAreNotConfused) {
  GameObject& a = GameObject::Create("a");
  Ref<GameObject> ra(&a);
  Ref<Transform> rt(&a.transform());
  EXPECT_TRUE(ra);
  DestroyImmediate(&a);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rt);
  // A new object may reuse the slot; the old handle must stay empty.
  GameObject& b = GameObject::Create("b");
  EXPECT_FALSE(ra);
  EXPECT_EQ(ra.get(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(&b));
}

TEST_F(ObjectTest, InactiveParentKeepsChildrenDormantUntilActivated) {
  GameObject& parent = GameObject::Create("parent");
  // The parent is switched off before the child exists; under an active parent AddComponent would
  // already have written Awake and OnEnable.
  parent.SetActive(false);
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.AddComponent<Probe>(&journal);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  parent.Validate();
}

TEST_F(ObjectTest, InstantiateWakesAfterTheBuilderSetFields) {
  struct Configured : Component {
    int value = 0;
    // Three outcomes can be told apart: -1 means Awake never ran, 0 that it ran before the builder
    // set the field, 7 that it ran after.
    int seen_in_awake = -1;
    void Awake() override { seen_in_awake = value; }
  };
  Configured* c = nullptr;
  GameObject::Instantiate("t", nullptr, [&](GameObject& root) {
    c = &root.AddComponent<Configured>();
    c->value = 7;
  });
  EXPECT_EQ(c->seen_in_awake, 7);
}

TEST_F(ObjectTest, DestroyDuringUpdateIsDeferredAndSafe) {
  struct Killer : Component {
    Ref<GameObject> victim;
    void Update() override {
      // Both calls only mark their objects, so a component may destroy its own object and still
      // finish its Update.
      Destroy(victim.get());
      Destroy(&gameObject());
    }
  };
  GameObject& victim = GameObject::Create("victim");
  victim.AddComponent<Probe>(&journal, "v");
  GameObject& killer = GameObject::Create("killer");
  killer.AddComponent<Killer>().victim = &victim;
  Ref<GameObject> rk(&killer), rv(&victim);
  engine.Step();
  EXPECT_FALSE(rk);
  EXPECT_FALSE(rv);
  // The victim updated in this frame before going (it was listed first).
  EXPECT_EQ(journal.back(), "v.OnDestroy");
}

TEST_F(ObjectTest, ComponentsWithoutUpdateLeaveThePhaseList) {
  struct Quiet : Component {};
  GameObject& go = GameObject::Create("q");
  go.AddComponent<Quiet>();
  go.AddComponent<Probe>(&journal);
  engine.Step();
  // Both components sit on one object, but only Probe overrides Update, which leaves one entry;
  // neither overrides anything for the late phase.
  EXPECT_EQ(engine.components().ListedCount(ComponentLoop::Phase::Update), 1u);
  EXPECT_EQ(engine.components().ListedCount(ComponentLoop::Phase::Late), 0u);
}

TEST_F(ObjectTest, HookExceptionsAreContainedPerComponent) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject& go = GameObject::Create("x");
  // Added before the probe, so an exception that escaped could cost the probe its Update; two
  // entries after two frames show that neither frame was cut short.
  go.AddComponent<Thrower>();
  go.AddComponent<Probe>(&journal);
  engine.Step();
  engine.Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Update"), 2);
}

TEST_F(ObjectTest, WorldTransformsComposeThroughParents) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().localPosition({10, 0, 0});
  parent.transform().localEulerAngles({0, 0, 90});
  parent.transform().localScale({2, 2, 1});
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.transform().localPosition({1, 0, 0});
  // Scale, then turn, then move: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
  // shifts by 10 to (10, 2).
  Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  // Setting a world position runs the same chain backwards: (10, 4) less (10, 0) is (0, 4), turned
  // back (4, 0), halved (2, 0).
  child.transform().position({10, 4, 0});
  EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-4);
  EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-4);

  // Re-parenting keeps the world position.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().y, 4, 1e-4);
  EXPECT_EQ(child.transform().parent(), nullptr);
  parent.Validate();
  child.Validate();
}

TEST_F(ObjectTest, EulerAnglesReadBackNormalised) {
  GameObject& go = GameObject::Create("r");
  go.transform().localEulerAngles({0, 0, -90});
  // -90 + 360 = 270: this getter brings the angle into one turn, while the raw one returns what
  // was written.
  EXPECT_FLOAT_EQ(go.transform().localEulerAngles().z, 270);
  EXPECT_FLOAT_EQ(go.transform().rawLocalEulerAngles().z, -90);
  Vec3 e = go.transform().eulerAngles();
  EXPECT_NEAR(e.z, 270, 1e-3);
}

TEST_F(ObjectTest, FindByPathAndSiblingOrder) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b", &a.transform());
  GameObject& c = GameObject::Create("c", &b.transform());
  GameObject::Create("b2", &a.transform());
  EXPECT_EQ(a.transform().Find("b/c"), &c.transform());
  EXPECT_EQ(a.transform().Find("b/x"), nullptr);
  // The children were b, b2 and become b2, b, so index 1 is now b.
  b.transform().SetAsLastSibling();
  EXPECT_EQ(a.transform().GetChild(1).gameObject().name(), "b");
  EXPECT_EQ(c.transform().root().gameObject().name(), "a");
}

TEST_F(ObjectTest, DelegatesCompareByTargetAndMethodAndDieWithTheirObject) {
  struct Listener : Component {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
  };
  GameObject& go = GameObject::Create("l");
  auto& l = go.AddComponent<Listener>();
  using D = Delegate<void()>;
  EXPECT_EQ(D::Bind(&l, &Listener::Hit), D::Bind(&l, &Listener::Hit));
  EXPECT_FALSE(D::Bind(&l, &Listener::Hit) == D::Bind(&l, &Listener::Other));
  D lambda = [] {};
  D copy = lambda;
  EXPECT_EQ(lambda, copy);
  // A copy equals its source, but a separately made lambda does not, even though both bodies are
  // empty.
  EXPECT_FALSE(lambda == D([] {}));

  Event<> e;
  e += D::Bind(&l, &Listener::Hit);
  e.Invoke();
  EXPECT_EQ(l.hits, 1);
  DestroyImmediate(&go);
  e.Invoke();  // the dead listener is skipped and dropped
  EXPECT_EQ(e.Count(), 0u);
}

TEST_F(ObjectTest, DontDestroyOnLoadSurvivesSceneLoads) {
  SceneManager& scenes = engine.scenes();
  scenes.Register("One", [](Scene&) { GameObject::Create("local"); });
  scenes.Register("Two", [](Scene&) {});
  ASSERT_TRUE(scenes.LoadScene("One"));
  engine.Step();
  GameObject& keep = GameObject::Create("keep");
  DontDestroyOnLoad(keep);
  Ref<GameObject> rk(&keep);
  // Held by a Ref, since the object is gone after the next load and a raw pointer could not show
  // that.
  Ref<GameObject> local(scenes.activeScene()->FindRoot("local"));
  ASSERT_TRUE(local);
  scenes.LoadScene("Two");
  engine.Step();
  EXPECT_TRUE(rk);
  EXPECT_FALSE(local);
  EXPECT_TRUE(rk->scene().isPersistent());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(ObjectTest, DisablingAComponentRunsItsHooksAndStopsItsUpdates) {
  GameObject& go = GameObject::Create("c");
  auto& probe = go.AddComponent<Probe>(&journal);
  engine.Step();
  probe.enabled(false);
  EXPECT_FALSE(probe.isActiveAndEnabled());
  engine.Step();
  // Enabling again brings OnEnable but no second Start, and the frame stepped while disabled left
  // no Update.
  probe.enabled(true);
  engine.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                               "p.OnDisable", "p.OnEnable", "p.Update"}));
  go.Validate();
}

}  // namespace
}  // namespace platform
