/*
 * Drives the touch dispatch from injected pointer events to component hooks. Events are given in
 * world units, turned into pixels and injected into Input; the next engine Step lets
 * ColliderTouchSystem call OnTouchDown, OnTouchHold and OnTouchUp on the object under the press. A
 * press stays with the object it began on until release, wherever the finger moves. Probes write
 * the calls into the fixture's journal, which the tests compare.
 */
#include "platform/physics2d/collider_touch_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tests/common/log_capture.h"

namespace platform {
namespace {

// Writes the touch hooks it gets into a shared journal.
struct TouchProbe : Component {
  TouchProbe(std::vector<std::string>* journal, std::string tag)
      : journal_(journal), tag_(std::move(tag)) {}
  void OnTouchDown() override { journal_->push_back(tag_ + ".down"); }
  void OnTouchHold() override { journal_->push_back(tag_ + ".hold"); }
  void OnTouchUp() override { journal_->push_back(tag_ + ".up"); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

struct ThrowingProbe : Component {
  void OnTouchDown() override { throw std::runtime_error("bad finger"); }
};

// A 1920 x 1080 screen over the main camera of size 5: 108 px per unit,
// world (0, 0) at the screen centre.
class ColliderTouchTest : public ::testing::Test {
 protected:
  ColliderTouchTest() {
    Device::Reset(Profile::Desktop);
    Device::SetScreenSize(1920, 1080);
    // The boot's order: input first, then the touch dispatch.
    engine.AddHandler(FramePhase::Input, [] { Input::BeginFrame(); });
    touches.emplace();
    GameObject& cam = GameObject::Create("Main Camera");
    cam.transform().position({0, 0, -10});
    cam.AddComponent<Camera>().isMain(true);
  }
  // The body runs before the members are destroyed, so the touch system goes while the engine is
  // still whole; then the static Device state is reset for the next test.
  ~ColliderTouchTest() override {
    touches.reset();
    Device::Reset(Profile::Desktop);
  }

  // Adds the pixel centre to 108 pixels per unit, without flipping y: world (0.5, 0.5) becomes
  // (1014, 594).
  static Vec2 Screen(Vec2 world) { return {960 + world.x * 108, 540 + world.y * 108}; }

  // A 2 x 2 touch area at `at` with a probe, on `layer` when given.
  GameObject& Touchable(const std::string& tag, Vec2 at, const char* layer = nullptr,
                        int order = 0) {
    GameObject& go = GameObject::Create(tag);
    go.transform().position(Vec3(at));
    if (layer) {
      auto& r = go.AddComponent<SpriteRenderer>();
      r.sortingLayerName(layer);
      r.sortingOrder(order);
    }
    go.AddComponent<BoxCollider2D>(Vec2{2, 2});
    go.AddComponent<TouchProbe>(&journal, tag);
    return go;
  }
  void Down(Vec2 world, int finger = 0) { Input::InjectPointerDown(finger, Screen(world)); }
  void Move(Vec2 world, int finger = 0) { Input::InjectPointerMove(finger, Screen(world)); }
  void Up(Vec2 world, int finger = 0) { Input::InjectPointerUp(finger, Screen(world)); }

  Engine engine;
  // Optional so that the constructor can build it after the input handler is registered; a plain
  // member would be built before the constructor's body runs.
  std::optional<ColliderTouchSystem> touches;
  // Destroyed before the engine, so components must not write here while they are torn down;
  // TouchProbe writes from its touch hooks alone.
  std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(ColliderTouchTest, DownHoldUpFollowThePressAlsoOffTheCollider) {
  Touchable("door", {0, 0});
  Down({0.5f, 0.5f});
  engine.Step();
  // The frame of the press gives a down and no hold, the frame of the release an up and no hold;
  // of the five frames the last adds nothing.
  EXPECT_EQ(journal, (Journal{"door.down"}));
  engine.Step();
  Move({6, 4});  // off the door
  engine.Step();
  Up({6, 4});
  engine.Step();
  engine.Step();
  EXPECT_EQ(journal, (Journal{"door.down", "door.hold", "door.hold", "door.up"}));
}

TEST_F(ColliderTouchTest, APressThatBeganElsewhereNeverReachesTheCollider) {
  Touchable("door", {0, 0});
  Down({5, 0});
  engine.Step();
  Move({0, 0});
  engine.StepFrames(2);
  Up({0, 0});
  engine.Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(ColliderTouchTest, OnlyTheTopMostColliderIsTouched) {
  Touchable("wall", {0, 0}, "Bg");
  // Made before cover and on the same layer, so only its higher sorting order can put it on top.
  Touchable("item", {0.5f, 0}, "Interactive", 1);
  Touchable("cover", {0.5f, 0}, "Interactive", 0);
  Down({0.5f, 0});
  engine.Step();
  Up({0.5f, 0});
  engine.Step();
  EXPECT_EQ(journal, (Journal{"item.down", "item.up"}));
}

TEST_F(ColliderTouchTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
  Touchable("back", {0, 0}, "Bg");
  GameObject& front = Touchable("front", {0, 0}, "UI");
  front.GetComponent<BoxCollider2D>()->enabled(false);
  GameObject& hidden = Touchable("hidden", {0, 0}, "UI", 5);
  hidden.SetActive(false);
  Down({0, 0});
  engine.Step();
  EXPECT_EQ(journal, (Journal{"back.down"}));
}

TEST_F(ColliderTouchTest, DisablingTheColliderDuringThePressStillEndsIt) {
  GameObject& item = Touchable("item", {0, 0});
  Down({0, 0});
  engine.Step();
  item.GetComponent<BoxCollider2D>()->enabled(false);  // as a tap-to-hide item does
  engine.Step();
  Up({0, 0});
  engine.Step();
  EXPECT_EQ(journal, (Journal{"item.down", "item.hold", "item.up"}));

  journal.clear();
  GameObject& other = Touchable("other", {3, 3});
  Down({3, 3});
  engine.Step();
  Destroy(&other);
  engine.Step();  // the hold of this frame still reaches it; it goes at the end of the frame
  // The release comes after the object is gone, so no up follows.
  Up({3, 3});
  engine.StepFrames(2);
  EXPECT_EQ(journal, (Journal{"other.down", "other.hold"}));
}

TEST_F(ColliderTouchTest, ThePointerFilterKeepsPressesThatBeganOverTheUi) {
  Touchable("door", {0, 0});
  // Returning false keeps a press from the colliders: finger 0 gives no down, and no hold or up
  // later either.
  touches->SetPointerFilter([](int finger) { return finger != 0; });
  Down({0, 0}, 0);
  engine.Step();
  engine.Step();
  Up({0, 0}, 0);
  engine.Step();
  EXPECT_TRUE(journal.empty());

  Down({0, 0}, 1);
  engine.Step();
  Up({0, 0}, 1);
  engine.Step();
  EXPECT_EQ(journal, (Journal{"door.down", "door.up"}));
}

TEST_F(ColliderTouchTest, FingersPressDifferentObjectsButNotTheSameTwice) {
  Touchable("a", {-3, 0});
  Touchable("b", {3, 0});
  Down({-3, 0}, 0);
  Down({3, 0}, 1);
  // Lands on a, which finger 0 already holds, so it brings neither a second down nor, later, a
  // second up.
  Down({-3, 0.5f}, 2);
  engine.Step();
  EXPECT_EQ(journal, (Journal{"a.down", "b.down"}));
  Up({-3, 0}, 0);
  Up({3, 0}, 1);
  Up({-3, 0.5f}, 2);
  // Cleared before the Step, since the injected releases reach the hooks only when a frame runs.
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (Journal{"a.up", "b.up"}));
}

TEST_F(ColliderTouchTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
  GameObject& go = Touchable("door", {0, 0});
  // Sits between two probes: "second" gets its down only if the dispatch goes on past the
  // exception.
  go.AddComponent<ThrowingProbe>();
  go.AddComponent<TouchProbe>(&journal, "second");
  testing_support::LogCapture log;
  Down({0, 0});
  engine.Step();
  EXPECT_EQ(journal, (Journal{"door.down", "second.down"}));
  EXPECT_EQ(log.Count(LogLevel::Exception, "bad finger"), 1);
}

TEST_F(ColliderTouchTest, IsPointerOverUsesTheMainCamera) {
  GameObject& go = GameObject::Create("ball");
  go.transform().position({2, 2, 0});
  // No probe here: the press is tracked for the object even without a touch hook. The radius is
  // 0.5, so 0.3 from the centre is over the ball and 1 is not.
  auto& ball = go.AddComponent<CircleCollider2D>(0.5f);
  EXPECT_FALSE(ColliderTouchSystem::IsPointerOver(ball));
  Down({2.3f, 2});
  engine.Step();
  EXPECT_TRUE(ColliderTouchSystem::IsPointerOver(ball));
  Move({3, 2});
  engine.Step();
  EXPECT_FALSE(ColliderTouchSystem::IsPointerOver(ball));
  EXPECT_TRUE(touches->IsPressed(go));  // the press is bound to where it began
  Up({3, 2});
  engine.Step();
  EXPECT_FALSE(touches->IsPressed(go));
}

}  // namespace
}  // namespace platform
