// The access code check and the extension registry: what the developer menu
// relies on below its windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/kelto_settings.h"
#include "devmenu/access_code.h"
#include "devmenu/hidden_menu_extensions.h"

namespace {

using Kelto::DevMenu::AccessCode;
using Kelto::DevMenu::HiddenMenuExtension;
using Kelto::DevMenu::HiddenMenuExtensions;

// One comparison of an entered code with the configured one. The name also becomes part of the
// generated test name, so googletest needs it to be unique and free of spaces and punctuation.
struct CodeCase {
  const char* name;
  std::string entered;
  std::string expected;
  bool matches;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.name;
}

class AccessCodeMatches : public ::testing::TestWithParam<CodeCase> {};

TEST_P(AccessCodeMatches, OnlyTheWholeCodeMatches) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(AccessCode::Matches(c.entered, c.expected), c.matches);
}

// The wrong entries differ in the first digit, in the last digit or in length, so a comparison
// that stops early or looks at a common prefix would fail here. Two empty strings are equal and
// still must not match: with no code configured, an empty entry does not open anything. The last
// case shows that the length is not fixed at four.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccessCodeMatches,
    ::testing::Values(
        CodeCase{"Same", "5827", "5827", true}, CodeCase{"FirstDigitWrong", "4827", "5827", false},
        CodeCase{"LastDigitWrong", "5828", "5827", false}, CodeCase{"Prefix", "582", "5827", false},
        CodeCase{"Longer", "58270", "5827", false}, CodeCase{"EmptyEntry", "", "5827", false},
        CodeCase{"NoCodeConfigured", "", "", false},
        CodeCase{"LongerConfiguredCode", "12345678", "12345678", true}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST(HiddenMenuCode, IsASettingWithTheShippedDefault) {
  EXPECT_EQ(Kelto::KeltoSettingsData{}.hidden_menu_pass_value, "5827");
  std::vector<std::string> errors;
  // A value in the JSON replaces the default of the settings structure, and a known key with a
  // text value must report no error.
  auto d = Kelto::KeltoSettingsData::FromJson(R"({"hidden_menu_pass_value": "1111"})", &errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(d.hidden_menu_pass_value, "1111");
}

// The registry is static, so it is emptied both before and after each test. Entries from elsewhere
// would upset the exact count below, and handlers added here refer to local variables that end
// with the test.
class HiddenMenuRegistry : public ::testing::Test {
 protected:
  HiddenMenuRegistry() { HiddenMenuExtensions::Clear(); }
  ~HiddenMenuRegistry() override { HiddenMenuExtensions::Clear(); }
};

TEST_F(HiddenMenuRegistry, AddingATargetAgainReplacesIt) {
  int first = 0, second = 0;
  // The target text is the key of an entry. The second Add with the same key takes over both the
  // call and the priority, so only the second counter moves.
  HiddenMenuExtensions::Add<HiddenMenuExtension::OnClosed>("A.B", [&] { ++first; });
  HiddenMenuExtensions::Add<HiddenMenuExtension::OnClosed>(
      "A.B", [&] { ++second; }, 3);
  const auto all = HiddenMenuExtensions::Collect();
  // Stops the test here if the count is wrong, since the lines below read the first entry.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].priority, 3);
  // The call is stored as a variant, and std::get throws if an OnClosed entry holds another kind
  // of call than PlainCall.
  std::get<HiddenMenuExtensions::PlainCall>(all[0].call)();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(HiddenMenuRegistry, TheFrameworkListNamesEveryModulesExtension) {
  Kelto::DevMenu::RegisterHiddenMenuExtensions();
  Kelto::DevMenu::RegisterHiddenMenuExtensions();  // start-up twice adds once
  // The targets are compared as exact text, so renaming one where it is registered means changing
  // it here as well, with its spelling kept as it stands.
  const std::vector<std::pair<HiddenMenuExtension, std::string>> expected = {
      {HiddenMenuExtension::Utility, "Kelto::KeltoSettings.AddUnlockProgressToHiddenMenu"},
      {HiddenMenuExtension::Utility, "Kelto::KeltoDebugExtensions.AddDebugToggleToHiddenMenu"},
      {HiddenMenuExtension::Utility, "Kelto::Audio::AudioControllerBase.AddMuteMusicToHiddenMenu"},
      {HiddenMenuExtension::Utility, "Kelto::KeltoAds.AddTestInterstitialToHiddenMenu"},
      {HiddenMenuExtension::BuildInfo, "Kelto::KeltoAds.AddAdsInfoToHiddenMenu"},
      {HiddenMenuExtension::GUIBlock, "Kelto::KeltoAds.AddBannerBlockToHiddenMenu"},
      {HiddenMenuExtension::OnClosed, "Kelto::KeltoAds.OnHiddenMenuClosed"},
      {HiddenMenuExtension::BuildInfo,
       "Kelto::NativeNotifications.AddActiveNotificationInfoToHiddenMenu"},
      {HiddenMenuExtension::BuildInfo, "Kelto::RataMeBaseOffer.AddRateMeInfoToHiddenMenu"},
      {HiddenMenuExtension::Utility, "Kelto::NativeNotifications.AddTestButtonToHiddenMenu"},
  };
  // Modules that come later add theirs; these stay, once each, of their kind.
  const auto all = HiddenMenuExtensions::Collect();
  // Counting the entries that match in both target and kind ignores their order. A count of 0
  // reveals a missing entry or one of the wrong kind, and 2 reveals that the repeated registration
  // added it again.
  for (const auto& [kind, target] : expected) {
    const auto n = std::count_if(all.begin(), all.end(), [&](const auto& e) {
      return e.target == target && e.kind == kind;
    });
    EXPECT_EQ(n, 1) << target;
  }
  EXPECT_TRUE(HiddenMenuExtensions::rateApp());
}

}  // namespace
