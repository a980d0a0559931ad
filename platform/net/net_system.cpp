/*
 * Runs HTTP downloads on libcurl's multi interface and reports their results through HttpRequest
 * objects. HttpGet sets up a transfer and lists it in running_; Poll then moves the data, which
 * arrives through OnData, and turns curl's completion messages into final states. Success,
 * failure, cancellation and shutdown all pass through Finish, which detaches the request from the
 * system and frees its curl handle. The system holds plain pointers to requests owned by callers,
 * so a request has to be detached before it is destroyed.
 */
#include "platform/net/net_system.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/net/curl_library.h"

namespace platform {
namespace {

CURL* Easy(void* p) {
  return static_cast<CURL*>(p);
}

// For code that holds a transfer or the multi handle, which exist only once
// the library is open.
const CurlLibrary& Curl() {
  const CurlLibrary* curl = CurlLibrary::Get();
  assert(curl && "a curl handle without libcurl");
  return *curl;
}

}  // namespace

// --- HttpRequest -----------------------------------------------------------

HttpRequest::HttpRequest(NetSystem* system, std::string url, HttpRequestOptions options)
    : system_(system), url_(std::move(url)), options_(std::move(options)) {}

HttpRequest::~HttpRequest() {
  // Takes a running request out of running_ and out of curl, both of which hold its raw address.
  Cancel();
}

float HttpRequest::downloadProgress() const {
  if (state_ == HttpRequestState::Succeeded) return 1.0f;
  if (content_length_ == 0) return 0.0f;
  // 512 bytes of an announced 2048 give 0.25. The cap below covers a body that grows past the
  // announced size.
  const double p = static_cast<double>(body_.size()) / static_cast<double>(content_length_);
  return static_cast<float>(std::min(p, 1.0));
}

void HttpRequest::Cancel() {
  if (isDone()) return;
  Finish(HttpRequestState::Cancelled, "cancelled");
}

void HttpRequest::Finish(HttpRequestState state, std::string error) {
  state_ = state;
  error_ = std::move(error);
  // Detaching comes before the cleanup below, because curl wants a handle removed from its multi
  // set before it is freed. A request that failed during setup has no system, and perhaps no
  // handle, so each step is conditional.
  if (system_) system_->Detach(*this);
  if (easy_) {
    Curl().curl_easy_cleanup(Easy(easy_));
    easy_ = nullptr;
  }
}

size_t HttpRequest::OnData(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  const size_t n = size * count;
  // Tested before appending, so the body never exceeds max_bytes; a body of exactly that size is
  // accepted. The flag lets Poll report the limit instead of curl's general write error.
  if (request->body_.size() + n > request->options_.max_bytes) {
    request->too_large_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  request->body_.append(data, n);
  return n;
}

// --- NetSystem ---------------------------------------------------------------

NetSystem::NetSystem() {
  if (current_) {
    Log::Error("NetSystem: a second network system was created while one is live");
    std::abort();
  }
  // libcurl and the multi handle wait for the first request.
  current_ = this;
  // Without a live engine no handler is added: poll_handler_ stays 0 and transfers advance only
  // when Poll is called directly.
  if (Engine* engine = Engine::Current()) {
    poll_handler_ = engine->AddHandler(FramePhase::Input, [this] { Poll(); });
  }
}

NetSystem::~NetSystem() {
  if (poll_handler_) {
    // The handler captures this, so it must not stay in an engine that outlives the system.
    if (Engine* engine = Engine::Current()) engine->RemoveHandler(poll_handler_);
  }
  // Requests may outlive the system: they end Failed and forget it.
  while (!running_.empty()) {
    // Finish erases the request from running_ through Detach, which is what ends this loop.
    running_.back()->Finish(HttpRequestState::Failed, "the network system has shut down");
  }
  if (multi_) Curl().curl_multi_cleanup(static_cast<CURLM*>(multi_));
  current_ = nullptr;
}

NetSystem& NetSystem::Get() {
  assert(current_ && "no network system is live");
  return *current_;
}

bool NetSystem::IsHttpsUrl(const std::string& url) {
  const CurlLibrary* curl = CurlLibrary::Get();
  if (!curl) return false;  // nothing could be fetched from it anyway
  CURLU* h = curl->curl_url();
  if (!h) return false;
  bool ok = false;
  // Without CURLU_NON_SUPPORT_SCHEME only schemes this libcurl speaks parse.
  if (curl->curl_url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl->curl_url_get(h, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl->curl_url_get(h, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
      ok = std::string(scheme) == "https" && host[0] != '\0';
    }
    // The caller owns the strings curl_url_get returns. A part that was not fetched is still null,
    // which curl_free ignores.
    curl->curl_free(scheme);
    curl->curl_free(host);
  }
  curl->curl_url_cleanup(h);
  return ok;
}

std::shared_ptr<HttpRequest> NetSystem::HttpGet(const std::string& url,
                                                HttpRequestOptions options) {
  // The system stays null until the transfer has been added, so an early Finish does not try to
  // detach a request that was never listed. The constructor is private, which rules out
  // make_shared.
  std::shared_ptr<HttpRequest> request(new HttpRequest(nullptr, url, std::move(options)));
  HttpRequestOptions& o = request->options_;
  std::string missing;
  const CurlLibrary* curl = CurlLibrary::Get(&missing);
  if (!curl) {
    request->Finish(HttpRequestState::Failed, missing);
    return request;
  }
  if (!multi_) multi_ = curl->curl_multi_init();
  if (!multi_) {
    request->Finish(HttpRequestState::Failed, "cannot create the transfer set");
    return request;
  }
  if (o.require_https && !IsHttpsUrl(url)) {
    request->Finish(HttpRequestState::Failed, "refused: not an https address: " + url);
    return request;
  }
  CURL* easy = curl->curl_easy_init();
  if (!easy) {
    request->Finish(HttpRequestState::Failed, "cannot create a transfer");
    return request;
  }
  request->easy_ = easy;
  const char* protocols = o.require_https ? "https" : "http,https";
  curl->curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
  // Redirects get the same restriction as the first address, so an https-only request cannot be
  // led to plain http.
  curl->curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl->curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl->curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(o.max_redirects));
  curl->curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 makes curl require that the certificate matches the host name.
  curl->curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!o.ca_file.empty()) curl->curl_easy_setopt(easy, CURLOPT_CAINFO, o.ca_file.c_str());
  // Keeps libcurl from using signals for its timeouts, since signals affect the whole process.
  curl->curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl->curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connect_timeout_ms));
  curl->curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeout_ms));
  if (o.stall_timeout_ms > 0) {
    curl->curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl counts this time in whole seconds: 30000 ms gives 30, while 500 ms would divide to 0
    // and turn the check off, so it is raised to 1.
    curl->curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                           std::max(1L, static_cast<long>(o.stall_timeout_ms / 1000)));
  }
  // Refuses a body whose announced size is over the limit before it is downloaded; OnData catches
  // one that announces no size.
  curl->curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.max_bytes));
  curl->curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnData);
  curl->curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  // The buffer is a member of the request, so it stays valid until Finish frees the handle that
  // writes to it.
  curl->curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error_buffer_);
  curl->curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  if (curl->curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    request->Finish(HttpRequestState::Failed, "cannot start the transfer");
    return request;
  }
  request->system_ = this;
  running_.push_back(request.get());
  return request;
}

void NetSystem::Detach(HttpRequest& request) {
  if (request.easy_)
    Curl().curl_multi_remove_handle(static_cast<CURLM*>(multi_), Easy(request.easy_));
  // Erasing changes running_, so Detach must not be reached from inside a loop that iterates over
  // it.
  std::erase(running_, &request);
  request.system_ = nullptr;
}

void NetSystem::Poll() {
  if (running_.empty()) return;
  const CurlLibrary& curl = Curl();
  CURLM* multi = static_cast<CURLM*>(multi_);
  int still_running = 0;
  curl.curl_multi_perform(multi, &still_running);
  for (HttpRequest* r : running_) {
    curl_off_t length = -1;
    // Curl reports -1 while the size is unknown; content_length_ then keeps its earlier value,
    // initially 0.
    if (curl.curl_easy_getinfo(Easy(r->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
            CURLE_OK &&
        length > 0) {
      r->content_length_ = static_cast<uint64_t>(length);
    }
  }
  int left = 0;
  // Walks curl's messages rather than running_, because Finish removes entries from that list.
  while (CURLMsg* message = curl.curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpRequest* r = nullptr;
    // Returns the request pointer that HttpGet stored with CURLOPT_PRIVATE.
    curl.curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
    if (!r) continue;
    // The result and the response code are read before Finish, which removes and frees the handle
    // and so invalidates the message.
    const CURLcode code = message->data.result;
    curl.curl_easy_getinfo(Easy(r->easy_), CURLINFO_RESPONSE_CODE, &r->response_code_);
    if (code != CURLE_OK) {
      // The most specific reason wins: the size limit, then curl's detailed text for this
      // transfer, then the general text for the code.
      std::string text = r->too_large_         ? "the answer is larger than the limit"
                         : r->error_buffer_[0] ? r->error_buffer_
                                               : curl.curl_easy_strerror(code);
      r->Finish(HttpRequestState::Failed, std::move(text));
    } else if (r->response_code_ >= 400) {
      r->Finish(HttpRequestState::Failed, "HTTP " + std::to_string(r->response_code_));
    } else {
      r->Finish(HttpRequestState::Succeeded, "");
    }
  }
}

}  // namespace platform
