/*
 * Exercises HTTPS downloads against servers run by the tests themselves, with certificates made on
 * the spot. HttpGet returns a request that is already running; stepping the world moves it forward
 * until it ends as succeeded, failed or cancelled. The system exists as long as the world does, so
 * a World must be alive before NetSystem::Get is used. Trust is given per request through ca_file,
 * and the tests cover refusals, progress, limits, cancelling and a request that outlives its
 * system.
 */
#include "platform/net/net_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/net/local_https_server.h"
#include "tests/common/world.h"

namespace {

using platform::HttpRequest;
using platform::HttpRequestOptions;
using platform::HttpRequestState;
using platform::NetSystem;
using testing_support::LocalHttpsServer;
using testing_support::Route;
using testing_support::TestCertificate;

// Steps frames (letting the server's thread run between them) until the
// request is done; a guard against hanging, not a measurement.
bool StepUntilDone(testing_support::World& world, const HttpRequest& request) {
  // The steady clock is used because changes to the system time cannot move this deadline.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.isDone() && std::chrono::steady_clock::now() < give_up) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // False means that the time ran out, so callers assert on the result before looking at the
  // request.
  return request.isDone();
}

class NetSystemTest : public ::testing::Test {
 protected:
  // Options that accept the fixture's own certificate, which the system store does not know.
  HttpRequestOptions Trusting() const {
    HttpRequestOptions o;
    o.ca_file = cert_.caFile();
    return o;
  }

  testing_support::World world_;
  TestCertificate cert_ = TestCertificate::Make();
  // The server is given the address of `cert_`, so it must be declared after it: members are built
  // in order and destroyed in reverse.
  LocalHttpsServer server_{&cert_};
};

TEST_F(NetSystemTest, OneSystemIsLiveWithThePlatform) {
  ASSERT_NE(NetSystem::Current(), nullptr);
  EXPECT_EQ(&NetSystem::Get(), NetSystem::Current());
}

TEST_F(NetSystemTest, DownloadsOverHttpsWhenTheCertificateIsTrustedForTheRequest) {
  // The body is long enough for the byte counts to mean something, and its size is compared with
  // the received text, the byte count and the announced length.
  const std::string body(5000, 'x');
  server_.Serve("/table.json", body);
  auto request = NetSystem::Get().HttpGet(server_.Url("/table.json"), Trusting());
  EXPECT_EQ(request->state(), HttpRequestState::Running);
  ASSERT_TRUE(StepUntilDone(world_, *request));
  EXPECT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), body);
  EXPECT_EQ(request->downloadedBytes(), body.size());
  EXPECT_EQ(request->contentLength(), body.size());
  EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
  // A finished request no longer counts as running, even while the test still holds it.
  EXPECT_EQ(NetSystem::Get().runningCount(), 0u);
}

TEST_F(NetSystemTest, RefusesWhatIsNotASecureTrustedAnswer) {
  // Without a certificate the server speaks plain HTTP.
  LocalHttpsServer plain(nullptr);
  plain.Serve("/t", "plain");
  server_.Serve("/t", "secure");
  server_.Serve("/missing-status", Route{"gone", 404});
  const TestCertificate other = TestCertificate::Make();
  // This certificate is trusted in its case below, so the host name is the one thing left to
  // refuse.
  const TestCertificate wrong_name = TestCertificate::Make("example.org");
  LocalHttpsServer misnamed(&wrong_name);
  misnamed.Serve("/t", "misnamed");

  struct Case {
    const char* name;
    std::string url;
    std::string ca_file;
  };
  // Each row breaks one condition for success: the scheme, the trust, the host name, the status or
  // the form of the address. The 404 row shows that a completed answer over a trusted connection
  // can still be a failure.
  const std::vector<Case> cases = {
      {"plain http", plain.Url("/t"), cert_.caFile()},
      {"untrusted: system store only", server_.Url("/t"), ""},
      {"untrusted: another certificate", server_.Url("/t"), other.caFile()},
      {"trusted certificate for another host", misnamed.Url("/t"), wrong_name.caFile()},
      {"error status", server_.Url("/missing-status"), cert_.caFile()},
      {"relative address", "/t", cert_.caFile()},
      {"no host", "https:///t", cert_.caFile()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequestOptions o;
    o.ca_file = c.ca_file;
    auto request = NetSystem::Get().HttpGet(c.url, o);
    // Bad addresses take the same path as network errors: a request object is returned and ends as
    // Failed, so callers need no separate check.
    ASSERT_TRUE(StepUntilDone(world_, *request));
    EXPECT_EQ(request->state(), HttpRequestState::Failed);
    EXPECT_FALSE(request->error().empty());
    // Text from the server whose certificate was refused must not reach the caller.
    EXPECT_NE(request->text(), "secure");
  }
  EXPECT_EQ(plain.hits("/t"), 0) << "a plain address must not even be asked";
}

TEST_F(NetSystemTest, ReportsByteProgressOfASlowDownload) {
  const std::string body(4000, 'y');
  server_.Serve("/slow", Route{body, 200, 500, std::chrono::milliseconds(20)});
  auto request = NetSystem::Get().HttpGet(server_.Url("/slow"), Trusting());
  std::vector<uint64_t> seen;
  bool saw_partial = false;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Steps by hand instead of through StepUntilDone, because the counters have to be sampled after
  // each frame.
  while (!request->isDone() && std::chrono::steady_clock::now() < give_up) {
    world_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    seen.push_back(request->downloadedBytes());
    // Strictly between nothing and the full 4000 bytes, where progress must lie between 0 and 1
    // and the total length must already be known.
    if (request->downloadedBytes() > 0 && request->downloadedBytes() < body.size()) {
      saw_partial = true;
      EXPECT_EQ(request->contentLength(), body.size());
      EXPECT_GT(request->downloadProgress(), 0.0f);
      EXPECT_LT(request->downloadProgress(), 1.0f);
    }
  }
  ASSERT_TRUE(request->succeeded()) << request->error();
  EXPECT_TRUE(saw_partial);
  // The byte count may stand still between frames but must not go back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(request->text(), body);
}

TEST_F(NetSystemTest, CancelAndDroppingTheRequestStopTheTransfer) {
  server_.Serve("/slow", Route{std::string(4000, 'z'), 200, 100, std::chrono::milliseconds(50)});
  auto cancelled = NetSystem::Get().HttpGet(server_.Url("/slow"), Trusting());
  auto dropped = NetSystem::Get().HttpGet(server_.Url("/slow"), Trusting());
  world_.Step();
  EXPECT_EQ(NetSystem::Get().runningCount(), 2u);
  cancelled->Cancel();
  EXPECT_EQ(cancelled->state(), HttpRequestState::Cancelled);
  // This was the last handle, so letting go of it ends the transfer; the system does not keep a
  // request alive by itself.
  dropped.reset();
  // Both transfers are gone at once, before another frame is run.
  EXPECT_EQ(NetSystem::Get().runningCount(), 0u);
  world_.Step();
  cancelled->Cancel();  // done: nothing
  EXPECT_EQ(cancelled->state(), HttpRequestState::Cancelled);
}

TEST_F(NetSystemTest, LimitsEndTheTransferAsAFailure) {
  server_.Serve("/big", std::string(10000, 'b'));
  server_.Serve("/slow", Route{std::string(4000, 's'), 200, 10, std::chrono::milliseconds(100)});
  struct Case {
    const char* name;
    std::string path;
    HttpRequestOptions options;
  };
  HttpRequestOptions small = Trusting();
  // A tenth of the 10000 byte body, so the limit is passed during the download.
  small.max_bytes = 1000;
  HttpRequestOptions hurried = Trusting();
  // Far below the 20 seconds StepUntilDone waits, so it is the request's own limit that ends the
  // transfer.
  hurried.timeout_ms = 300;
  const std::vector<Case> cases = {{"body over the size limit", "/big", small},
                                   {"whole-transfer timeout", "/slow", hurried}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto request = NetSystem::Get().HttpGet(server_.Url(c.path), c.options);
    ASSERT_TRUE(StepUntilDone(world_, *request));
    // Reaching a limit counts as Failed, which keeps it apart from a cancel made by the caller.
    EXPECT_EQ(request->state(), HttpRequestState::Failed);
  }
}

TEST(NetSystemUrl, OnlyAbsoluteHttpsAddressesWithAHostPass) {
  struct Case {
    const char* url;
    bool https;
  };
  const Case cases[] = {{"https://example.org/a/b", true},
                        {"HTTPS://example.org/", true},
                        {"https://127.0.0.1:8443/x", true},
                        {"http://example.org/", false},
                        {"ftp://example.org/", false},
                        {"example.org/a", false},
                        {"LanguageText/Textenglish", false},
                        {"https://", false},
                        {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NetSystem::IsHttpsUrl(c.url), c.https) << c.url;
  }
}

TEST(NetSystemLifetime, RequestsOutlivingTheSystemEndFailed) {
  auto cert = TestCertificate::Make();
  LocalHttpsServer server(&cert);
  server.Serve("/slow", Route{std::string(4000, 'z'), 200, 100, std::chrono::milliseconds(50)});
  // Declared outside the block so that the handle survives the world and its NetSystem.
  std::shared_ptr<HttpRequest> request;
  {
    testing_support::World world;
    HttpRequestOptions o;
    o.ca_file = cert.caFile();
    request = NetSystem::Get().HttpGet(server.Url("/slow"), o);
    world.Step();
  }
  EXPECT_EQ(NetSystem::Current(), nullptr);
  // The system ended the request on its way out, so a holder sees a final state instead of one
  // that stays Running for ever.
  EXPECT_EQ(request->state(), HttpRequestState::Failed);
  // Cancelling must still be possible after the system is gone, since a holder may not know that
  // it has ended.
  request->Cancel();
}

}  // namespace
