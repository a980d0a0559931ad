// The text side of LocalizationManager: loading a table with the language,
// the fallback to the main language, and the lookups.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "localization/languages.h"
#include "localization/loadable_lang_text.h"
#include "localization/localization_manager.h"
#include "platform/resources/resources.h"
#include "scenes/scene_loader_base.h"
#include "tests/common/net/local_https_server.h"
#include "tests/framework/localization/localization_test_world.h"
#include "ui/quit_menu.h"

namespace {

using Kelto::Language;
using Kelto::TextFormat;
using Kelto::Localization::Languages;
using Kelto::Localization::LoadableLangText;
using Kelto::Localization::LocalizationManager;
using Kelto::SceneManagement::SceneLoaderBase;
using platform::LogLevel;
using testing_support::FrameworkWorld;

// A piece of JSON without braces, because MakeLocalizationWorld inserts it into the settings
// object it builds.
constexpr const char* kJsonFormat = "\"locale_text_format\": \"JsonSingleRoot\"";

// Returns a world that has not started, with an English table as the only registered text. Tests
// can add further tables before they start it.
std::unique_ptr<FrameworkWorld> TextWorld(const std::string& settings = kJsonFormat,
                                          const std::string& locale = "en_US.UTF-8") {
  testing_support::LocalizationWorldOptions o = testing_support::WithSettings(settings);
  o.locale = locale;
  auto w = testing_support::MakeLocalizationWorld(o);
  platform::Resources::RegisterText("LanguageText/Textenglish",
                                    R"({"data": [{"key": "play_btn", "text": "Play"},
                                                 {"key": "quit_dialogue", "text": "Quit?"}]})");
  return w;
}

// Starts from "InitScene" and steps through the first transition.
void StartAndSettle(FrameworkWorld& w) {
  w.Start();
  // The table is loaded during the transition, so it is not enough that the load was queued: the
  // first scene must be left and no level may still be loading. A failed ASSERT ends this helper,
  // not the calling test.
  ASSERT_TRUE(w.StepUntil([&] {
    return w.scenes().activeScene()->name() != "InitScene" && !SceneLoaderBase::IsLoadingLevel();
  }));
}

TEST(LocalizationManagerText, TheFirstTransitionLoadsTheDetectedLanguagesTable) {
  auto w = TextWorld();
  w->Start();
  EXPECT_EQ(LocalizationManager::localization_text(), nullptr) << "in InitScene the load waits";
  // The loader already exists at this point, waiting among the scene loader's loadables until the
  // transition runs it.
  EXPECT_NE(SceneLoaderBase::FindLoadable<LoadableLangText>(), nullptr);
  StartAndSettle(*w);
  ASSERT_NE(LocalizationManager::localization_text(), nullptr);
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

// A non-empty default is returned silently. An empty default passed by the caller is replaced by
// "####" and logged as an error, while leaving the default out gives the same text without an
// error.
TEST(LocalizationManagerText, LookupsOfAMissingKey) {
  auto w = TextWorld();
  StartAndSettle(*w);
  struct Case {
    std::string def;
    bool with_default;
    std::string text;
    int errors;
  };
  const std::vector<Case> cases = {
      {"", false, "####", 0},  // GetString(key): the default is "####"
      {"", true, "####", 1},
      {"Default", true, "Default", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.def + (c.with_default ? " given" : " none"));
    // The log keeps growing over the cases, so each one is judged by the difference to this count.
    const int before = w->log().Count(LogLevel::Error);
    const std::string text = c.with_default ? LocalizationManager::GetString("nope", c.def)
                                            : LocalizationManager::GetString("nope");
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(w->log().Count(LogLevel::Error) - before, c.errors);
  }
}

// The world is not started, so no table exists. Asking early is an error only when a text format
// is set; with "none" the default comes back silently, as no table is to be expected.
TEST(LocalizationManagerText, AskingBeforeAnyTableGivesTheDefault) {
  struct Case {
    std::string settings;
    int errors;
  };
  const std::vector<Case> cases = {{kJsonFormat, 1}, {"\"locale_text_format\": \"none\"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    auto w = TextWorld(c.settings);
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "d"), "d");
    EXPECT_EQ(
        w->log().Count(LogLevel::Error, "You try to get the string [play_btn] early. " +
                                            std::string(LocalizationManager::earlyTryMessage)),
        c.errors);
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::None);
  }
}

// The English table is registered here too, so it is the format alone that keeps it from being
// loaded.
TEST(LocalizationManagerText, FormatNoneNeverLoadsATable) {
  auto w = TextWorld("\"locale_text_format\": \"none\"");
  StartAndSettle(*w);
  EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
  EXPECT_EQ(w->log().Count(LogLevel::Error), 0);
}

// Only the English table exists, so the Russian load fails with one warning and the main language
// is loaded instead. From then on GetLanguage and loaded_text_lang differ, and code must not take
// one for the other.
TEST(LocalizationManagerText, AMissingTableFallsBackToTheMainLanguage) {
  auto w = TextWorld(kJsonFormat, "ru_RU.UTF-8");
  StartAndSettle(*w);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian) << "voices stay Russian";
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
  EXPECT_EQ(w->log().Count(LogLevel::Warning, "Text file for Russian not found !"), 1);
}

TEST(LocalizationManagerText, SwitchingKeepsOrReplacesTheTableAsNeeded) {
  auto w = TextWorld();
  platform::Resources::RegisterText("LanguageText/Textrussian",
                                    R"({"data": [{"key": "play_btn", "text": "Играть"}]})");
  StartAndSettle(*w);
  const auto english = LocalizationManager::localization_text();
  ASSERT_NE(english, nullptr);

  // Outside "InitScene" the load starts at once.
  Languages::SetLanguage(Language::Russian);
  // The language of the text changes when the new table has arrived, not when SetLanguage returns,
  // so the test has to step until then.
  ASSERT_TRUE(
      w->StepUntil([] { return LocalizationManager::loaded_text_lang() == Language::Russian; }, 2));
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");

  Languages::SetLanguage(Language::English);
  ASSERT_TRUE(
      w->StepUntil([] { return LocalizationManager::loaded_text_lang() == Language::English; }, 2));
  const auto again = LocalizationManager::localization_text();
  // The first English table was given up on the switch to Russian, so coming back builds a new
  // one.
  EXPECT_NE(again, english) << "read again";

  // Asking for the language whose table is active loads nothing.
  LocalizationManager::InitLanguageText(Language::English);
  // Gives a load that was started by mistake the chance to finish and replace the table before the
  // comparison.
  w->Step(3);
  EXPECT_EQ(LocalizationManager::localization_text(), again);
}

TEST(LocalizationManagerText, AFailedMainLanguageOnlyWarns) {
  // Built without TextWorld, so no table is registered at all, not even the one for the main
  // language.
  auto w = testing_support::MakeLocalizationWorld(testing_support::WithSettings(kJsonFormat));
  StartAndSettle(*w);
  EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
  EXPECT_EQ(w->log().Count(LogLevel::Warning, "Text file for English not found !"), 1);
  // With no further language to fall back to, the failure ends the attempt: one warning, and no
  // loader left waiting.
  EXPECT_EQ(SceneLoaderBase::FindLoadable<LoadableLangText>(), nullptr);
}

// Start-up connects the quit menu to the table through text_lookup. An absent key gives an empty
// string and no error there, unlike GetString, which turns an empty default into "####" and logs
// it.
TEST(LocalizationManagerText, TheQuitQuestionReadsTheTable) {
  auto w = TextWorld();
  StartAndSettle(*w);
  ASSERT_TRUE(Kelto::QuitMenu::text_lookup);
  EXPECT_EQ(Kelto::QuitMenu::text_lookup("quit_dialogue"), "Quit?");
  EXPECT_EQ(Kelto::QuitMenu::text_lookup("absent"), "");
  EXPECT_EQ(w->log().Count(LogLevel::Error), 0);
}

// Both JSON formats share one extension, and so do both XML formats. The remaining values,
// including the number cast to the enum, give an empty string.
TEST(LocalizationManagerText, FileExtensions) {
  struct Case {
    TextFormat format;
    const char* extension;
  };
  const Case cases[] = {{TextFormat::none, ""},
                        {TextFormat::JsonSingleRoot, ".json"},
                        {TextFormat::XmlSingleRoot, ".xml"},
                        {TextFormat::Obsolete, ""},
                        {TextFormat::JsonSeveralRoot, ".json"},
                        {TextFormat::XmlSeveralRoot, ".xml"},
                        {static_cast<TextFormat>(42), ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizationManager::FileExtension(c.format), c.extension);
  }
}

}  // namespace

namespace {

// Tables from a local HTTPS server, so that a load can still be running
// when the player picks another language.
class LocalizationManagerDownloads : public ::testing::Test {
 protected:
  // The server's address becomes the prefix of the text path, so the manager's own loaders ask it
  // for files such as "english.json".
  void StartWith(const std::string& root) {
    world_ =
        TextWorld(std::string(kJsonFormat) + ", \"localized_local_storage\": []" +
                  ", \"localized_text_path\": {\"prefix\": \"" + root + "\", \"postfix\": \"\"}");
    // The manager creates its loaders itself, so the certificate has to be passed through the
    // shared defaults, and before Start queues the first load.
    LoadableLangText::request_defaults.ca_file = cert_.caFile();
    world_->Start();
    // The result is not checked here; the test asserts the loaded language afterwards.
    StepWithServer([] { return LocalizationManager::loaded_text_lang() == Language::English; });
  }
  // Frames with the server answering between them; a guard, not a measure.
  template <class Pred>
  bool StepWithServer(Pred done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      world_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition met by the last step still counts even if the time ran out
    // with it.
    return done();
  }

  testing_support::TestCertificate cert_ = testing_support::TestCertificate::Make();
  testing_support::LocalHttpsServer server_{&cert_};
  // Declared last and therefore destroyed first, while the server and its certificate still exist.
  std::unique_ptr<FrameworkWorld> world_;
};

TEST_F(LocalizationManagerDownloads, ALateTableOfALanguageLeftSinceIsDropped) {
  server_.Serve("/Text/english.json", R"({"data": [{"key": "play_btn", "text": "Play"}]})");
  server_.Serve("/Text/russian.json",
                testing_support::Route{R"({"data": [{"key": "play_btn", "text": "Играть"}]})", 200,
                                       8, std::chrono::milliseconds(20)});
  StartWith(server_.Url("/Text/"));
  ASSERT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  const auto english = LocalizationManager::localization_text();

  Languages::SetLanguage(Language::Russian);  // a slow download starts
  // Lets the Russian load get under way before the language changes back.
  world_->Step();
  Languages::SetLanguage(Language::English);  // back before it arrives
  // Waits until the loadables are empty, so the Russian download has ended and had its chance to
  // replace the table.
  ASSERT_TRUE(StepWithServer([] { return SceneLoaderBase::loadables().empty(); }));
  // Shows that the Russian table really was requested; otherwise the unchanged English one would
  // prove nothing.
  EXPECT_EQ(server_.hits("/Text/russian.json"), 1);
  // The same table as before, not a new copy: English was still active when the player came back,
  // so it was not read again.
  EXPECT_EQ(LocalizationManager::localization_text(), english);
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

}  // namespace
