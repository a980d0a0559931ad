// A real HTTPS (or plain HTTP) server on 127.0.0.1 for download tests, with
// a self-signed certificate made here through OpenSSL.
//
//   auto cert = TestCertificate::Make();
//   LocalHttpsServer server(cert);
//   server.Serve("/Text/english.json", body);
//   options.ca_file = cert.caFile();   // trust it for this request only
//
// The server answers on its own thread; tests poll the client from the main
// thread. Paths without content answer 404.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testing_support {

class TestCertificate {
 public:
  // A self-signed certificate for `host` (an IP address or a DNS name),
  // usable as its own certificate authority.
  static TestCertificate Make(const std::string& host = "127.0.0.1");
  ~TestCertificate();
  TestCertificate(TestCertificate&&) = default;

  const std::string& certPem() const { return cert_pem_; }
  const std::string& keyPem() const { return key_pem_; }
  // A PEM file holding the certificate only (removed with this object).
  const std::string& caFile() const { return ca_file_; }

 private:
  TestCertificate() = default;
  std::string cert_pem_;
  std::string key_pem_;
  std::string ca_file_;
};

struct Route {
  std::string body;
  int status = 200;
  // Sent in pieces with a pause after each (a slow download); 0: at once.
  size_t chunk = 0;
  std::chrono::milliseconds pause{0};
  // Announce the size (Content-Length); false: chunked transfer.
  bool announce_length = true;
};

class LocalHttpsServer {
 public:
  // HTTPS with `cert`; without it, plain HTTP.
  explicit LocalHttpsServer(const TestCertificate* cert);
  ~LocalHttpsServer();

  int port() const { return port_; }
  // Scheme, 127.0.0.1, the port, then `path`.
  std::string Url(const std::string& path) const;
  void Serve(const std::string& path, Route route);
  void Serve(const std::string& path, std::string body) { Serve(path, Route{std::move(body)}); }
  // GET requests seen for `path`.
  int hits(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool https_;
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
};

}  // namespace testing_support
