// platform/net: HTTPS GET for the framework's downloads, polled once per
// frame on the main thread (libcurl's multi interface; no thread of its own).
// libcurl is opened by the first HttpGet or IsHttpsUrl; without it every
// request fails at once ("no libcurl: ...") and no address counts as https.
//
//   auto request = NetSystem::Get().HttpGet("https://host/table.json");
//   ... each frame: if (request->isDone()) use request->text() ...
//
// One NetSystem is live at a time, created by the Platform; it polls at the
// start of every frame (the Input phase), so a routine that waits on a
// request sees the frame's progress. Certificate checks (peer and host) are
// always on; a test trusts its own certificate through the request's
// `ca_file`, never by switching checks off. Requests outliving the system
// end Failed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/net/http_request.h"

namespace platform {

class NetSystem {
 public:
  NetSystem();
  ~NetSystem();
  NetSystem(const NetSystem&) = delete;
  NetSystem& operator=(const NetSystem&) = delete;

  static NetSystem& Get();
  static NetSystem* Current() { return current_; }

  // Starts a GET. A refused address (not https when required, malformed)
  // gives a request that is already Failed.
  std::shared_ptr<HttpRequest> HttpGet(const std::string& url, HttpRequestOptions options = {});

  // Advances every transfer without blocking; the frame calls it once.
  void Poll();
  size_t runningCount() const { return running_.size(); }

  // Whether `url` is an absolute https address with a host.
  static bool IsHttpsUrl(const std::string& url);

 private:
  friend class HttpRequest;
  void Detach(HttpRequest& request);

  static inline NetSystem* current_ = nullptr;
  void* multi_ = nullptr;  // CURLM*, made by the first request
  std::vector<HttpRequest*> running_;
  Engine::HandlerId poll_handler_ = 0;
};

}  // namespace platform
