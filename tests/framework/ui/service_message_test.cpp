/*
 * Checks the single message window as it is shown, placed, given new text, hidden by call or
 * timer, and replaced by a bare component when no template is registered. The fixture registers a
 * template; Show builds the window from it and returns the same object on later calls, because
 * hiding just switches it off. The tests therefore keep one pointer across several calls. The last
 * two tests reach the window through the scene loader's links instead.
 */
#include "ui/service_message.h"

#include <gtest/gtest.h>

#include <string>

#include "core/service_container.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_links.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::ServiceMessage;
using platform::TextAnchor;
using platform::Vec2;
using testing_support::FrameworkWorld;
using testing_support::Settled;

void BuildTestMessage(platform::GameObject& root) {
  platform::RectTransform::Of(root).sizeDelta({800, 80});
  platform::GameObject& label = platform::GameObject::Create("Text", &root.transform());
  platform::RectTransform::Of(label);
  // The message field has to be bound here, since the tests read the text and its alignment
  // through it.
  root.AddComponent<Kelto::Linker::ServiceMessage>().message = label.AddComponent<platform::Text>();
}

class ServiceMessageTest : public ::testing::Test {
 protected:
  ServiceMessageTest() {
    platform::Resources::RegisterTemplate(ServiceMessage::kTemplate, BuildTestMessage);
  }
  FrameworkWorld w{Settled()};
};

struct AnchorCase {
  TextAnchor anchor;
  Vec2 point;
};

// Points are fractions of the parent with y growing upwards, so UpperLeft is (0, 1) and
// LowerCenter is (0.5, 0).
TEST_F(ServiceMessageTest, SetPositionPutsPivotAndAnchorsAtTheNamedPoint) {
  const AnchorCase cases[] = {
      {TextAnchor::UpperLeft, {0, 1}},      {TextAnchor::UpperCenter, {0.5f, 1}},
      {TextAnchor::MiddleRight, {1, 0.5f}}, {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
      {TextAnchor::LowerCenter, {0.5f, 0}}, {TextAnchor::LowerRight, {1, 0}},
  };
  // One window serves all the rows, so SetPosition must overwrite whatever the row before has set.
  ServiceMessage* window = ServiceMessage::Show("x");
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    window->SetPosition(c.anchor);
    const platform::RectTransform& rect =
        *window->gameObject().GetComponent<platform::RectTransform>();
    EXPECT_EQ(rect.pivot(), c.point);
    EXPECT_EQ(rect.anchorMin(), c.point);
    EXPECT_EQ(rect.anchorMax(), c.point);
  }
  // Text alignment is separate from the window's position, and the setters return the window so
  // that calls can be chained.
  window->SetAlligment(TextAnchor::UpperRight)->SetMessage("y");
  EXPECT_EQ(window->message->alignment(), TextAnchor::UpperRight);
  EXPECT_EQ(window->message->text(), "y");
}

TEST_F(ServiceMessageTest, OneWindowIsShownOnTopAndHiddenWithoutBeingDestroyed) {
  ServiceMessage* window = ServiceMessage::Show("first");
  platform::Transform& canvas = Kelto::ServiceContainer::canvas().transform();
  platform::GameObject::Create("Later", &canvas);  // another service window opens above
  EXPECT_EQ(ServiceMessage::Show("second"), window);
  // Being the last child puts the window above its siblings, so showing it again has to move it
  // past "Later".
  EXPECT_EQ(&canvas.GetChild(canvas.childCount() - 1), &window->transform());
  EXPECT_EQ(window->message->text(), "second");
  ServiceMessage::Hide();
  EXPECT_FALSE(ServiceMessage::IsShown());
  // IsShown changes at once; the frame would let a pending destruction happen, and the same object
  // must still be there, merely inactive.
  w.Step();
  ASSERT_EQ(ServiceMessage::Instance(), window);
  EXPECT_FALSE(window->gameObject().activeSelf());
}

TEST_F(ServiceMessageTest, TimedHidesAndShowCancelsAPendingOne) {
  ServiceMessage::Show("for a second", 1);
  w.StepSeconds(0.5f);
  EXPECT_TRUE(ServiceMessage::IsShown());
  ServiceMessage::Show("again");  // cancels the timed hide
  // This reaches 1.5 s after the first call, well past its one-second limit, so a hide that was
  // not cancelled would show.
  w.StepSeconds(1);
  EXPECT_TRUE(ServiceMessage::IsShown());
  ServiceMessage::Hide(0.5f);
  w.StepSeconds(0.3f);
  EXPECT_TRUE(ServiceMessage::IsShown());
  // 0.3 s is short of the half second and 0.6 s is past it.
  w.StepSeconds(0.3f);
  EXPECT_FALSE(ServiceMessage::IsShown());
}

TEST_F(ServiceMessageTest, WithoutTheTemplateAnEmptySubstituteAnswersAndWarnsOnce) {
  // Drops the template that the fixture has registered.
  platform::Resources::Reset();
  ServiceMessage* bare = ServiceMessage::Show("hello", 1);
  EXPECT_TRUE(bare->is_empty_template);
  EXPECT_EQ(&bare->gameObject(), &Kelto::ServiceContainer::container());
  EXPECT_EQ(bare->SetPosition(TextAnchor::LowerCenter)->SetAlligment(TextAnchor::UpperRight), bare);
  EXPECT_EQ(ServiceMessage::Show("again"), bare);
  ServiceMessage::Hide();
  // The substitute sits on the service container itself, so hiding it must not switch that object
  // off. The wait also runs past the one second given to the first Show.
  w.StepSeconds(1.5f);
  EXPECT_TRUE(Kelto::ServiceContainer::container().activeSelf());
  EXPECT_FALSE(ServiceMessage::IsShown());
  EXPECT_EQ(w.log().Count("no template found at path \"ServiceMessage\""), 1);
}

// The links return true when a real window is shown, and later calls change or hide that same
// window.
TEST_F(ServiceMessageTest, TheSceneLoadersDownloadMessageIsTheLowerCentreWindow) {
  auto& links = Kelto::SceneManagement::SceneLinks::Get();
  EXPECT_TRUE(links.ShowServiceMessage(" Loading"));
  ServiceMessage* window = ServiceMessage::Instance();
  const platform::RectTransform& rect =
      *window->gameObject().GetComponent<platform::RectTransform>();
  EXPECT_EQ(rect.pivot(), Vec2(0.5f, 0));
  EXPECT_EQ(window->message->alignment(), TextAnchor::UpperRight);
  links.SetServiceMessageText("1/2 Kb Loading");
  EXPECT_EQ(window->message->text(), "1/2 Kb Loading");
  links.HideServiceMessage();
  EXPECT_FALSE(ServiceMessage::IsShown());
}

// Uses its own world instead of the fixture, which would register the template.
TEST(ServiceMessageLinks, WithoutTheTemplateTheLoaderIsToldNoWindowIsShown) {
  FrameworkWorld w(Settled());
  EXPECT_FALSE(Kelto::SceneManagement::SceneLinks::Get().ShowServiceMessage("x"));
}

}  // namespace
