/*
 * Checks how configuration values are chosen on each platform: the desktop answers with the
 * caller's defaults, while the phone reads values fetched through the client. A phone service that
 * can't be created gives way to the same fallback as the desktop. Both the chosen service and the
 * client are global, so each test starts and ends by resetting them. Source values have to be set
 * before the service is first used, because creating it is what fetches them.
 */
#include "services/remote_config.h"

#include <gtest/gtest.h>

#include "services/config_service.h"
#include "services/remote_config_client.h"
#include "tests/framework/common/framework_world.h"

namespace {

using namespace Kelto;

testing_support::FrameworkWorldOptions Options(platform::Profile profile) {
  testing_support::FrameworkWorldOptions o;
  o.world.profile = profile;
  return o;
}

class RemoteConfigTest : public ::testing::Test {
 protected:
  // Cleaning on both sides keeps a test independent of what ran earlier in the process and leaves
  // nothing behind for the next one.
  RemoteConfigTest() { Clean(); }
  ~RemoteConfigTest() override { Clean(); }
  static void Clean() {
    RemoteConfig::Reset();
    RemoteConfigClient::DefaultInstance().Reset();
  }
};

TEST_F(RemoteConfigTest, TheDesktopFallbackAnswersDefaultsAtOnce) {
  testing_support::FrameworkWorld world(Options(platform::Profile::Desktop));
  EXPECT_EQ(RemoteConfig::GetInt("any", 7), 7);
  EXPECT_EQ(RemoteConfig::GetString("any", "d"), "d");
  EXPECT_TRUE(RemoteConfig::IsUpdated());
  EXPECT_EQ(RemoteConfig::service()->identifier(), "RemoteConfig update");
  // The third argument makes a missing key throw instead of giving the default.
  EXPECT_THROW(RemoteConfig::GetBool("any", false, true), KeyNotFoundError);
  int called = 0;
  RemoteConfig::Update([&] { ++called; });
  // The callback has already run when Update returns; no frame is stepped.
  EXPECT_EQ(called, 1);
}

TEST_F(RemoteConfigTest, ThePhoneServiceReadsTheFetchedValues) {
  testing_support::FrameworkWorld world(Options(platform::Profile::Phone));
  RemoteConfigClient::DefaultInstance().SetSourceValues({{"level", 12},
                                                         {"flag", "true"},
                                                         {"big", "9999999999"},
                                                         {"ads", R"({"depth": 3})"},
                                                         {"list", "[1]"}});
  EXPECT_EQ(RemoteConfig::service()->identifier(), "Remote Config update");
  EXPECT_TRUE(RemoteConfig::IsUpdated());
  EXPECT_EQ(RemoteConfig::GetInt("level", 0), 12);
  EXPECT_TRUE(RemoteConfig::GetBool("flag", false));
  // 9999999999 is above 2147483647, so the caller's default comes back rather than a truncated
  // number. The strict form below throws instead.
  EXPECT_EQ(RemoteConfig::GetInt("big", -1), -1);  // out of the 32-bit range
  EXPECT_EQ(RemoteConfig::GetDictionary("ads", {}).at("depth"), 3);
  EXPECT_TRUE(RemoteConfig::GetDictionary("list", {}).empty());  // not an object
  EXPECT_THROW(RemoteConfig::GetInt("big", 0, true), std::overflow_error);
  EXPECT_EQ(RemoteConfig::GetString("missing", "d"), "d");
}

TEST_F(RemoteConfigTest, AFailedFetchStillCompletesWithTheEarlierValues) {
  testing_support::FrameworkWorld world(Options(platform::Profile::Phone));
  RemoteConfigClient::DefaultInstance().SetSourceValues({{"level", 3}});
  auto first = ConfigService::Create();           // an earlier run fetched and stored
  // Removes the source but not the values stored by the first service, so the second one can still
  // read level 3.
  RemoteConfigClient::DefaultInstance().Reset();  // no source this run
  auto second = ConfigService::Create();
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(second->GetInt("level"), 3);
  // Nothing is left to wait for, although the fetch failed: a failure ends the loading like a
  // success.
  EXPECT_FALSE(second->MoveNext());
}

TEST_F(RemoteConfigTest, AFailingPhoneServiceFallsBack) {
  testing_support::FrameworkWorld world(Options(platform::Profile::Phone));
  // Replaces the factory under the phone service's own name, so the first use below runs into the
  // exception.
  RemoteConfig::RegisterService(
      ConfigService::kClassName,
      []() -> std::shared_ptr<RemoteConfig::IService> { throw std::runtime_error("no client"); });
  EXPECT_EQ(RemoteConfig::GetInt("level", 5), 5);
  EXPECT_EQ(RemoteConfig::service()->identifier(), "RemoteConfig update");
  EXPECT_TRUE(world.log().Contains("RemoteConfig std::runtime_error - no client"));
  // Puts the real factory back for later tests. Only EXPECT checks stand above, so a failed one
  // does not skip this step.
  RemoteConfig::RegisterService(ConfigService::kClassName, [] {
    return std::shared_ptr<RemoteConfig::IService>(ConfigService::Create());
  });
}

}  // namespace
