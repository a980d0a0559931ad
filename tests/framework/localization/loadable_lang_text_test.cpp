/*
 * Exercises a loader that fetches one language's text table from built-in resources or over https,
 * and that keeps downloaded tables in a cache folder. In the fixture, Make builds a loader whose
 * callback fills outcome_, and Run clears outcome_, starts the load and steps the world until the
 * loader is done, so a test reads outcome_ after Run returns. The download tests run against a
 * local server and look at its hit counts to tell a request from a cache read. The last two tests
 * need no loader and check how an address is turned into a cache file name.
 */
#include "localization/loadable_lang_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "tests/common/net/local_https_server.h"
#include "tests/framework/common/framework_world.h"

namespace {

namespace fs = std::filesystem;
using Kelto::Language;
using Kelto::PathInfo;
using Kelto::TextFormat;
using Kelto::Localization::LoadableLangText;
using Kelto::Localization::LocalizationText;
using platform::LogLevel;
using testing_support::FrameworkWorld;
using testing_support::LocalHttpsServer;
using testing_support::TestCertificate;

// Both tables use the same key with different text, so the text a lookup returns shows which table
// was read.
constexpr const char* kEnglish = R"({"data": [{"key": "play_btn", "text": "Play"}]})";
constexpr const char* kRussian = R"({"data": [{"key": "play_btn", "text": "Играть"}]})";

// Holds what the callback delivered. The count is needed because the defaults look like a failure:
// without it, a callback that did not run could not be told from one that reported false with no
// table.
struct Outcome {
  int calls = 0;
  bool success = false;
  Language lang = Language::None;
  std::shared_ptr<LocalizationText> table;
};

// Binary mode keeps the bytes as they are, so the result can be compared with the served body. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LoadableLangTextTest : public ::testing::Test {
 protected:
  // Nothing is loaded here; the load starts with LoadAsync. The callback captures the fixture, so
  // a loader must not report after the test has ended.
  std::shared_ptr<LoadableLangText> Make(const PathInfo& path, Language lang,
                                         TextFormat format = TextFormat::JsonSingleRoot) {
    auto loader = std::make_shared<LoadableLangText>(
        path, format,
        [this](std::shared_ptr<LocalizationText> table, bool success, Language l) {
          ++outcome_.calls;
          outcome_.success = success;
          outcome_.lang = l;
          outcome_.table = std::move(table);
        },
        lang);
    // Makes the loader accept the certificate of server_. It has to be set before LoadAsync, and a
    // server with another certificate is still refused.
    loader->request_options.ca_file = cert_.caFile();
    return loader;
  }

  // Runs a loader on the persistent runner to its end; the server answers
  // on its own thread between frames.
  void Run(const std::shared_ptr<LoadableLangText>& loader) {
    // Clears the previous result, so a count of 1 after Run belongs to this load even when a test
    // runs several loaders.
    outcome_ = {};
    loader->LoadAsync();
    // A limit in real time: a load that hangs fails the test after 20 seconds instead of blocking
    // it forever.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!loader->isDone() && std::chrono::steady_clock::now() < give_up) {
      world_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves Run but not the test that called it, so the checks after Run are
    // still carried out.
    ASSERT_TRUE(loader->isDone());
  }

  // The postfix is empty, yet the server is asked for "/Text/english.json": for a remote table the
  // extension comes from the text format.
  PathInfo Remote() const { return PathInfo(server_.Url("/Text/"), ""); }
  // Rebuilds the expected cache path by hand. The segment is the last part of the address without
  // its extension, so with a version of "1.0" the segment "english" would give
  // "CachedText/english1.0.t".
  fs::path CacheFile(const std::string& segment) const {
    return fs::path(platform::Device::temporaryCachePath()) / "CachedText" /
           (segment + platform::Device::version() + ".t");
  }

  FrameworkWorld world_{testing_support::Settled()};
  // Has to stay above server_, which takes its address: members are built in declaration order and
  // destroyed in reverse.
  TestCertificate cert_ = TestCertificate::Make();
  LocalHttpsServer server_{&cert_};
  Outcome outcome_;
};

// The identifier is prefix, lower-case language name and postfix, joined with nothing in between.
// A slash appears before the language only if the prefix ends with one.
TEST_F(LoadableLangTextTest, IdentifierIsTheSettingsPathOfTheLanguage) {
  EXPECT_EQ(Make(PathInfo("LanguageText/Text", ""), Language::English)->identifier(),
            "LanguageText/Textenglish");
  EXPECT_EQ(Make(PathInfo("LanguageText/Text/", ".tbl"), Language::Russian)->identifier(),
            "LanguageText/Text/russian.tbl");
  EXPECT_EQ(LoadableLangText::cacheFolder, "/CachedText/");
}

TEST_F(LoadableLangTextTest, RefusedFormatsKeepNothingAndReportNothing) {
  for (TextFormat format : {TextFormat::none, TextFormat::Obsolete}) {
    SCOPED_TRACE(static_cast<int>(format));
    // A readable table is registered, so the silence that follows is due to the format and not to
    // a missing resource.
    platform::Resources::RegisterText("LanguageText/Textenglish", kEnglish);
    auto loader = Make(PathInfo("LanguageText/Text", ""), Language::English, format);
    EXPECT_TRUE(world_.log().Contains("LoadableLangText are not supported text format " +
                                      std::string(Kelto::ToString(format))));
    EXPECT_EQ(loader->format, TextFormat::none);
    EXPECT_EQ(loader->targetLang, Language::None);
    EXPECT_FALSE(loader->onDone);
    // Run also asserts that the refused loader reaches isDone, so code that waits for it does not
    // hang.
    Run(loader);
    EXPECT_EQ(outcome_.calls, 0);
  }
}

// Damaged and missing resources both report failure together with the requested language, but only
// the damaged one is logged.
TEST_F(LoadableLangTextTest, ReadsBuiltInResources) {
  platform::Resources::RegisterText("LanguageText/Textenglish", kEnglish);
  platform::Resources::RegisterText("LanguageText/Textrussian", "{\"data\": [");
  struct Case {
    Language lang;
    bool success;
    bool logged;
  };
  const std::vector<Case> cases = {{Language::English, true, false},
                                   {Language::Russian, false, true},   // damaged
                                   {Language::German, false, false}};  // missing
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Kelto::ToString(c.lang)));
    auto loader = Make(PathInfo("LanguageText/Text", ""), c.lang);
    Run(loader);
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_EQ(outcome_.success, c.success);
    EXPECT_EQ(outcome_.lang, c.lang);
    EXPECT_EQ(static_cast<bool>(outcome_.table), c.success);
    EXPECT_EQ(static_cast<bool>(loader->result), c.success);
    // The identifier contains the language, so the line logged for Russian cannot match the check
    // for German that follows it.
    EXPECT_EQ(
        world_.log().Contains("LoadableLangText: could not read resources " + loader->identifier()),
        c.logged);
  }
  EXPECT_EQ(outcome_.table, nullptr);
}

TEST_F(LoadableLangTextTest, DownloadsCachesAndReadsTheCacheOnTheNextRun) {
  server_.Serve("/Text/english.json", kEnglish);
  auto first = Make(Remote(), Language::English);
  Run(first);
  EXPECT_TRUE(outcome_.success);
  ASSERT_TRUE(outcome_.table);
  EXPECT_EQ(outcome_.table->Get("play_btn", ""), "Play");
  EXPECT_EQ(server_.hits("/Text/english.json"), 1);
  const fs::path cache = CacheFile("english");
  ASSERT_TRUE(fs::exists(cache)) << cache;
  // The cache holds the body exactly as served, not a rewritten form of the parsed table.
  EXPECT_EQ(ReadFile(cache), kEnglish);

  // The next run: the server has moved on, the cache answers.
  server_.Serve("/Text/english.json", kRussian);
  // A new loader has no result of its own, so "Play" can only come from the cache file now that
  // the server offers the Russian text.
  auto second = Make(Remote(), Language::English);
  Run(second);
  EXPECT_TRUE(outcome_.success);
  EXPECT_EQ(outcome_.table->Get("play_btn", ""), "Play");
  // Still 1: the cached table is used without asking the server at all.
  EXPECT_EQ(server_.hits("/Text/english.json"), 1);
}

// Covers an empty file, JSON that is cut off and text that is not JSON. Each round must fetch
// exactly once more and leave a good cache behind, which the next round overwrites with damage.
TEST_F(LoadableLangTextTest, ADamagedCacheIsDeletedAndFetchedAgain) {
  server_.Serve("/Text/russian.json", kRussian);
  const fs::path cache = CacheFile("russian");
  for (const std::string damaged : {"", "{\"data\": [", "<not json>"}) {
    SCOPED_TRACE(damaged);
    fs::create_directories(cache.parent_path());
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the loader reads it.
    std::ofstream(cache, std::ios::binary) << damaged;
    const int hits = server_.hits("/Text/russian.json");
    Run(Make(Remote(), Language::Russian));
    EXPECT_TRUE(outcome_.success);
    EXPECT_EQ(outcome_.table->Get("play_btn", ""), "Играть");
    EXPECT_EQ(server_.hits("/Text/russian.json"), hits + 1);
    EXPECT_EQ(ReadFile(cache), kRussian);
  }
}

TEST_F(LoadableLangTextTest, FailedDownloadsReportFailureAndCacheNothing) {
  // A second certificate, different from the one Make gives the loader as its ca_file.
  const TestCertificate stranger = TestCertificate::Make();
  LocalHttpsServer untrusted(&stranger);
  LocalHttpsServer plain(nullptr);
  server_.Serve("/Text/english.json", "{\"data\": [");
  for (LocalHttpsServer* s : {&untrusted, &plain}) s->Serve("/Text/english.json", kEnglish);
  struct Case {
    const char* name;
    PathInfo path;
  };
  const std::vector<Case> cases = {
      {"body that does not parse", Remote()},
      {"untrusted certificate", PathInfo(untrusted.Url("/Text/"), "")},
      {"missing table", PathInfo(server_.Url("/Other/"), "")},
      // Not an https address: read as a resource name, which does not exist.
      {"plain http", PathInfo(plain.Url("/Text/"), "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(Make(c.path, Language::English));
    EXPECT_EQ(outcome_.calls, 1);
    EXPECT_FALSE(outcome_.success);
    EXPECT_FALSE(outcome_.table);
    // The cases share one language and so one cache file. A file left by one case would be found
    // here, and could also answer the next case.
    EXPECT_FALSE(fs::exists(CacheFile("english")));
  }
  EXPECT_EQ(plain.hits("/Text/english.json"), 0);
  EXPECT_EQ(untrusted.hits("/Text/english.json"), 0) << "refused during the handshake";
}

// Steps the loader by hand instead of calling Run, because the progress text has to be read
// between frames.
TEST_F(LoadableLangTextTest, ReportsBytesWhileDownloading) {
  const std::string body =
      std::string(R"({"data": [{"key": "k", "text": ")") + std::string(3000, 'x') + "\"}]}";
  server_.Serve("/Text/english.json",
                testing_support::Route{body, 200, 256, std::chrono::milliseconds(10)});
  auto loader = Make(Remote(), Language::English);
  loader->LoadAsync();
  std::vector<std::string> texts;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!loader->isDone() && std::chrono::steady_clock::now() < give_up) {
    world_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string text = loader->GetProgressBytesString();
    // Keeps a text only when it differs from the last one, so the size of the list tells how often
    // the count moved.
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
    EXPECT_GE(loader->progress(), 0.0f);
    // Checked after Step, so it also covers the pass in which the loader finishes: progress stays
    // below 1 even then.
    EXPECT_LT(loader->progress(), 1.0f);
  }
  ASSERT_TRUE(loader->isDone());
  ASSERT_FALSE(texts.empty());
  // The body is 32 + 3000 + 4 = 3036 bytes, and 3036 / 1024 gives 2.96. Cutting at the slash
  // leaves the total, which does not depend on how much has arrived.
  const std::string whole = LoadableLangText::BytesToString(0, static_cast<double>(body.size()));
  const std::string total = whole.substr(whole.find('/'));  // "/2.96 Kb"
  EXPECT_NE(texts.back().find(total), std::string::npos) << texts.back();
  EXPECT_GT(texts.size(), 1u) << "the count moves during the download";
  EXPECT_TRUE(loader->GetProgressBytesString().empty());
}

TEST(LoadableLangTextCache, NoAddressNamesAFileOutsideTheCacheFolder) {
  testing_support::World world;
  const fs::path folder = fs::path(platform::Device::temporaryCachePath()) / "CachedText";
  const std::string v = platform::Device::version();
  struct Case {
    std::string url;
    std::string expected;  // empty: only checked to stay inside
  };
  // The first two addresses show the rule: query and fragment are cut off before the last segment
  // is taken, so slashes behind "?" do not count. The others try dots, encoded and plain
  // separators, an empty segment, a very long one and a zero byte. That string is given its
  // length, 23, because the zero byte would otherwise end it.
  const std::vector<Case> cases = {
      {"https://h.example/Text/english", "english" + v + ".t"},
      {"https://h.example/Text/english?x=/../y#/z", "english" + v + ".t"},
      {"https://h.example/a/..", ""},
      {"https://h.example/a/.", ""},
      {"https://h.example/..%2F..%2Fetc%2Fpasswd", ""},
      {"https://h.example/%2e%2e", ""},
      {"https://h.example/a\\..\\..\\b", ""},
      {"https://h.example/", ""},
      {"https://h.example/.hidden", ""},
      {"https://h.example/" + std::string(400, 'n'), ""},
      {std::string("https://h.example/nul\0x", 23), ""},
      {"...", ""},
  };
  std::vector<std::string> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto path = LoadableLangText::GetCachePath(c.url);
    ASSERT_TRUE(path);
    const fs::path p(*path);
    EXPECT_EQ(p.parent_path(), folder);
    const std::string name = p.filename().string();
    if (!c.expected.empty()) {
      EXPECT_EQ(name, c.expected);
    }
    EXPECT_NE(name.front(), '.');
    // The length 3 is needed so that the zero byte is among the characters searched for.
    EXPECT_EQ(name.find_first_of(std::string("/\\\0", 3)), std::string::npos);
    EXPECT_LE(name.size(), 200u);
    // Resolves dot parts and links before comparing, and accepts a path whose last part does not
    // exist yet.
    EXPECT_EQ(fs::weakly_canonical(p).parent_path(), fs::weakly_canonical(folder));
    // The cases with an expected name are left out because they share one name on purpose.
    if (c.expected.empty()) names.push_back(name);
  }
  // Sorting puts equal names next to each other, which is where adjacent_find looks for
  // duplicates.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end())
      << "distinct segments keep distinct files";
}

// The temporary path is made a regular file, so no cache folder can be created beneath it and the
// result must be empty.
TEST(LoadableLangTextCache, NoPathWhenTheFolderCannotBeMade) {
  testing_support::World world;
  const fs::path blocker = fs::path(platform::Device::temporaryCachePath()) / "blocked";
  fs::create_directories(blocker.parent_path());
  std::ofstream(blocker) << "a file, not a folder";
  platform::Device::SetTemporaryCachePath(blocker.string());
  EXPECT_FALSE(LoadableLangText::GetCachePath("https://h.example/Text/english"));
}

}  // namespace
