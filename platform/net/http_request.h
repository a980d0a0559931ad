// One HTTP GET in flight or finished, polled by the NetSystem once per frame.
//
// The caller owns the request; dropping it cancels a transfer that is still
// running. Everything here is read on the main thread between frames: the
// fields change only inside NetSystem::Poll.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class NetSystem;

struct HttpRequestOptions {
  // Refuses any address (and any redirect) that is not https.
  bool require_https = true;
  // PEM file of the certificates to trust for this request only; empty: the
  // system's store. Peer and host are verified either way.
  std::string ca_file;
  // Whole-transfer limit; 0: none (a slow but moving download may take long).
  int timeout_ms = 0;
  int connect_timeout_ms = 10000;
  // A transfer that moves less than one byte per second for this long fails.
  int stall_timeout_ms = 30000;
  // Larger bodies fail instead of filling memory.
  uint64_t max_bytes = 16u << 20;
  int max_redirects = 5;
};

enum class HttpRequestState : uint8_t { Running, Succeeded, Failed, Cancelled };

class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const { return url_; }
  HttpRequestState state() const { return state_; }
  bool isDone() const { return state_ != HttpRequestState::Running; }
  // Finished with a 2xx answer (after redirects).
  bool succeeded() const { return state_ == HttpRequestState::Succeeded; }
  // Empty unless failed or cancelled. An answer of 400 or more is a failure.
  const std::string& error() const { return error_; }
  long responseCode() const { return response_code_; }
  // The body received so far (complete once succeeded).
  const std::string& text() const { return body_; }
  uint64_t downloadedBytes() const { return body_.size(); }
  // The announced size; 0 while unknown or not announced.
  uint64_t contentLength() const { return content_length_; }
  // 0 to 1 by announced size; 0 while unknown, 1 once succeeded.
  float downloadProgress() const;

  // Stops the transfer; the request ends Cancelled. Nothing once done.
  void Cancel();

 private:
  friend class NetSystem;
  HttpRequest(NetSystem* system, std::string url, HttpRequestOptions options);
  void Finish(HttpRequestState state, std::string error);
  static size_t OnData(char* data, size_t size, size_t count, void* self);

  NetSystem* system_;  // null once detached (done, cancelled or system gone)
  std::string url_;
  HttpRequestOptions options_;
  void* easy_ = nullptr;  // CURL*, owned while running
  char error_buffer_[256] = {};
  HttpRequestState state_ = HttpRequestState::Running;
  std::string error_;
  std::string body_;
  long response_code_ = 0;
  uint64_t content_length_ = 0;
  bool too_large_ = false;
};

}  // namespace platform
