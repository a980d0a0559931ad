/*
 * Checks how the starting language is chosen and how the offered languages are listed, stepped
 * through and set. A table of start-ups gives locale, offer, stored number and device profile, and
 * each case starts a world and reads the language loaded. A stored choice that is on offer comes
 * first, then the device's language or its override, then the main language. Further tests call
 * the single steps directly, some before Start, when no language has been loaded yet.
 */
#include "localization/languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/localization_manager.h"
#include "localization/localization_storage.h"
#include "platform/device/device_language.h"
#include "platform/device/java_bridge.h"
#include "platform/prefs/prefs.h"
#include "tests/framework/localization/localization_test_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::Languages;
using Kelto::Localization::LocalizationManager;
using platform::Profile;
using testing_support::LocalizationWorldOptions;
using testing_support::MakeLocalizationWorld;

TEST(LanguageEnum, SharesTheDeviceNumberingAndReadsBackByName) {
  // 1 to 39 are the device's numbers: the same member for the same number.
  for (int v = 1; v <= 39; ++v) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(Kelto::IsLanguage(v));
    EXPECT_EQ(Kelto::ToString(static_cast<Language>(v)),
              platform::ToString(static_cast<platform::DeviceLanguage>(v)));
  }
  // Members don't fill the whole range: these numbers lie between or outside the blocks, so a
  // stored number has to pass IsLanguage before it is cast.
  for (int v : {40, 41, 42, 49, 54, -1}) EXPECT_FALSE(Kelto::IsLanguage(v)) << v;
  EXPECT_EQ(static_cast<int>(Language::Hindi), 50);
  EXPECT_EQ(static_cast<int>(Language::Filipino), 51);
  EXPECT_EQ(static_cast<int>(Language::Kazakh), 52);
  EXPECT_EQ(static_cast<int>(Language::Taiwanese), 53);
  // EnumValues is found by argument-dependent lookup, hence the Language{} passed to it. Going
  // through the full list means a new member is tested without a change here.
  for (Language l : EnumValues(Language{})) {
    EXPECT_EQ(Kelto::ParseLanguage(Kelto::ToString(l)), l);
  }
  // Parsing ignores letter case, unlike SetLanguageByName further down.
  EXPECT_EQ(Kelto::ParseLanguage("serbocroatian"), Language::SerboCroatian);
  EXPECT_FALSE(Kelto::ParseLanguage("Klingon"));
}

// One start-up: what the device reports, what the program offers, what was stored before, and the
// language that must be loaded.
struct DetectionCase {
  // Also becomes the end of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::string locale;
  std::vector<Language> available;
  int stored;  // "CurrentLanguage" before start-up; 0: none
  // Matters for languages that have no device number, such as Hindi: a Phone can still name them
  // through Java's Locale, a Desktop can't and falls to the main language.
  Profile profile;
  Language expected;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const DetectionCase& c, std::ostream* os) {
  *os << c.name;
}

// Empty because the world depends on the parameter and is built in the test body.
class Detection : public testing::TestWithParam<DetectionCase> {};

TEST_P(Detection, FirstStartLoadsTheDetectedLanguage) {
  const DetectionCase& c = GetParam();
  LocalizationWorldOptions o;
  o.locale = c.locale;
  o.available = c.available;
  o.profile = c.profile;
  auto w = MakeLocalizationWorld(o);
  // Has to come after the world is made and before Start, which reads the stored number.
  if (c.stored) platform::Prefs::SetInt("CurrentLanguage", c.stored);
  w->Start();
  ASSERT_NE(LocalizationManager::storage(), nullptr);
  // GetLanguage also gives an answer when there is no storage, so the storage's own field is
  // checked as well.
  EXPECT_EQ(LocalizationManager::storage()->loaded_lang, c.expected);
  EXPECT_EQ(LocalizationManager::GetLanguage(), c.expected);
}

const Language En = Language::English, Ru = Language::Russian;
const std::vector<Language> kEnRu = {En, Ru};

// Traced: be_BY gives Belarusian, which is not offered, and its override Russian is, so Russian
// loads. de_DE has no such override and ends at the main language, English, or French where the
// offer is French and Spanish. With Ukrainian on offer uk stays Ukrainian, so the offer is asked
// before the override. A stored 30 beats en_US, while 14 is not offered and 45 is no member, so
// both are ignored and ru_RU decides.
INSTANTIATE_TEST_SUITE_P(
    Locales, Detection,
    testing::Values(
        DetectionCase{"English", "en_US.UTF-8", kEnRu, 0, Profile::Desktop, En},
        DetectionCase{"Russian", "ru_RU.UTF-8", kEnRu, 0, Profile::Desktop, Ru},
        DetectionCase{"UkrainianReadsRussian", "uk_UA.UTF-8", kEnRu, 0, Profile::Desktop, Ru},
        DetectionCase{"BelarusianReadsRussian", "be_BY", kEnRu, 0, Profile::Desktop, Ru},
        DetectionCase{"LatvianReadsRussian", "lv", kEnRu, 0, Profile::Desktop, Ru},
        DetectionCase{"GermanFallsToEnglish", "de_DE.UTF-8", kEnRu, 0, Profile::Desktop, En},
        DetectionCase{"CLocaleIsEnglish", "C", kEnRu, 0, Profile::Desktop, En},
        DetectionCase{"MainIsFirstWithoutEnglish",
                      "de_DE",
                      {Language::French, Language::Spanish},
                      0,
                      Profile::Desktop,
                      Language::French},
        DetectionCase{"CatalanReadsSpanish",
                      "ca_ES",
                      {En, Language::Spanish},
                      0,
                      Profile::Desktop,
                      Language::Spanish},
        DetectionCase{"SimplifiedChinese",
                      "zh_CN",
                      {En, Language::Chinese},
                      0,
                      Profile::Desktop,
                      Language::Chinese},
        DetectionCase{"TraditionalChinese",
                      "zh_TW",
                      {En, Language::Chinese},
                      0,
                      Profile::Desktop,
                      Language::Chinese},
        DetectionCase{"UkrainianOfferedStays",
                      "uk",
                      {En, Ru, Language::Ukrainian},
                      0,
                      Profile::Desktop,
                      Language::Ukrainian},
        DetectionCase{"StoredChoiceWins", "en_US", kEnRu, 30, Profile::Desktop, Ru},
        DetectionCase{"StoredNotOfferedIgnored", "ru_RU", kEnRu, 14, Profile::Desktop, Ru},
        DetectionCase{"StoredNonMemberIgnored", "ru_RU", kEnRu, 45, Profile::Desktop, Ru},
        DetectionCase{
            "UnnumberedOnDesktopIsMain", "hi_IN", {En, Language::Hindi}, 0, Profile::Desktop, En},
        DetectionCase{"HindiThroughThePhone",
                      "hi_IN",
                      {Ru, Language::Hindi},
                      0,
                      Profile::Phone,
                      Language::Hindi},
        DetectionCase{"FilipinoThroughThePhone",
                      "fil_PH",
                      {En, Language::Filipino},
                      0,
                      Profile::Phone,
                      Language::Filipino},
        DetectionCase{"KazakhThroughThePhone",
                      "kk_KZ",
                      {En, Language::Kazakh},
                      0,
                      Profile::Phone,
                      Language::Kazakh},
        DetectionCase{"PhoneNameNoMemberIsEnglish", "sw_KE", {Ru, En}, 0, Profile::Phone, En}),
    [](const testing::TestParamInfo<DetectionCase>& i) { return std::string(i.param.name); });

// The plain tests can share the name Detection with the fixture because the parameterised suite is
// registered as Locales/Detection.
TEST(Detection, FailedPhoneQueryReadsEnglishWithAWarning) {
  LocalizationWorldOptions o;
  o.locale = "hi_IN";
  o.profile = Profile::Phone;
  o.available = {Ru, Language::Hindi, En};
  auto w = MakeLocalizationWorld(o);
  // Taken away after the world is set up and before Start, so that the Java call fails during
  // detection. Start-up goes on with English and warns once.
  platform::JavaBridge::UnregisterClass("java.util.Locale");
  w->Start();
  EXPECT_EQ(LocalizationManager::GetLanguage(), En);
  EXPECT_EQ(w->log().Count(platform::LogLevel::Warning, "Device language query failed"), 1);
}

TEST(Detection, WithoutAvailabilityCheckTheDeviceLanguageStands) {
  auto w = MakeLocalizationWorld("de_DE");
  // The argument says whether the offer counts: German is not in it, so it stands unchecked and
  // turns into English when checked.
  EXPECT_EQ(Languages::DetectLanguage(false), Language::German);
  EXPECT_EQ(Languages::DetectLanguage(true), En);
  // Before start-up there is no storage: the answer is detection unchecked.
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::German);
  // Catalan becomes Spanish even without the check, so this mapping belongs to reading the device
  // and not to matching the offer.
  w->SetLocale("ca");
  EXPECT_EQ(Languages::DetectLanguage(false), Language::Spanish);
}

TEST(Detection, SystemLanguageIsLoggedAndMuslimLanguagesRecognised) {
  struct Case {
    std::string locale;
    Profile profile;
    bool muslim;
  };
  // The two kk cases differ only in profile: a Phone can name Kazakh, which counts, while a
  // Desktop has no number for it and the answer is false.
  for (const Case& c : {Case{"ar_EG", Profile::Desktop, true}, Case{"id", Profile::Desktop, true},
                        Case{"tr_TR", Profile::Desktop, true}, Case{"kk", Profile::Phone, true},
                        Case{"kk", Profile::Desktop, false}, Case{"ru", Profile::Desktop, false}}) {
    SCOPED_TRACE(c.locale);
    auto w = MakeLocalizationWorld(c.locale, c.profile);
    EXPECT_EQ(Languages::IsMuslim(), c.muslim);
  }
  auto w = MakeLocalizationWorld("ru_RU");
  EXPECT_EQ(Languages::GetSystemLanguage(), Ru);
  EXPECT_TRUE(w->log().Contains("Kelto Localization ► Device language is Russian"));
}

TEST(LanguageList, MainNextAndLocalStorage) {
  struct Case {
    std::vector<Language> available;
    Language main;
  };
  // English is the main language wherever it stands in the offer, and also when the offer is
  // empty. Without it the first entry is taken, so Russian and German give Russian.
  for (const Case& c : {Case{{}, En}, Case{{Ru, En}, En}, Case{{Ru, Language::German}, Ru}}) {
    LocalizationWorldOptions o;
    o.available = c.available;
    auto w = MakeLocalizationWorld(o);
    EXPECT_EQ(Languages::GetMainLanguage(), c.main);
  }

  // This list is separate from the offer, and the index is the position in the setting, so Russian
  // is 0 here. A language outside the list gives -1, None included.
  auto w = MakeLocalizationWorld(
      testing_support::WithSettings(R"("localized_local_storage": ["Russian", "English"])"));
  EXPECT_EQ(Languages::IndexOfLocalStorage(Ru), 0);
  EXPECT_EQ(Languages::IndexOfLocalStorage(En), 1);
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::French), -1);
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
  EXPECT_TRUE(Languages::IsLocalStorage(En));
  EXPECT_FALSE(Languages::IsLocalStorage(Language::None));

  w->Start();
  ASSERT_EQ(Languages::GetLanguage(), En);
  EXPECT_EQ(Languages::GetLanguageName(), "English");
  // The step wraps round: with two languages offered, English leads to Russian and Russian back to
  // English.
  EXPECT_EQ(Languages::GetNextLanguage(), Ru);
  Languages::SetLanguage(Languages::GetNextLanguage());
  EXPECT_EQ(Languages::GetNextLanguage(), En);
  Languages::SetLanguage(Languages::GetNextLanguage());
  EXPECT_EQ(Languages::GetLanguage(), En);
}

// A language with no place in the offer has no neighbour to step to, so it comes back unchanged.
TEST(LanguageList, NextOfALanguageNotOfferedIsItself) {
  auto w = MakeLocalizationWorld("de");
  // Unchecked detection before start-up: German, which is not offered.
  EXPECT_EQ(Languages::GetNextLanguage(), Language::German);
}

TEST(LanguageList, SetByNameIsExact) {
  auto w = MakeLocalizationWorld();
  w->Start();
  // The name must match to the letter: "russian" is refused although ParseLanguage reads names in
  // other letter cases.
  Languages::SetLanguageByName("russian");
  EXPECT_EQ(Languages::GetLanguage(), En);
  Languages::SetLanguageByName("French");  // a member, not offered
  EXPECT_EQ(Languages::GetLanguage(), En);
  // Neither of the two refused names may leave a "not available" entry in the log.
  EXPECT_FALSE(w->log().Contains("not available"));
  Languages::SetLanguageByName("Russian");
  EXPECT_EQ(Languages::GetLanguage(), Ru);
  EXPECT_TRUE(w->log().Contains("Kelto Localization ► SetLanguage: Russian"));
}

// The mapping doesn't look at the offer, and it is called here with no world made, so it must not
// need one. Languages without an override, None among them, come back as they are.
TEST(LanguageList, OverrideLanguages) {
  for (Language l :
       {Language::Belarusian, Language::Latvian, Language::Lithuanian, Language::Ukrainian})
    EXPECT_EQ(Languages::GetOverrideLanguage(l), Ru);
  for (Language l : {Language::Estonian, Language::Kazakh, Language::None, En})
    EXPECT_EQ(Languages::GetOverrideLanguage(l), l);
}

}  // namespace
