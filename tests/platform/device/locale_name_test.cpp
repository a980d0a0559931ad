/*
 * Checks how locale text becomes a language, script and region, and how that becomes the device's
 * language number. MessagesLocale picks one of the environment's settings, ParseLocale splits it,
 * and DeviceLanguageOf maps the parts to the enum. The last test follows the same path through
 * Device, which takes the environment in at Reset, so variables must be set before that call.
 */
#include "platform/device/locale_name.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/device/device_language.h"
#include "tests/platform/device/device_fixture.h"

namespace {

using platform::DeviceLanguage;
using platform::LocaleName;

struct ParseCase {
  const char* text;
  LocaleName expected;
};

TEST(LocaleName, ParsesEnvironmentAndTagForms) {
  // Expected parts are language, script, region. Case is normalized ("FIL_ph" gives "fil" and
  // "PH"), and a charset after the dot or a modifier after the @ is dropped, so "sr_RS@latin" has
  // no script. Text without a usable language falls back to "en" with both other parts empty.
  const ParseCase cases[] = {
      {"ru_RU.UTF-8", {"ru", "", "RU"}},
      {"en_US", {"en", "", "US"}},
      {"de", {"de", "", ""}},
      {"pt-BR", {"pt", "", "BR"}},
      {"zh-Hant-TW", {"zh", "Hant", "TW"}},
      {"zh_CN.GB18030", {"zh", "", "CN"}},
      {"sr_RS@latin", {"sr", "", "RS"}},
      {"es_419.UTF-8", {"es", "", "419"}},
      {"FIL_ph", {"fil", "", "PH"}},
      {"iw_IL", {"he", "", "IL"}},  // withdrawn code the phone still reports
      {"C", {"en", "", ""}},
      {"C.UTF-8", {"en", "", ""}},
      {"POSIX", {"en", "", ""}},
      {"", {"en", "", ""}},
      {"x", {"en", "", ""}},
      {"12_34", {"en", "", ""}},
      {"toolong_XX", {"en", "", ""}},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(platform::ParseLocale(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(LocaleName, MessagesLocaleTakesTheFirstSetVariable) {
  EXPECT_EQ(platform::MessagesLocale("fr_FR", "de_DE", "ru_RU"), "fr_FR");
  EXPECT_EQ(platform::MessagesLocale(nullptr, "de_DE", "ru_RU"), "de_DE");
  EXPECT_EQ(platform::MessagesLocale("", "", "ru_RU"), "ru_RU");  // empty counts as unset
  // "C" is a set value like any other and hides the later "ru_RU"; turning it into English is left
  // to ParseLocale.
  EXPECT_EQ(platform::MessagesLocale("C", nullptr, "ru_RU"), "C");
  EXPECT_EQ(platform::MessagesLocale(nullptr, nullptr, nullptr), "");
}

TEST(LocaleName, DeviceNumbering) {
  const std::pair<const char*, DeviceLanguage> cases[] = {
      {"en", DeviceLanguage::English},
      {"ru_RU", DeviceLanguage::Russian},
      {"uk", DeviceLanguage::Ukrainian},
      {"ca", DeviceLanguage::Catalan},
      {"nb_NO", DeviceLanguage::Norwegian},
      {"hr", DeviceLanguage::SerboCroatian},
      {"zh", DeviceLanguage::Chinese},
      {"zh_CN", DeviceLanguage::ChineseSimplified},
      {"zh_TW", DeviceLanguage::ChineseTraditional},
      {"zh-Hant", DeviceLanguage::ChineseTraditional},
      {"zh-Hans-HK", DeviceLanguage::ChineseSimplified},  // the script decides before the region
      {"hi_IN", DeviceLanguage::Unknown},
      {"kk", DeviceLanguage::Unknown},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(platform::DeviceLanguageOf(platform::ParseLocale(text)), expected) << text;
  }
  // Pins the numeric values, so inserting or reordering enumerators shows up here.
  EXPECT_EQ(static_cast<int>(DeviceLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(DeviceLanguage::Vietnamese), 39);
  EXPECT_EQ(static_cast<int>(DeviceLanguage::Unknown), 42);
  EXPECT_EQ(platform::ToString(DeviceLanguage::SerboCroatian), "SerboCroatian");
}

TEST(LocaleName, DeviceReadsTheEnvironmentAtReset) {
  // LC_ALL outranks the other two, so a value inherited from the machine running the tests would
  // decide the result unless it is unset.
  device_test::ScopedEnv all("LC_ALL", std::nullopt);
  device_test::ScopedEnv messages("LC_MESSAGES", "ru_RU.UTF-8");
  device_test::ScopedEnv lang("LANG", "de_DE.UTF-8");
  platform::Device::Reset(platform::Profile::Desktop);
  EXPECT_EQ(platform::Device::systemLanguage(), "ru");
  EXPECT_EQ(platform::Device::deviceLanguage(), DeviceLanguage::Russian);

  // Replaces the language at once, with no reset in between.
  platform::Device::SetSystemLanguage("pt_BR");
  EXPECT_EQ(platform::Device::systemLanguage(), "pt");
  EXPECT_EQ(platform::Device::systemLocale().region, "BR");

  {
    // LC_ALL now hides the Russian LC_MESSAGES that is still set, so the answer is "en" and not
    // "ru". The phone profile reads the environment as well.
    device_test::ScopedEnv posix("LC_ALL", "POSIX");
    platform::Device::Reset(platform::Profile::Phone);
    EXPECT_EQ(platform::Device::systemLanguage(), "en");
  }
  platform::Device::Reset(platform::Profile::Desktop);
}

}  // namespace
