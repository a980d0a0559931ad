#include "platform/net/curl_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/net/net_system.h"
#include "tests/common/world.h"

namespace {

using platform::CurlLibrary;
using platform::NetSystem;

TEST(CurlLibrary, AMissingLibraryOrFunctionIsReportedWithTheLoadersReason) {
  struct Case {
    const char* name;
    const char* soname;
    const char* reason;  // part of the loader's text; empty: opens cleanly
  };
  const Case cases[] = {
      {"Installed", "libcurl.so.4", ""},
      {"NoSuchLibrary", "libbrumo-absent.so.7", "libbrumo-absent.so.7"},
      {"LibraryWithoutCurl", "libm.so.6", "curl_global_init"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CurlLibrary curl = CurlLibrary::Open(c.soname);
    if (c.reason[0] == '\0') {
      EXPECT_EQ(curl.error, "");
      EXPECT_NE(curl.curl_free, nullptr);  // the last of the table
    } else {
      EXPECT_EQ(curl.error.rfind("no libcurl: ", 0), 0u) << curl.error;
      EXPECT_NE(curl.error.find(c.reason), std::string::npos) << curl.error;
      EXPECT_EQ(curl.curl_global_init, nullptr);
    }
  }
}

bool LibcurlIsMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("libcurl") != std::string::npos) return true;
  }
  return false;
}

// A run that downloads nothing never maps libcurl; the first request does.
// Checked in a fresh run of this test alone, as other tests here open it;
// the exit code says which step found it wrong.
TEST(CurlLibrary, OnlyTheFirstRequestMapsTheLibrary) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        {
          testing_support::World world;
          world.Step();
          if (!NetSystem::Current()) std::exit(3);
        }
        if (LibcurlIsMapped()) std::exit(1);
        testing_support::World world;
        auto request = NetSystem::Get().HttpGet("not an address");
        std::exit(LibcurlIsMapped() && request->isDone() ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
