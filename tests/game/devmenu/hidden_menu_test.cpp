// The developer menu on the real map, driven by taps as a tester drives it:
// the tap series and the code, the menu's extensions at their moments, the
// progress unlock and "Clear data", the test overlay, and that the access
// code never reaches the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/kelto_ads.h"
#include "audio/audio_controller_base.h"
#include "content/scenes/map.h"
#include "content/startup.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "devmenu/access_gate_window.h"
#include "devmenu/hidden_information.h"
#include "devmenu/hidden_menu_extensions.h"
#include "devmenu/hidden_window.h"
#include "devmenu/test_helper.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_controller.h"
#include "game/progress/map_point.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/game/minigames/framework/minigame_world.h"
#include "ui/canvas_constructor.h"

namespace {

using Game::GameProgress;
using Game::MapController;
using Game::Scenes;
using Kelto::DevMenu::AccessGateWindow;
using Kelto::DevMenu::HiddenInformation;
using Kelto::DevMenu::HiddenMenuExtension;
using Kelto::DevMenu::HiddenMenuExtensions;
using Kelto::DevMenu::HiddenWindow;
using Kelto::DevMenu::TestHelper;
using testing_support::MinigameWorld;

constexpr const char* kCode = "5827";
// Builders() registers Game1 to Game13 from this number, and the unlock test expects the map to
// have exactly as many points, so a level added to the map has to be counted here too.
constexpr int kLevels = 13;

std::map<std::string, platform::SceneBuilder> Builders() {
  std::map<std::string, platform::SceneBuilder> b{{"Map", content::BuildMap}};
  // The map's levels only need to exist: no test plays one.
  for (int i = 1; i <= kLevels; ++i) b["Game" + std::to_string(i)] = [](platform::Scene&) {};
  return b;
}

// The first object of that name in the active scene, depth first.
platform::GameObject* Find(platform::Transform& t, const std::string& name) {
  // An inactive object is passed over, and so is everything below it, because activeInHierarchy()
  // is false under an inactive parent. To the tests a hidden control is therefore the same as one
  // that does not exist.
  if (t.gameObject().name() == name && t.gameObject().activeInHierarchy()) return &t.gameObject();
  for (int i = 0; i < t.childCount(); ++i)
    if (platform::GameObject* found = Find(t.GetChild(i), name)) return found;
  return nullptr;
}

// Looks only below the roots of the active scene and gives null when there is no scene, so a null
// result can mean either "not there" or "no scene yet". The waiting loops rely on this and simply
// ask again.
template <class T>
T* FindComponent() {
  platform::Scene* scene = platform::SceneManager::Get().activeScene();
  if (!scene) return nullptr;
  for (platform::GameObject* root : scene->GetRootGameObjects())
    if (T* c = root->GetComponentInChildren<T>()) return c;
  return nullptr;
}

// Common ground of the menu tests: a world with the real map, and helpers that reach the menu the
// way a tester does. The usual path is EnterMap, TapHidden, EnterCode, and then CloseMenu back to
// the map; OpenMenu runs the first three and waits for the menu to be built.
class HiddenMenuTest : public ::testing::Test {
 protected:
  HiddenMenuTest() : w(Builders()) {
    // The game's own extensions are registered before a test adds its probes, so a probe of equal
    // priority runs after them. Clearing the log afterwards keeps startup messages out of the
    // counts.
    content::RegisterHiddenMenuExtensions();
    w.log().Clear();
  }
  ~HiddenMenuTest() override { w.Shutdown(); }

  std::string Active() {
    platform::Scene* s = w.scenes().activeScene();
    return s ? s->name() : std::string();
  }
  // The scene is searched first and the test overlay second, since the overlay outlives scene
  // changes and is reached through its own instance. An object in the scene wins over one of the
  // same name in the overlay. The "::" is needed because this method hides the free function.
  platform::GameObject* Find(const std::string& name) {
    platform::Scene* scene = w.scenes().activeScene();
    if (!scene) return nullptr;
    for (platform::GameObject* root : scene->GetRootGameObjects())
      if (platform::GameObject* o = ::Find(root->transform(), name)) return o;
    if (TestHelper* helper = TestHelper::Instance())
      return ::Find(helper->gameObject().transform(), name);
    return nullptr;
  }
  // The tap goes to a point on the screen, not to the object, so whatever lies on top at that
  // point receives it. The error log test depends on this. The object must have a RectTransform.
  void Tap(platform::GameObject& o) {
    w.TapScreen(o.GetComponent<platform::RectTransform>()->worldRect().center());
  }
  // Taps the object of that name; fails the test when there is none.
  void Tap(const std::string& name) {
    platform::GameObject* o = Find(name);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and may report further failures. The first one names the object that was missing.
    ASSERT_NE(o, nullptr) << name;
    Tap(*o);
  }

  void EnterMap() {
    ASSERT_TRUE(w.SwitchTo(Scenes::Map));
    ASSERT_TRUE(MapController::Instance);
  }
  // `taps` on the hidden target, `pause` seconds apart.
  void TapHidden(int taps, float pause = 0.1f) {
    for (int i = 0; i < taps; ++i) {
      // The pause falls only between taps, so 6 taps at 0.1 seconds span 0.5 seconds. The step
      // after the loop lets the last tap take effect before the caller looks at the active scene.
      if (i > 0) w.StepSeconds(pause);
      Tap("HiddenInformation");
    }
    w.Step();
  }
  void EnterCode(const std::string& code) {
    // Each character selects the button carrying it, so '5' taps "Button 5". An empty code taps
    // nothing but Enter, which is how the "Nothing" case submits an empty field.
    for (char c : code) Tap("Button " + std::string(1, c));
    Tap("Button Enter");
    w.Step();
  }
  // From the map to the built menu.
  HiddenWindow& OpenMenu() {
    EnterMap();
    // The tap after kTapsBeforeOpening is the one that opens the access window, hence the + 1.
    TapHidden(HiddenInformation::kTapsBeforeOpening + 1);
    EnterCode(kCode);
    HiddenWindow* menu = FindComponent<HiddenWindow>();
    EXPECT_NE(menu, nullptr);
    // The menu component can exist before its controls do. Waiting for built() means the caller
    // can look up controls by name straight away.
    EXPECT_TRUE(w.StepUntil([&] { return menu && menu->built(); }, 1));
    return *menu;
  }
  void CloseMenu() {
    Tap("Button Close");
    // Expects a menu that was opened from the map, as the menu returns to the scene it came from.
    // The extra step gives the new map a frame before the test touches it.
    ASSERT_TRUE(w.StepUntil([&] { return Active() == "Map"; }, 2));
    w.Step();
  }

  MinigameWorld w;
};

// --- Opening ---------------------------------------------------------------

struct OpeningCase {
  const char* name;
  int first_taps;
  float pause_after_first;  // seconds between the first tap and the others
  // Zero means there is no second series, and the pause is then skipped as well.
  int more_taps;
  bool opens;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.name;
}

class HiddenMenuOpening : public HiddenMenuTest,
                          public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(HiddenMenuOpening, TheSeriesOfTapsOpensTheAccessWindowOrNot) {
  const OpeningCase c = GetParam();
  EnterMap();
  // The map's autorun would leave the map during the slow series.
  MapController::Instance->KillAutoRun();
  TapHidden(c.first_taps);
  if (c.more_taps > 0) {
    // The window is measured from the first tap. With a pause of 7 seconds, five more taps 0.1
    // apart end about 7.4 seconds after it and complete the series. With 8.5 seconds the first tap
    // has expired, so five more are one short, while six make a full series of their own.
    w.StepSeconds(c.pause_after_first);
    TapHidden(c.more_taps);
  }
  EXPECT_EQ(Active(), c.opens ? "HiddenMenu" : "Map");
  EXPECT_EQ(FindComponent<AccessGateWindow>() != nullptr, c.opens);
  EXPECT_FALSE(HiddenInformation::isOpened());  // the menu waits for the code
}

// The names become parts of the test names, so GoogleTest needs them to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Taps, HiddenMenuOpening,
    ::testing::Values(OpeningCase{"FiveQuickTaps", 5, 0, 0, false},
                      OpeningCase{"SixQuickTaps", 6, 0, 0, true},
                      OpeningCase{"SixTapsWithinEightSeconds", 1, 7.0f, 5, true},
                      OpeningCase{"FirstTapTooLongAgo", 1, 8.5f, 5, false},
                      OpeningCase{"NewSeriesAfterThePause", 1, 8.5f, 6, true}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

struct CodeCase {
  const char* name;
  std::string code;
  // The digits are typed as usual, but Cancel is pressed in place of Enter.
  bool press_cancel;
  bool opens;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.name;
}

class HiddenMenuCode : public HiddenMenuTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(HiddenMenuCode, TheRightCodeOpensTheMenuAnythingElseReturnsQuietly) {
  const CodeCase c = GetParam();
  EnterMap();
  TapHidden(HiddenInformation::kTapsBeforeOpening + 1);
  ASSERT_EQ(Active(), "HiddenMenu");
  // Cleared once the access window is up, so the counts at the end cover only the typing of the
  // code and what follows from it.
  w.log().Clear();
  if (c.press_cancel) {
    for (char d : c.code) Tap("Button " + std::string(1, d));
    Tap("Button Cancel");
  } else {
    EnterCode(c.code);
  }
  // EnterCode steps just once. The half second leaves room for either outcome: building the menu,
  // or going back to the map.
  w.StepSeconds(0.5f);
  if (c.opens) {
    HiddenWindow* menu = FindComponent<HiddenWindow>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->built());
    EXPECT_TRUE(HiddenInformation::isOpened());
    // The menu replaces the access window within the same scene, so the scene name cannot tell the
    // two apart and the components are checked instead.
    EXPECT_EQ(FindComponent<AccessGateWindow>(), nullptr);
    EXPECT_EQ(menu->backToSceneName, "Map");
  } else {
    EXPECT_EQ(Active(), "Map");
    EXPECT_FALSE(HiddenInformation::isOpened());
    EXPECT_TRUE(MapController::Instance);
  }
  // Quietly either way: not a warning or an error.
  EXPECT_EQ(w.log().Count(platform::LogLevel::Warning), 0);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Exception), 0);
}

// The longer and the shorter code together demand an exact match: comparing only the first digits
// would let the longer one in. The cancel case shows that the right digits do nothing by
// themselves until Enter is pressed.
INSTANTIATE_TEST_SUITE_P(Codes, HiddenMenuCode,
                         ::testing::Values(CodeCase{"RightCode", kCode, false, true},
                                           CodeCase{"WrongLastDigit", "5826", false, false},
                                           CodeCase{"RightCodeAndMore", "58270", false, false},
                                           CodeCase{"Prefix", "582", false, false},
                                           CodeCase{"Nothing", "", false, false},
                                           CodeCase{"CancelAfterTheRightCode", kCode, true, false}),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HiddenMenuTest, CloseReturnsToTheMapItCameFrom) {
  OpenMenu();
  CloseMenu();
  EXPECT_TRUE(MapController::Instance);
  EXPECT_TRUE(HiddenInformation::isOpened());  // stays set for the run
  // And the map's target opens it again.
  TapHidden(HiddenInformation::kTapsBeforeOpening + 1);
  EXPECT_EQ(Active(), "HiddenMenu");
}

// --- Extensions ------------------------------------------------------------

TEST_F(HiddenMenuTest, EveryExtensionKindIsCalledAtItsMoment) {
  // The probes write here through references, so the vector has to outlive the menu. They are
  // added before OpenMenu(), because apart from the closing one they are called while the menu is
  // being built.
  std::vector<std::string> calls;
  HiddenMenuExtensions::Add<HiddenMenuExtension::BuildInfo>("Probe.Info", [&](std::string& text) {
    calls.push_back("BuildInfo");
    text += "Probe info line\n";
  });
  HiddenMenuExtensions::Add<HiddenMenuExtension::Utility>(
      "Probe.Utility", [&](platform::RectTransform& row) {
        calls.push_back("Utility");
        // The label gives the object its name: "Probe" is tapped below as "Button Probe".
        Kelto::CanvasConstructor::AddButton(row.transform(), "Probe",
                                            [&] { calls.push_back("tap"); });
      });
  HiddenMenuExtensions::Add<HiddenMenuExtension::GUILine>(
      "Probe.Line", [&](platform::RectTransform& lines) {
        calls.push_back("GUILine");
        HiddenWindow::AddLine(lines, "Probe line");
      });
  float block_given = 0;
  // A block receives the height used so far and returns the new total, not its own height. Given
  // 500, this one returns 600 and so claims 100 for itself.
  HiddenMenuExtensions::Add<HiddenMenuExtension::GUIBlock>(
      "Probe.Block", [&](platform::RectTransform&, float height) {
        calls.push_back("GUIBlock");
        block_given = height;
        return height + 100;
      });
  HiddenMenuExtensions::Add<HiddenMenuExtension::OnClosed>("Probe.Closed",
                                                           [&] { calls.push_back("OnClosed"); });
  HiddenInformation::onCreateGUI() +=
      platform::Delegate<void(platform::RectTransform&)>([&](platform::RectTransform& lines) {
        calls.push_back("onCreateGUI");
        HiddenWindow::AddLine(lines, "Subscriber line");
      });

  HiddenWindow& menu = OpenMenu();
  // An exact comparison: each probe has run once, in this order, with event subscribers ahead of
  // the line extensions, and the closing probe has not run yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"BuildInfo", "Utility", "onCreateGUI", "GUILine",
                                             "GUIBlock"}));
  platform::GameObject* info = Find("Information");
  ASSERT_NE(info, nullptr);
  const std::string text = info->GetComponent<platform::Text>()->text();
  // Pieces with a line break inside them also fix which line comes next, so the order of those
  // lines is checked along with their wording.
  for (const std::string& part :
       {platform::Device::identifier() + ": <b>" + platform::Device::version() + "</b>\n",
        std::string(" Prototype: <b>7.9.9</b>\nCore: "), std::string(" RAM: "),
        std::string("Ads: simulated, interstitial not armed\n"), std::string("Probe info line")})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_NE(text.back(), '\n');  // the last line break goes
  // The last line has no break, so there is one more line than breaks: 3 breaks make 4 lines. This
  // count is right only because the trailing break was removed.
  EXPECT_FLOAT_EQ(info->GetComponent<platform::RectTransform>()->sizeDelta().y,
                  HiddenWindow::kInfoLineHeight *
                      static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1));
  EXPECT_NE(Find("Probe line"), nullptr);
  EXPECT_NE(Find("Subscriber line"), nullptr);
  // Information, the control lines, the blocks; the probe's comes last.
  platform::GameObject* controls = Find("Controls");
  ASSERT_NE(controls, nullptr);
  auto* lines = controls->GetComponent<platform::RectTransform>();
  // Positions go negative downwards from the top, hence the minus: lines placed at -300 with a
  // height of 120 end 420 below the top.
  const float below_lines = -lines->anchoredPosition().y + lines->sizeDelta().y;
  // The first row, the utilities' row, the subscriber's line and the probe's line.
  EXPECT_FLOAT_EQ(lines->sizeDelta().y, 4 * HiddenWindow::singleControllLineHeight);
  // At least, not exactly, because the framework's own blocks may take up height between the
  // control lines and the probe. The probe is the last block, so the total it returns becomes the
  // height of the whole content.
  EXPECT_GE(block_given, below_lines);
  EXPECT_FLOAT_EQ(menu.contentHeight(), block_given + 100);

  Tap("Button Probe");
  EXPECT_EQ(calls.back(), "tap");
  CloseMenu();
  EXPECT_EQ(calls.back(), "OnClosed");
}

TEST_F(HiddenMenuTest, AFailingExtensionIsLoggedAndTheMenuGoesOn) {
  const auto fail = [] { throw std::runtime_error("probe broke"); };
  // Writes to the text before it throws, to check that a failing extension leaves nothing behind:
  // "half written" must not show up in the information.
  HiddenMenuExtensions::Add<HiddenMenuExtension::BuildInfo>("Probe.BadInfo", [&](std::string& t) {
    t += "half written";
    fail();
  });
  HiddenMenuExtensions::Add<HiddenMenuExtension::Utility>(
      "Probe.BadUtility", [&](platform::RectTransform&) { fail(); });
  HiddenMenuExtensions::Add<HiddenMenuExtension::GUIBlock>(
      "Probe.BadBlock", [&](platform::RectTransform&, float) -> float {
        fail();
        return 0;
      });
  HiddenMenuExtensions::Add<HiddenMenuExtension::OnClosed>("Probe.BadClosed", fail);

  OpenMenu();
  for (const char* what : {"BuildInfo extension failed. Target: Probe.BadInfo",
                           "Utility extension failed. Target: Probe.BadUtility",
                           "GUIBlock extension failed. Target: Probe.BadBlock"}) {
    // Exactly one entry per failure, naming both the kind of extension and its target, so that a
    // broken one can be found from the log alone.
    EXPECT_EQ(
        w.log().Count(platform::LogLevel::Exception, std::string("Hidden menu attach ") + what), 1)
        << what;
  }
  EXPECT_TRUE(w.log().Contains("std::runtime_error - probe broke"));
  // The framework's own extensions are all there after the failures.
  for (const char* control : {"Toggle Unlock progress", "Toggle Debug log", "Toggle Enable Music",
                              "Toggle Test interstitial", "Ads banner"})
    EXPECT_NE(Find(control), nullptr) << control;
  EXPECT_EQ(Find("Information")->GetComponent<platform::Text>()->text().find("half written"),
            std::string::npos);
  // CloseMenu() itself asserts the return to the map, so this also checks that a failing OnClosed
  // extension cannot keep the menu open.
  CloseMenu();
  EXPECT_EQ(w.log().Count(platform::LogLevel::Exception,
                          "Hidden menu attach OnClosed extension failed. Target: Probe.BadClosed"),
            1);
}

TEST_F(HiddenMenuTest, TheStoreServicesContributeTheTestPushAndTheirInformation) {
  OpenMenu();
  // No probe is added in this test, so the button and the line come from the setup alone. Only the
  // start of the line is matched; what follows it may vary.
  EXPECT_NE(Find("Button Test Push"), nullptr);
  const std::string info = Find("Information")->GetComponent<platform::Text>()->text();
  EXPECT_NE(info.find("Rate Me "), std::string::npos) << info;
}

TEST_F(HiddenMenuTest, HigherPriorityExtensionsComeFirst) {
  std::vector<std::string> order;
  // Added in an order that differs from the expected one, so sorting has to happen. "First" and
  // "Second" share priority 0 and must keep the order in which they were added.
  for (auto [name, priority] : std::vector<std::pair<std::string, int>>{
           {"Low", -1}, {"First", 0}, {"High", 5}, {"Second", 0}})
    HiddenMenuExtensions::Add<HiddenMenuExtension::BuildInfo>(
        "Probe." + name, [&order, name](std::string&) { order.push_back(name); }, priority);
  OpenMenu();
  EXPECT_EQ(order, (std::vector<std::string>{"High", "First", "Second", "Low"}));
}

TEST_F(HiddenMenuTest, TheMusicSwitchMutesTheMusicGroupForTheRunOnly) {
  OpenMenu();
  auto& music = Kelto::Audio::AudioControllerBase::GetGroup(Kelto::AudioGroupSettings::MUSIC);
  // The switch flips the state, so the checks below mean something only if the music starts
  // unmuted.
  ASSERT_FALSE(music.IsMuted());
  Tap("Toggle Enable Music");
  EXPECT_TRUE(music.IsMuted());
  // The muted state must stay out of the prefs, or the music would still be off at the next start.
  EXPECT_FALSE(platform::Prefs::HasKey("keltogroupmutedMusic"));
  Tap("Toggle Enable Music");
  EXPECT_FALSE(music.IsMuted());
}

TEST_F(HiddenMenuTest, TheDebugSwitchSetsTheDevelopmentBuildFlag) {
  Kelto::KeltoDebugExtensions::developmentBuild(false);
  OpenMenu();
  Tap("Toggle Debug log");
  EXPECT_TRUE(Kelto::KeltoDebugExtensions::developmentBuild());
  Tap("Toggle Debug log");
  EXPECT_FALSE(Kelto::KeltoDebugExtensions::developmentBuild());
}

TEST_F(HiddenMenuTest, TheBannerTriedInTheMenuIsGivenBackOnClose) {
  // Gives the banner a known state before the menu opens. Closing must bring back both the
  // position and the visibility, and the visibility must hold a value: an empty optional does not
  // equal one holding false.
  Kelto::KeltoAds::ShowBanner(false);
  OpenMenu();
  Tap("Button Banner top");
  Tap("Button Show banner");
  EXPECT_EQ(Kelto::KeltoAds::bannerPosition(), Kelto::KeltoAds::BannerPosition::Top);
  EXPECT_EQ(Kelto::KeltoAds::bannerVisible(), std::optional<bool>(true));
  EXPECT_EQ(Find("Banner state")->GetComponent<platform::Text>()->text(), "Banner: top, shown");
  CloseMenu();
  EXPECT_EQ(Kelto::KeltoAds::bannerPosition(), Kelto::KeltoAds::BannerPosition::Bottom);
  EXPECT_EQ(Kelto::KeltoAds::bannerVisible(), std::optional<bool>(false));
}

TEST_F(HiddenMenuTest, TheMenuKeepsClearOfTheSafeAreasInsets) {
  // A notch of 100 pixels on the left and a bar of 54 at the top.
  w.SetSafeArea(platform::Rect(100, 0, 1820, 1026));
  // Opened after the insets are set, so the layout is built with them. On a screen of 1920 by 1080
  // the safe area starts at x = 100 and ends at y = 1026, with y growing upwards. The scroll area
  // therefore begins at 100 yet still reaches the right edge at 1920.
  HiddenWindow& menu = OpenMenu();
  const platform::Rect scroll =
      Find("Scroll")->GetComponent<platform::RectTransform>()->worldRect();
  EXPECT_NEAR(scroll.x, 100, 0.5f);
  EXPECT_NEAR(scroll.x + scroll.width, 1920, 0.5f);
  const platform::Rect info =
      Find("Information")->GetComponent<platform::RectTransform>()->worldRect();
  EXPECT_LE(info.y + info.height, 1026 + 0.5f);
  EXPECT_GT(menu.safeAreaTopOffset, 0);
}

// --- Unlock progress and clear data ----------------------------------------

TEST_F(HiddenMenuTest, UnlockProgressOpensEveryMapPointAndSurvivesARestart) {
  OpenMenu();
  Tap("Toggle Unlock progress");
  EXPECT_TRUE(Kelto::KeltoSettings::isUnlockedProgress);
  CloseMenu();
  for (Scenes s : GameProgress::GameScenes()) EXPECT_TRUE(GameProgress::IsCompleted(s));
  const auto& points = MapController::Instance->GetMapPoints();
  ASSERT_EQ(points.size(), static_cast<size_t>(kLevels));
  for (const auto& p : points) EXPECT_TRUE(p->_button->interactable());

  // A restart: the switch is gone with the run, the record is in the file.
  w.Step();
  // IsCompleted() could otherwise be true because of the switch alone, and the test would not show
  // that the progress was recorded. Closing and reopening the prefs then makes the answer come
  // from the file.
  Kelto::KeltoSettings::isUnlockedProgress = false;
  platform::Prefs::Close();
  ASSERT_TRUE(platform::Prefs::Open(w.prefsPath()));
  for (Scenes s : GameProgress::GameScenes()) EXPECT_TRUE(GameProgress::IsCompleted(s));
}

TEST_F(HiddenMenuTest, ClearDataLeavesAFreshGameThatStillStarts) {
  GameProgress::SetCompleted(Scenes::Game1);
  GameProgress::SetCompleted(Scenes::Game2);
  platform::Prefs::SetInt("CurrentLanguage", 30);
  platform::Prefs::SetInt("vibroEnabled", 0);
  Kelto::Audio::AudioControllerBase::GetGroup(Kelto::AudioGroupSettings::MUSIC).Mute(true, true);
  // Puts the values into the file, so that reopening it below shows they were removed, not that
  // they were never written.
  platform::Prefs::Save();
  Kelto::KeltoSettings::isUnlockedProgress = true;

  OpenMenu();
  Tap("Button Clear data");
  // Clearing leads to the main menu and not back to the map, so CloseMenu() would not fit here.
  ASSERT_TRUE(w.StepUntil([&] { return Active() == "MainMenu"; }, 2));
  for (const char* key :
       {"Game1", "Game2", "CurrentLanguage", "vibroEnabled", "keltogroupmutedMusic"})
    EXPECT_FALSE(platform::Prefs::HasKey(key)) << key;
  EXPECT_FALSE(Kelto::KeltoSettings::isUnlockedProgress);
  EXPECT_FALSE(
      Kelto::Audio::AudioControllerBase::GetGroup(Kelto::AudioGroupSettings::MUSIC).IsMuted());
  // Cleared in the file too, through the store.
  platform::Prefs::Close();
  ASSERT_TRUE(platform::Prefs::Open(w.prefsPath()));
  EXPECT_FALSE(platform::Prefs::HasKey("Game1"));

  // The game goes on from the start: the map shows only the first level open.
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  w.StepSeconds(0.5f);
  const auto& points = MapController::Instance->GetMapPoints();
  EXPECT_TRUE(points[0]->_button->interactable());
  EXPECT_FALSE(points[1]->_button->interactable());
}

// --- The test overlay ------------------------------------------------------

TEST_F(HiddenMenuTest, TheOverlaySliderChangesGameTimeAndClosingTheMenuRestoresIt) {
  OpenMenu();
  Tap("Toggle Test Helper");
  ASSERT_NE(TestHelper::Instance(), nullptr);
  platform::Slider* slider = TestHelper::Instance()->slider();
  ASSERT_NE(slider, nullptr);
  // The slider's right end: the fastest scale.
  const platform::Rect r =
      slider->gameObject().GetComponent<platform::RectTransform>()->worldRect();
  // One pixel inside the edge, so that the tap still lands on the slider. The scale must come out
  // as the exact maximum even so.
  w.TapScreen({r.x + r.width - 1, r.y + r.height / 2});
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), TestHelper::kMaxTimeScale);
  const float before = platform::Time::time();
  w.StepSeconds(1);
  // StepSeconds counts real seconds while Time::time() runs at the scale, so at x3 one second of
  // steps moves game time by about 3 seconds.
  EXPECT_NEAR(platform::Time::time() - before, TestHelper::kMaxTimeScale, 0.1f);
  EXPECT_NE(Find("Scale label")->GetComponentInChildren<platform::Text>()->text().find("Scale x3"),
            std::string::npos);

  CloseMenu();
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
  // The overlay stays with the game; a scale set there lasts until it is removed.
  ASSERT_NE(TestHelper::Instance(), nullptr);
  const platform::Rect again = TestHelper::Instance()
                                   ->slider()
                                   ->gameObject()
                                   .GetComponent<platform::RectTransform>()
                                   ->worldRect();
  // The left end stops game time altogether. The tap series, the access code and the building of
  // the menu below must then work without it, or a tester could not get back in to remove the
  // overlay.
  w.TapScreen({again.x + 1, again.y + again.height / 2});
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0);
  TapHidden(HiddenInformation::kTapsBeforeOpening + 1);
  // The access window asks for the code again although isOpened() is still set from the first
  // visit. OpenMenu() is not used, because it would switch to the map anew.
  EnterCode(kCode);
  ASSERT_TRUE(w.StepUntil(
      [] {
        return TestHelper::Instance() && FindComponent<HiddenWindow>() &&
               FindComponent<HiddenWindow>()->built();
      },
      1));
  Tap("Toggle Test Helper");
  w.Step();
  EXPECT_EQ(TestHelper::Instance(), nullptr);
}

TEST_F(HiddenMenuTest, TheOverlayShowsTheErrorsNewestFirstAndCopiesThem) {
  OpenMenu();
  // Logged before the overlay exists, so it must not appear in the overlay's count or list.
  platform::Log::Error("before the overlay");
  Tap("Toggle Test Helper");
  TestHelper* helper = TestHelper::Instance();
  ASSERT_NE(helper, nullptr);
  EXPECT_FALSE(helper->errorsButton()->gameObject().activeSelf());

  platform::Log::Warning("a warning is not an error");
  // Only the first three lines that are not blank are kept below the message: the empty line is
  // skipped and "at four" is dropped. Each keeps its own two spaces of indent after the " > "
  // mark.
  platform::Log::Error("first failure\n  at one\n\n  at two\n  at three\n  at four");
  platform::Log::Error("second failure");
  w.Step();
  EXPECT_EQ(helper->errorsCount, 2);
  ASSERT_TRUE(helper->errorsButton()->gameObject().activeSelf());
  EXPECT_EQ(helper->errorsButton()->gameObject().GetComponentInChildren<platform::Text>()->text(),
            "ERRORS: 2");
  EXPECT_EQ(helper->errorsList(),
            "-- second failure\n\n"
            "-- first failure\n >   at one\n >   at two\n >   at three\n\n");

  Tap(helper->errorsButton()->gameObject());
  EXPECT_TRUE(helper->openErrorsLog);
  // Over everything: a tap on the menu's "Close" only closes the log.
  Tap("Button Close");
  EXPECT_FALSE(helper->openErrorsLog);
  EXPECT_EQ(Active(), "HiddenMenu");

  // Tapped with the log closed: copying does not need the list to be on screen.
  Tap(helper->copyButton()->gameObject());
  EXPECT_EQ(platform::Device::clipboardText(), helper->errorsList());

  // Bounded: the newest entries stay, the count goes on.
  for (size_t i = 0; i < TestHelper::kMaxErrors + 5; ++i)
    platform::Log::Error("flood " + std::to_string(i));
  w.Step();
  // Two earlier errors plus kMaxErrors + 5 new ones give kMaxErrors + 7. Numbering starts at 0, so
  // the newest is kMaxErrors + 4: with a limit of 20 that is 27 counted and "flood 24" on top.
  EXPECT_EQ(helper->errorsCount, static_cast<int>(TestHelper::kMaxErrors + 7));
  const std::string list = helper->errorsList();
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // list begins with the newest entry.
  EXPECT_EQ(list.rfind("-- flood " + std::to_string(TestHelper::kMaxErrors + 4), 0), 0u);
  EXPECT_EQ(list.find("second failure"), std::string::npos);
}

TEST_F(HiddenMenuTest, TheOverlaysMainButtonHidesAndShowsIt) {
  OpenMenu();
  Tap("Toggle Test Helper");
  TestHelper* helper = TestHelper::Instance();
  ASSERT_NE(helper, nullptr);
  // Reads the text anew at each call, as the same button shows "Hide" while the overlay is open
  // and the frame rate while it is closed.
  auto label = [&] {
    return helper->mainButton()->gameObject().GetComponentInChildren<platform::Text>()->text();
  };
  EXPECT_TRUE(helper->open);
  EXPECT_EQ(label(), "Hide");
  Tap(helper->mainButton()->gameObject());
  EXPECT_FALSE(helper->open);
  EXPECT_EQ(label(), std::to_string(helper->lastFPS));
  EXPECT_FALSE(helper->slider()->gameObject().activeInHierarchy());
  // A drag moves it and is not a press.
  const platform::Vec2 from = helper->mainButton()
                                  ->gameObject()
                                  .GetComponent<platform::RectTransform>()
                                  ->worldRect()
                                  .center();
  // The button must follow the pointer by the same distance, and letting go must not count as a
  // press, so the overlay is still closed afterwards. The tap that follows works out the button's
  // place again and so finds it where it was dropped.
  w.DragScreen(from, from + platform::Vec2{200, 100});
  const platform::Vec2 to = helper->mainButton()
                                ->gameObject()
                                .GetComponent<platform::RectTransform>()
                                ->worldRect()
                                .center();
  EXPECT_NEAR(to.x - from.x, 200, 1);
  EXPECT_NEAR(to.y - from.y, 100, 1);
  EXPECT_FALSE(helper->open);
  Tap(helper->mainButton()->gameObject());
  EXPECT_TRUE(helper->open);
}

TEST_F(HiddenMenuTest, TheTestInterstitialIsArmedAndTheOverlayCountsShowings) {
  OpenMenu();
  Tap("Toggle Test Helper");
  ASSERT_NE(TestHelper::Instance(), nullptr);
  Tap("Toggle Test interstitial");
  EXPECT_TRUE(Kelto::KeltoAds::interstitialArmed());
  Tap("Toggle Test interstitial");
  EXPECT_FALSE(Kelto::KeltoAds::interstitialArmed());
  // The advertising layer reports two showings.
  for (int i = 0; i < 2; ++i) {
    Kelto::KeltoAds::ReportFullscreenVisible(true);
    // The world steps after each report so that the overlay can see the advertisement appear and
    // disappear. Two full rounds must count as two showings, not as four changes.
    w.Step(2);
    Kelto::KeltoAds::ReportFullscreenVisible(false);
    w.Step(2);
  }
  EXPECT_EQ(TestHelper::Instance()->interShownCount, 2);
}

// --- The code stays secret -------------------------------------------------

TEST_F(HiddenMenuTest, TheAccessCodeNeverReachesTheLog) {
  // Turns on the debug channels with values 0 to 7, so that the log holds as much as possible when
  // it is searched for the code.
  for (int c = 0; c < 8; ++c)
    Kelto::KeltoDebugExtensions::SetEnabled(static_cast<Kelto::KeltoDebug>(c), true);
  EnterMap();
  TapHidden(HiddenInformation::kTapsBeforeOpening + 1);
  EnterCode("1234");  // wrong: back to the map
  TapHidden(HiddenInformation::kTapsBeforeOpening + 1);
  // Nor on the screen: the field shows a mask of its length.
  for (char c : std::string(kCode)) Tap("Button " + std::string(1, c));
  AccessGateWindow* gate = FindComponent<AccessGateWindow>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->input()->textComponent()->text(), "****");
  Tap("Button Enter");
  ASSERT_TRUE(w.StepUntil(
      [] { return FindComponent<HiddenWindow>() && FindComponent<HiddenWindow>()->built(); }, 1));
  Tap("Toggle Test Helper");
  Tap("Toggle Debug log");
  CloseMenu();
  // With an empty log the loop below would pass without having checked anything.
  ASSERT_FALSE(w.log().lines().empty());
  for (const platform::LogLine& line : w.log().lines())
    EXPECT_EQ(line.text.find(kCode), std::string::npos) << line.text;
}

}  // namespace
