// A text table downloaded during the first transition: the loader runs the
// table's loadable, the service message shows the byte count of a slow
// download from a local HTTPS server, and the first scene starts with the
// table active.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "content/build_scenes.h"
#include "content/startup.h"
#include "core/language.h"
#include "localization/loadable_lang_text.h"
#include "localization/localization_manager.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "scenes/load_resources.h"
#include "scenes/scene_loader_base.h"
#include "tests/common/net/local_https_server.h"
#include "tests/common/world.h"
#include "tests/framework/common/framework_world.h"
#include "ui/service_message.h"

namespace {

namespace fs = std::filesystem;
using Kelto::Language;
using Kelto::Localization::LoadableLangText;
using Kelto::Localization::LocalizationManager;
using Kelto::SceneManagement::LoadResources;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::LocalHttpsServer;
using testing_support::Route;
using testing_support::TestCertificate;

// The shipped settings with the English table moved to `root`.
std::string SettingsWithRemoteTables(const std::string& root) {
  // Parsing throws if the settings file is missing or malformed, which fails the test before any
  // scene starts.
  std::ifstream in(std::string(BRUMO_RESOURCES_DIR) + "/ProjectSettings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["locale_text_format"] = "JsonSingleRoot";
  // The loader adds the file name to the prefix, so with an empty postfix the English table is
  // requested as /Text/english.json.
  settings["localized_text_path"] = {{"prefix", root}, {"postfix", ""}};
  // A language stored locally never comes from the root.
  settings["localized_local_storage"] = nlohmann::json::array();
  return settings.dump();
}

// Only "play_btn" is checked later. The 200 filler rows add 8000 characters of text, so that the
// download lasts long enough for the byte count to change.
std::string LargeTable() {
  nlohmann::json data = nlohmann::json::array();
  data.push_back({{"key", "play_btn"}, {"text", "Play (downloaded)"}});
  for (int i = 0; i < 200; ++i) {
    data.push_back({{"key", "filler_" + std::to_string(i)}, {"text", std::string(40, 'x')}});
  }
  return nlohmann::json{{"data", data}}.dump();
}

class LocalizationDownloadStory : public ::testing::Test {
 protected:
  // The reset comes first because it also restores request_defaults; run after the ca_file line,
  // it would undo the trust in the test certificate.
  LocalizationDownloadStory() : world_(Options()) {
    testing_support::FrameworkWorld::ResetFrameworkState();
    content::RegisterBuildScenes(world_.scenes());
    content::RegisterStartup();
    // Trusted for this test only: put back by the framework reset.
    LoadableLangText::request_defaults.ca_file = cert_.caFile();
  }
  ~LocalizationDownloadStory() override {
    // The world stops while the server and certificate still exist, since members are destroyed
    // only after this body.
    world_.Shutdown();
    testing_support::FrameworkWorld::ResetFrameworkState();
  }
  static testing_support::WorldOptions Options() {
    testing_support::WorldOptions o;
    o.resources_dir = BRUMO_RESOURCES_DIR;
    return o;
  }

  // Declaration order matters: the server takes the certificate's address, so the certificate must
  // be built before it and destroyed after it.
  TestCertificate cert_ = TestCertificate::Make();
  LocalHttpsServer server_{&cert_};
  testing_support::World world_;
};

TEST_F(LocalizationDownloadStory, TheFirstTransitionShowsTheBytesAndEndsWithTheTable) {
  const std::string table = LargeTable();
  server_.Serve("/Text/english.json", Route{table, 200, 600, std::chrono::milliseconds(25)});
  // Registered here and not in the fixture because each test chooses its own route, and before the
  // first scene starts, since the first transition already needs the table's address.
  platform::Resources::RegisterText("ProjectSettings",
                                    SettingsWithRemoteTables(server_.Url("/Text/")));

  ASSERT_TRUE(world_.platform().StartFirstScene("InitScene"));
  std::vector<std::string> messages;
  bool table_before_scene = false;
  // Samples the loaded language at the moment the menu becomes active. A check after the loop
  // could not tell a table that arrived in time from one that came late.
  world_.scenes().activeSceneChanged += [&](platform::Scene*, platform::Scene* to) {
    if (to && to->name() == "MainMenu")
      table_before_scene = LocalizationManager::loaded_text_lang() == Language::English;
  };
  // The limit is in real time because the download is too: stepping the world does not speed up
  // the server, and the short sleep in each pass gives it time to send.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool started = false;
  while (std::chrono::steady_clock::now() < give_up) {
    world_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Remembers that loading was seen. IsLoadingLevel is also false before the transition begins,
    // so without this the loop could break on its first pass.
    started = started || SceneLoaderBase::IsLoadingLevel();
    if (Kelto::ServiceMessage::IsShown()) {
      const std::string text = Kelto::ServiceMessage::Instance()->message->text();
      // Stores a text only when it differs from the last one, so two entries prove that the
      // message changed on screen.
      if (messages.empty() || messages.back() != text) messages.push_back(text);
    }
    if (started && !SceneLoaderBase::IsLoadingLevel()) break;
  }
  ASSERT_TRUE(started);
  ASSERT_FALSE(SceneLoaderBase::IsLoadingLevel()) << "the transition did not end";

  // The byte count of the download, in front of the loader's message.
  ASSERT_GE(messages.size(), 2u) << "the count moves while the table arrives";
  const std::string whole =
      LoadableLangText::BytesToString(static_cast<double>(table.size()), table.size());
  // Keeps the part from the slash on, the total, which stays the same while the count before it
  // grows. It can therefore be searched for in each recorded message, directly followed by the
  // loader's own text.
  const std::string total = whole.substr(whole.find('/'));
  for (const std::string& m : messages) {
    EXPECT_NE(m.find(total + LoadResources::kMessageEnglish), std::string::npos) << m;
  }
  EXPECT_FALSE(Kelto::ServiceMessage::IsShown()) << "hidden once the loadables are done";

  EXPECT_EQ(world_.scenes().activeScene()->name(), "MainMenu");
  EXPECT_TRUE(table_before_scene) << "the table is active when the scene starts";
  // This wording comes from LargeTable, so finding it shows that the served table is the one in
  // use.
  EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play (downloaded)");
  // Exactly one request: the table is neither fetched twice nor taken from an earlier cache.
  EXPECT_EQ(server_.hits("/Text/english.json"), 1);
  // The cached name joins language and app version, so a version "1.0" would give "english1.0.t".
  const fs::path cache = fs::path(platform::Device::temporaryCachePath()) / "CachedText" /
                         ("english" + platform::Device::version() + ".t");
  EXPECT_TRUE(fs::exists(cache));
}

}  // namespace
