/*
 * Checks the warning window through its whole life: building it from a template, its place among
 * the service windows, its buttons, toggle, picture and progress, and its closing. Show makes a
 * window current; HideMessage gives that up at once but leaves the object alive for half a second,
 * so the tests read it straight after closing and use a Ref to see it go. Time is stepped by hand,
 * often with the time scale at 0, to prove that windows work in a paused game. Later tests cover
 * the ready-made windows, their languages, full-screen advertisements and the network wait.
 */
#include "ui/warning_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/coroutine_handler.h"
#include "core/network_reachability_handler.h"
#include "core/service_container.h"
#include "core/wait_allow_internet.h"
#include "localization/localization_manager.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ads_link.h"
#include "scenes/scene_links.h"
#include "tests/framework/common/framework_world.h"
#include "ui/endless_rotation.h"
#include "ui/ordered_views_manager.h"

namespace {

using Kelto::WarningPanel;
using platform::GameObject;
using platform::Ref;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;
using testing_support::Settled;

// The animator's states say which trigger came last.
std::shared_ptr<const platform::AnimatorController> RecordingController() {
  // No trigger leads to Idle, so reading Shown or Hidden proves that the matching trigger has
  // fired.
  auto c = std::make_shared<platform::AnimatorController>("Recording");
  c->AddTrigger("Show");
  c->AddTrigger("Hide");
  c->AddState("Idle", 1, true);
  c->AddState("Shown", 1, true);
  c->AddState("Hidden", 1, true);
  c->AddTransition("", "Shown").Trigger("Show");
  c->AddTransition("", "Hidden").Trigger("Hide");
  return c;
}

// A window with every field, all parts hidden as a template would have them.
void BuildTestWindow(GameObject& root) {
  platform::RectTransform& rect = platform::RectTransform::Of(root);
  // The root is stretched over the whole canvas, so a tap beside the body lands on the background.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta({0, 0});
  root.AddComponent<platform::Image>();  // the background takes the taps
  auto& w = root.AddComponent<Kelto::Linker::WarningPanel>();
  auto part = [&](const char* name, platform::Transform& parent) -> GameObject& {
    GameObject& o = GameObject::Create(name, &parent);
    platform::RectTransform::Of(o).sizeDelta({200, 100});
    // Parts start inactive so that the tests can see a setter switch its part on.
    o.SetActive(false);
    return o;
  };
  GameObject& body = part("Panel", root.transform());
  body.SetActive(true);
  // The body has an image of its own to take taps, which keeps them from counting as taps on the
  // background.
  body.AddComponent<platform::Image>();
  w.panel = platform::RectTransform::Of(body);
  w.tigle_text = part("Title", body.transform()).AddComponent<platform::Text>();
  w.warning_text = part("Message", body.transform()).AddComponent<platform::Text>();
  w.image = part("Image", body.transform()).AddComponent<platform::Image>();
  GameObject& progress = part("Progress", body.transform());
  w.process_indicator = progress.AddComponent<platform::Image>();
  w.process_indicator->type(platform::Image::Type::Filled);
  GameObject& toggle = part("Toggle", body.transform());
  w.toggle = toggle.AddComponent<platform::Toggle>();
  // The label is created directly and not through part, so it stays active and appears together
  // with its toggle.
  w.toggle_text = GameObject::Create("Label", &toggle.transform()).AddComponent<platform::Text>();
  w.accept_button = part("Accept", body.transform()).AddComponent<platform::Button>();
  w.cancel_button = part("Cancel", body.transform()).AddComponent<platform::Button>();
  w.animator = root.AddComponent<platform::Animator>(RecordingController());
  // The animator must run on unscaled time, or the hide animation would stand still while the time
  // scale is 0.
  w.animator->unscaledTime(true);
}

class WarningPanelTest : public ::testing::Test {
 protected:
  // The options are a parameter because the world is built from them before any constructor body
  // runs; a derived fixture could not change them afterwards.
  explicit WarningPanelTest(FrameworkWorldOptions options = Settled()) : w(std::move(options)) {
    platform::Resources::RegisterTemplate(WarningPanel::kTemplate, BuildTestWindow);
  }

  // Reads through the pointer, so it may be called on a closing window but not once the half
  // second is over.
  static std::string AnimatorState(WarningPanel* window) {
    return window->animator->GetCurrentAnimatorStateInfo().name;
  }
  static void ClickOn(GameObject& object) { platform::EventSystem::Get().Click(object); }
  static platform::Transform& Canvas() { return Kelto::ServiceContainer::canvas().transform(); }

  FrameworkWorld w;
};

// ---- opening ---------------------------------------------------------------

struct PlacementCase {
  const char* name;
  bool above_fade;
  bool ordered;
  bool first_child;
  bool registered;
};

// Being ordered matters only beneath the fade: of the four rows just the last one is registered
// with the views, although two ask for it.
TEST_F(WarningPanelTest, OpensAboveOrBeneathTheServiceWindowsAndRegistersOnlyBeneath) {
  const PlacementCase cases[] = {
      {"above the fade", true, false, false, false},
      {"above the fade, ordered", true, true, false, false},
      {"beneath the fade", false, false, true, false},
      {"beneath the fade, ordered", false, true, true, true},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    WarningPanel* window = WarningPanel::Show(c.above_fade, c.ordered);
    ASSERT_FALSE(window->is_empty_template);
    platform::Transform& t = window->transform();
    EXPECT_EQ(t.parent(), &Canvas());
    if (c.first_child) {
      EXPECT_EQ(&Canvas().GetChild(0), &t);
    } else {
      EXPECT_EQ(&Canvas().GetChild(Canvas().childCount() - 1), &t);
    }
    EXPECT_EQ(Kelto::OrderedViewsManager::Contains(window), c.registered);
    EXPECT_EQ(WarningPanel::Current(), window);
    // The animator needs a frame to act on its trigger.
    w.Step();
    EXPECT_EQ(AnimatorState(window), "Shown");
    // Taken while the window lives: closing destroys it.
    const platform::Ref<Kelto::IOrderedView> view(window);
    window->HideMessage();
    // One second covers the delayed destruction, so the next row starts without this window on the
    // canvas.
    w.StepSeconds(1);
    EXPECT_FALSE(Kelto::OrderedViewsManager::Contains(view));
  }
}

TEST_F(WarningPanelTest, TheWindowOpenedLastIsCurrentAndTheEarlierOneStays) {
  WarningPanel* first = WarningPanel::Show("first", true, false);
  // A Ref can be asked whether the window still exists; the raw pointer could not be used for that
  // after a destruction.
  const Ref<WarningPanel> earlier = first;
  WarningPanel* second = WarningPanel::Show("second", true, false);
  EXPECT_EQ(WarningPanel::Current(), second);
  WarningPanel::Hide();  // closes the current one only
  // Closing the current window does not hand the role back: the first one is still open, yet
  // nothing counts as shown.
  EXPECT_FALSE(WarningPanel::IsShown());
  // Waits past the hide delay, so that an earlier window closed by mistake would be gone by now.
  w.StepSeconds(1);
  ASSERT_TRUE(earlier);
  EXPECT_FALSE(earlier->disposed);
  EXPECT_EQ(earlier->warning_text->text(), "first");
}

// ---- closing ---------------------------------------------------------------

TEST_F(WarningPanelTest, ClosingHidesAtOnceAndDestroysHalfASecondOfRealTimeLater) {
  WarningPanel* window = WarningPanel::Show("bye", false, true);
  const Ref<WarningPanel> ref = window;
  w.Step();
  platform::Time::timeScale(0);  // a paused game still closes its windows
  window->HideMessage();
  // The window is given up before any frame passes, while its animation and destruction follow
  // later.
  EXPECT_TRUE(window->disposed);
  EXPECT_FALSE(WarningPanel::IsShown());
  w.Step();
  EXPECT_EQ(AnimatorState(window), "Hidden");
  window->HideMessage();  // a second call does nothing
  w.Step();
  EXPECT_EQ(AnimatorState(window), "Hidden");
  // Two frames and 0.3 s make about 0.33 s, short of the half second; the next 0.3 s brings it to
  // about 0.63 s.
  w.StepSeconds(0.3f);
  ASSERT_TRUE(ref);  // still playing its hide animation
  // A closing window stays registered with the views until it is destroyed, although it is no
  // longer current.
  EXPECT_TRUE(Kelto::OrderedViewsManager::Contains(window));
  w.StepSeconds(0.3f);
  EXPECT_FALSE(ref);
  platform::Time::timeScale(1);
}

// The row without delay has zero open frames: the window must be gone at the first check, one step
// after the call.
struct TimerCase {
  const char* name;
  float delay;
  int frames_open;  // whole frames it is still current after the call
};

TEST_F(WarningPanelTest, TimedClosingCountsUnscaledTime) {
  // 1/60 s per frame: 0.1 s is past after the sixth frame, closed on the seventh.
  const TimerCase cases[] = {{"no delay", 0, 0}, {"a tenth of a second", 0.1f, 6}};
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // At scale 0 a timer on scaled time would never run out, so the closing itself proves which
    // clock is used.
    platform::Time::timeScale(0);
    WarningPanel* window = WarningPanel::Show(true, false);
    window->HideMessage(c.delay);
    for (int i = 0; i < c.frames_open; ++i) {
      w.Step();
      ASSERT_EQ(WarningPanel::Current(), window) << "frame " << i;
    }
    // The step after the last open frame is the one that must close the window.
    w.Step();
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_TRUE(window->disposed);
    platform::Time::timeScale(1);
    // Gives the closed window time to be destroyed before the next row opens another.
    w.StepSeconds(1);
  }
}

// ---- buttons and taps ------------------------------------------------------

TEST_F(WarningPanelTest, CancelCloseActionIsAddedOnceAndAcceptMayKeepTheWindow) {
  WarningPanel* window = WarningPanel::Show(true, false);
  int cancels = 0;
  int accepts = 0;
  // The flag asks for a close action on top of the listener. Asking twice must not add a second
  // one.
  window->OnCancel([&] { ++cancels; }, true)->OnCancel([&] { ++cancels; }, true);
  window->OnAccept([&] { ++accepts; }, false);
  // Both buttons start hidden in the template; giving them a listener is what shows them.
  EXPECT_TRUE(window->cancel_button->gameObject().activeSelf());
  EXPECT_TRUE(window->accept_button->gameObject().activeSelf());
  EXPECT_EQ(window->cancel_button->onClick.Count(), 3u);  // two listeners, one close action

  // Accept was added without the close flag, so the window stays open and the cancel button can
  // still be tried.
  ClickOn(window->accept_button->gameObject());
  EXPECT_EQ(accepts, 1);
  EXPECT_TRUE(WarningPanel::IsShown());
  ClickOn(window->cancel_button->gameObject());
  // A single click runs both listeners before the window is closed.
  EXPECT_EQ(cancels, 2);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, OnlyATapOnTheBackgroundIsAFadeClick) {
  WarningPanel* window = WarningPanel::Show(true, false);
  std::vector<std::string> taps;
  // Adds a listener together with a close action.
  window->OnFadeClick([&] { taps.push_back("a"); }, true);
  // Replacing: the earlier close action goes, the earlier listener stays.
  window->OnFadeClick([&] { taps.push_back("b"); }, false);
  // The tap hits the body's own image, so neither listener may run and the window stays.
  ClickOn(window->panel->gameObject());
  EXPECT_TRUE(taps.empty());
  ClickOn(window->gameObject());
  EXPECT_EQ(taps, (std::vector<std::string>{"a", "b"}));
  // The second call passed false, which removed the close action of the first, so the window
  // survives the tap.
  EXPECT_TRUE(WarningPanel::IsShown());

  // No listener is passed here; the call merely puts the close action back.
  window->OnFadeClick({}, true);
  ClickOn(window->gameObject());
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, TheToggleIsSetWithItsOwnListenerOnly) {
  WarningPanel* window = WarningPanel::Show(true, false);
  std::vector<bool> first, second;
  window->SetToggle(
      "Wi-Fi", [&](bool v) { first.push_back(v); }, false);
  // Unlike the buttons, the toggle replaces its listener. Setting the initial value to true must
  // not notify anyone either: the list checked below holds just the later false.
  window->SetToggle(
      "Wi-Fi only", [&](bool v) { second.push_back(v); }, true);
  EXPECT_EQ(window->toggle_text->text(), "Wi-Fi only");
  window->toggle->isOn(false);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{false});
  // Starts as the opposite of the expected value, so a function that forgot to write it would be
  // caught.
  bool value = true;
  EXPECT_TRUE(window->TryGetToggleValue(value));
  EXPECT_FALSE(value);
  window->SetToggle("", {}, true);
  EXPECT_FALSE(window->toggle->gameObject().activeSelf());
}

TEST_F(WarningPanelTest, ThePictureActsAsTheAcceptButtonAndBlinksOnUnscaledTime) {
  WarningPanel* window = WarningPanel::Show(true, false);
  int accepts = 0;
  // The listener is added before the picture is set, and a tap on the picture must reach it as the
  // button would.
  window->OnAccept([&] { ++accepts; }, false);
  auto sprite = platform::Sprite::Make({});
  window->SetImage(sprite, true)->SetImage(sprite, true);  // again: still one accept per tap
  EXPECT_TRUE(window->image->gameObject().activeSelf());
  EXPECT_EQ(window->image->sprite(), sprite);
  ClickOn(window->image->gameObject());
  EXPECT_EQ(accepts, 1);

  // From here on scaled time stands still, so whatever blinking is seen runs on real time.
  platform::Time::timeScale(0);
  float low = 1;
  float high = 0;
  for (int i = 0; i < 150; ++i) {  // two and a half swings
    w.Step();
    const float a = window->image->color().a;
    low = std::min(low, a);
    high = std::max(high, a);
    // This is read after 31 frames, about 0.52 s, roughly half way from 1 down to 0.25.
    if (i == 30) {
      EXPECT_LT(a, 0.7f);  // fading out in the first second
    }
  }
  // The alpha swings between 0.25 and 1. Frames fall near the turning points rather than exactly
  // on them, hence the tolerance.
  EXPECT_NEAR(low, 0.25f, 0.02f);
  EXPECT_NEAR(high, 1.0f, 0.02f);
  platform::Time::timeScale(1);
}

// ---- progress --------------------------------------------------------------

TEST_F(WarningPanelTest, TheEndlessIndicatorSwingsAndMirrorsUntilAProgressStopsIt) {
  WarningPanel* window = WarningPanel::Show(true, false);
  window->SetEndlessProgress(true);
  platform::Image& indicator = *window->process_indicator;
  EXPECT_TRUE(window->endless_process_enabled);
  EXPECT_TRUE(indicator.gameObject().activeSelf());
  // Passing true also makes the indicator turn, through a rotation component added to its object.
  EXPECT_NE(indicator.gameObject().GetComponent<Kelto::EndlessRotation>(), nullptr);

  float low = 1, high = 0;
  bool mirrored = false;
  // 130 frames are a little over two seconds, enough to see the fill near both ends and the
  // mirrored phase.
  for (int i = 0; i < 130; ++i) {
    w.Step();
    low = std::min(low, indicator.fillAmount());
    high = std::max(high, indicator.fillAmount());
    const platform::Vec3 s = indicator.transform().localScale();
    // Mirroring is done with a negative x scale, so the sign is what tells it; y must stay 1
    // throughout.
    mirrored = mirrored || s.x < 0;
    EXPECT_EQ(s.y, 1);
  }
  EXPECT_LT(low, 0.05f);
  EXPECT_GT(high, 0.95f);
  EXPECT_TRUE(mirrored);

  window->SetProgress(0.3f);
  // Ten frames give a swing that was still running the chance to overwrite 0.3, and let the
  // removal of the rotation component take effect.
  w.Step(10);
  EXPECT_FALSE(window->endless_process_enabled);
  EXPECT_FLOAT_EQ(indicator.fillAmount(), 0.3f);
  EXPECT_EQ(indicator.gameObject().GetComponent<Kelto::EndlessRotation>(), nullptr);
  EXPECT_GT(indicator.transform().localScale().x, 0);  // a plain fill is never mirrored

  // False does not turn the indicator off: the swing starts all the same. HideProgressIndicator is
  // the call that stops it and hides the part.
  window->SetEndlessProgress(false);
  EXPECT_TRUE(window->endless_process_enabled);
  window->HideProgressIndicator();
  EXPECT_FALSE(window->endless_process_enabled);
  EXPECT_FALSE(indicator.gameObject().activeSelf());
}

TEST_F(WarningPanelTest, AWindowWithoutAnIndicatorRunsNoneAndLogsAProgress) {
  // Registering under the same name replaces the fixture's template with one that binds none of
  // the fields.
  platform::Resources::RegisterTemplate(WarningPanel::kTemplate, [](GameObject& root) {
    platform::RectTransform::Of(root);
    root.AddComponent<WarningPanel>();
  });
  WarningPanel* window = WarningPanel::Show(true, false);
  window->SetEndlessProgress(true);
  EXPECT_FALSE(window->endless_process_enabled);
  window->SetProgress(0.5f);
  // A progress with nothing to show it on is logged as an exception entry, not thrown, so the
  // caller carries on.
  EXPECT_EQ(w.log().Count(platform::LogLevel::Exception, "Warning Panel progress"), 1);
  // The texts and buttons it lacks are skipped.
  window->SetMessage("x")->SetTitle("y")->OnAccept([] {}, true)->OnCancel([] {}, true);
}

// ---- without the template --------------------------------------------------

TEST_F(WarningPanelTest, WithoutTheTemplateABareComponentAnswersAndClosesAtOnce) {
  // Removes the template registered by the fixture.
  platform::Resources::Reset();
  WarningPanel* bare = WarningPanel::Show("hello", false, true);
  EXPECT_TRUE(bare->is_empty_template);
  // The substitute has no object of its own: it is a component on the service container, which
  // must therefore outlive it.
  EXPECT_EQ(&bare->gameObject(), &Kelto::ServiceContainer::container());
  EXPECT_TRUE(w.log().Contains("no template found at path \"WarningPanel\""));
  int calls = 0;
  // Chaining all the setters proves that each still returns a usable pointer when there are no
  // parts behind it.
  bare->SetTitle("t")
      ->SetImage(nullptr, true)
      ->OnAccept([&] { ++calls; }, true)
      ->OnCancel([&] { ++calls; }, true)
      ->OnFadeClick([&] { ++calls; }, true)
      ->SetToggle("t", {}, true)
      ->SetEndlessProgress(true)
      ->SetProgress(0.5f);
  bool value = false;
  EXPECT_FALSE(bare->TryGetToggleValue(value));
  EXPECT_FALSE(bare->endless_process_enabled);
  // A template window without an indicator logs an exception on SetProgress; the substitute has to
  // stay silent.
  EXPECT_EQ(w.log().Count(platform::LogLevel::Exception), 0);

  // A full-screen advertisement must not hide the container with it.
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(true);
  EXPECT_TRUE(Kelto::ServiceContainer::container().activeSelf());
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(false);

  const Ref<WarningPanel> ref = bare;
  WarningPanel::Hide();
  // The substitute leaves the current role and the views at once, so a registered entry does not
  // linger as it does for a real window.
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_FALSE(Kelto::OrderedViewsManager::Contains(bare));
  // One frame is enough here, since there is no hide animation to wait for. Just the component
  // goes; the container stays.
  w.Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Kelto::ServiceContainer::exists());
  // Closing from code must not run the accept, cancel or background listeners.
  EXPECT_EQ(calls, 0);
}

// ---- ordered views ---------------------------------------------------------

TEST_F(WarningPanelTest, AWindowBeneathTheFadeGivesWayToAFullScreenAdvertisement) {
  WarningPanel* beneath = WarningPanel::Show("beneath", false, true);
  // The swing is started so that the end of the test can tell whether it resumes after the window
  // was switched off.
  beneath->SetEndlessProgress(false);
  // This window also asks to be ordered, but above the fade it is not registered, so the
  // advertisement leaves it alone.
  WarningPanel* above = WarningPanel::Show("above", true, true);
  w.Step();

  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(true);
  EXPECT_FALSE(beneath->gameObject().activeSelf());
  EXPECT_TRUE(above->gameObject().activeSelf());
  EXPECT_EQ(WarningPanel::Current(), above);
  // Leaves the lower window inactive for a few frames before it is shown again.
  w.Step(5);

  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(false);
  EXPECT_TRUE(beneath->gameObject().activeSelf());
  EXPECT_EQ(WarningPanel::Current(), beneath);  // shown again: current again
  // The fill is read at the moment of return and compared three frames later; a swing that died
  // with the deactivation would leave it unchanged.
  const float fill = beneath->process_indicator->fillAmount();
  w.Step(3);
  EXPECT_EQ(AnimatorState(beneath), "Shown");
  EXPECT_NE(beneath->process_indicator->fillAmount(), fill);  // the indicator runs again
}

TEST_F(WarningPanelTest, ADisposedWindowShownByTheViewsIsNotCurrentAgain) {
  WarningPanel* window = WarningPanel::Show(false, true);
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(true);
  // The order matters: the window is closed while hidden by the advertisement, and the views then
  // show it once more. Being disposed, it must not take the current role back.
  window->HideMessage();
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(false);
  EXPECT_FALSE(WarningPanel::IsShown());
  // Runs past the hide delay so that the destruction happens within the test.
  w.StepSeconds(1);
}

// ---- the canned windows ----------------------------------------------------

TEST_F(WarningPanelTest, TryLaterKeepsAShownWindowAsItIs) {
  WarningPanel* shown = WarningPanel::Show("busy", true, false);
  // With a window already shown the call returns that one and leaves its text alone, so a general
  // failure notice does not cover a more exact one.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false), shown);
  EXPECT_EQ(shown->warning_text->text(), "busy");
  shown->HideMessage();
  WarningPanel* fresh = WarningPanel::ShowWarningTryLater(true, false);
  // No frame has passed, so the closed window still exists and its address cannot have been
  // reused; different pointers mean different windows.
  EXPECT_NE(fresh, shown);
  EXPECT_EQ(fresh->warning_text->text(), "Oh, something broken. Please try again later.");
}

TEST_F(WarningPanelTest, NoConnectionShowsTheBlinkingNointernetPicture) {
  // The test registers its own sprite under the resource name, so the comparison shows that the
  // window loads the picture from there.
  auto sprite = platform::Sprite::Make({});
  platform::Resources::RegisterAsset<platform::Sprite>(WarningPanel::kNoInternetSprite, sprite);
  WarningPanel* window = WarningPanel::ShowNoConnection(true, false);
  EXPECT_EQ(window->image->sprite(), sprite);
  // Half a second into the first fade the alpha is well below 0.9, while a still picture would
  // stay at 1.
  w.StepSeconds(0.5f);
  EXPECT_LT(window->image->color().a, 0.9f);
}

TEST_F(WarningPanelTest, PleaseWaitRunsTheTurningIndicatorAndABackgroundTapCloses) {
  WarningPanel* window = WarningPanel::ShowPleaseWait(true, true);
  EXPECT_EQ(window->warning_text->text(), "Please wait");
  EXPECT_TRUE(window->endless_process_enabled);
  // The rotation component tells the turning kind of indicator from the plain swing.
  EXPECT_NE(window->process_indicator->gameObject().GetComponent<Kelto::EndlessRotation>(),
            nullptr);
  ClickOn(window->gameObject());
  EXPECT_FALSE(WarningPanel::IsShown());
}

// No world is needed because the text depends on the language argument alone. Japanese and None
// stand for languages without a translation, which fall back to English.
TEST(WarningPanelTexts, TheWaitingTextFollowsTheLanguage) {
  using Kelto::Language;
  const std::pair<Language, const char*> cases[] = {
      {Language::Arabic, "ارجوك انتظر"},
      {Language::Chinese, "请耐心等待"},
      {Language::French, "S'il vous plaît, attendez"},
      {Language::German, "Warten Sie mal"},
      {Language::Italian, "Attendere prego"},
      {Language::Polish, "Proszę czekać"},
      {Language::Portuguese, "Por favor aguarde"},
      {Language::Russian, "Пожалуйста, подождите"},
      {Language::Spanish, "Por favor espera"},
      {Language::English, "Please wait"},
      {Language::Japanese, "Please wait"},
      {Language::None, "Please wait"},
  };
  for (const auto& [language, text] : cases) {
    EXPECT_EQ(WarningPanel::PleaseWaitText(language), text) << Kelto::ToString(language);
  }
}

// The language comes from the locale, a world option, so it has to be handed to the base fixture
// before the world is built.
class RussianWarningPanelTest : public WarningPanelTest {
 protected:
  static FrameworkWorldOptions Russian() {
    FrameworkWorldOptions o = Settled();
    o.world.locale = "ru_RU.UTF-8";
    return o;
  }
  RussianWarningPanelTest() : WarningPanelTest(Russian()) {}
};

TEST_F(RussianWarningPanelTest, TheCannedWindowsSpeakTheCurrentLanguage) {
  // If the locale was not taken up, the text checks below would fail for a misleading reason, so
  // the test stops here.
  ASSERT_EQ(Kelto::Localization::LocalizationManager::GetLanguage(), Kelto::Language::Russian);
  EXPECT_EQ(WarningPanel::ShowPleaseWait(true, false)->warning_text->text(),
            "Пожалуйста, подождите");
  // Needed before the next call: ShowWarningTryLater would otherwise return the waiting window
  // with its text unchanged.
  WarningPanel::Hide();
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false)->warning_text->text(),
            "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.");
  WarningPanel::Hide();
  WarningPanel* update = WarningPanel::ShowUpdateApplication();
  EXPECT_EQ(update->tigle_text->text(), "Вышло важное обновление!");
  EXPECT_EQ(update->warning_text->text(), "Пожалуйста, обновите игру!");
}

// The flag covers two results: where the store is opened the window stays, and where it is not the
// window closes.
struct UpdateCase {
  const char* name;
  platform::Profile profile;
  bool opens_store;
};

// The profile is fixed when a world is built, so each row makes its own world and registers the
// template in it, instead of using the fixture.
TEST(WarningPanelUpdate, AcceptOpensTheStoreOnThePhoneAndClosesElsewhere) {
  const UpdateCase cases[] = {{"desktop", platform::Profile::Desktop, false},
                              {"phone", platform::Profile::Phone, true}};
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameworkWorldOptions o = Settled();
    o.world.profile = c.profile;
    FrameworkWorld w(o);
    platform::Resources::RegisterTemplate(WarningPanel::kTemplate, BuildTestWindow);
    WarningPanel* window = WarningPanel::ShowUpdateApplication();
    // Being the last child of the canvas means the window lies above the fade.
    EXPECT_EQ(window->transform().GetSiblingIndex(),
              Kelto::ServiceContainer::canvas().transform().childCount() - 1);
    EXPECT_EQ(window->tigle_text->text(), "Update is available!");
    EXPECT_EQ(window->warning_text->text(), "Please update!");
    // The count before the click is subtracted, so addresses opened earlier do not matter.
    const size_t opened = platform::Device::openedUrls().size();
    platform::EventSystem::Get().Click(window->accept_button->gameObject());
    EXPECT_EQ(platform::Device::openedUrls().size() - opened, c.opens_store ? 1u : 0u);
    EXPECT_EQ(WarningPanel::IsShown(), c.opens_store);
  }
}

// ---- the scene loader's links and the network wait -------------------------

TEST_F(WarningPanelTest, TheSceneLoadersNoConnectionCallOpensTheNoticeAboveTheFade) {
  Kelto::SceneManagement::SceneLinks::Get().ShowNoConnection();
  ASSERT_TRUE(WarningPanel::IsShown());
  WarningPanel* window = WarningPanel::Current();
  // The picture is hidden in the template, so its being active shows that this is the
  // no-connection notice and not a bare window.
  EXPECT_TRUE(window->image->gameObject().activeSelf());
  EXPECT_EQ(&Canvas().GetChild(Canvas().childCount() - 1), &window->transform());
}

TEST_F(WarningPanelTest, TheNetworkWaitShowsTheWaitingWindowUntilTheNetworkReturns) {
  // The network is cut before the coroutine starts; otherwise it would have nothing to wait for.
  w.SetReachability(platform::NetworkReachability::NotReachable);
  auto handle =
      Kelto::CoroutineHandler::Start(Kelto::NetworkReachabilityHandler::WaitAllowLoading());
  // Lets the coroutine open its window and the animator act on the show trigger.
  w.Step(2);
  ASSERT_TRUE(WarningPanel::IsShown());
  WarningPanel* window = WarningPanel::Current();
  const Ref<WarningPanel> ref = window;
  EXPECT_EQ(window->warning_text->text(), "Waiting for network connection");
  EXPECT_TRUE(window->endless_process_enabled);
  EXPECT_EQ(AnimatorState(window), "Shown");

  w.SetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  // A single frame must both end the coroutine and close the window. The pointer can still be read
  // because the destruction comes later.
  w.Step();
  EXPECT_FALSE(Kelto::CoroutineHandler::IsRunning(handle));
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(window->disposed);
  // 0.6 s is just past the half second of the hide delay, so the object must be gone.
  w.StepSeconds(0.6f);
  EXPECT_FALSE(ref);
}

}  // namespace
