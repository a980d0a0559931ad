/*
 * Builds a throwaway certificate and answers GET requests on a free loopback port from a table of
 * routes. Make() signs the certificate with its own key and writes it to a temporary file for
 * clients to trust; the server reads the same PEM text back when it starts. A single handler
 * serves the paths: it counts the hit, looks up the route, then sends the body at once or in slow
 * pieces. The mutex guards the routes and hit counts, which the test thread and the server's
 * threads share.
 */
#include "tests/common/net/local_https_server.h"

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace testing_support {
namespace {

// The memory BIO owns the bytes that `data` points to, so they are copied into the string before
// BIO_free.
std::string ToPem(int (*write)(BIO*, void*), void* object) {
  BIO* bio = BIO_new(BIO_s_mem());
  write(bio, object);
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  std::string pem(data, static_cast<size_t>(n));
  BIO_free(bio);
  return pem;
}

// The certificate stands as both issuer and subject, since it signs itself. The "hash" value is
// computed from its public key, so the key must be set before this is called.
void AddExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) throw std::runtime_error("test certificate: bad extension " + value);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

bool IsIpAddress(const std::string& host) {
  return host.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

TestCertificate TestCertificate::Make(const std::string& host) {
  static std::atomic<long> serial{1};
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("test certificate: OpenSSL refused");
  // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(cert, 2);
  // The process id keeps serials of parallel test programs apart: the first certificate of process
  // 4321 gets 4321001, the next one 4321002.
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++ + static_cast<long>(getpid()) * 1000);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, NID_subject_key_identifier, "hash");
  AddExtension(cert, NID_subject_alt_name, (IsIpAddress(host) ? "IP:" : "DNS:") + host);
  // The signature covers the fields above, so signing comes after the last of them is set.
  X509_sign(cert, key, EVP_sha256());

  TestCertificate out;
  out.cert_pem_ =
      ToPem([](BIO* b, void* c) { return PEM_write_bio_X509(b, static_cast<X509*>(c)); }, cert);
  out.key_pem_ = ToPem(
      [](BIO* b, void* k) {
        return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr,
                                        nullptr);
      },
      key);
  X509_free(cert);
  EVP_PKEY_free(key);

  // mkstemp replaces the X's in place and creates the file, so the name is already taken when the
  // stream reopens it by path.
  char path[] = "/tmp/brumo-test-ca-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("test certificate: no temporary file");
  close(fd);
  std::ofstream(path, std::ios::binary) << out.cert_pem_;
  out.ca_file_ = path;
  return out;
}

TestCertificate::~TestCertificate() {
  // The name is still empty when Make() throws before the file exists; then there is nothing to
  // remove.
  if (!ca_file_.empty()) std::remove(ca_file_.c_str());
}

LocalHttpsServer::LocalHttpsServer(const TestCertificate* cert) : https_(cert != nullptr) {
  if (cert) {
    BIO* cb = BIO_new_mem_buf(cert->certPem().data(), static_cast<int>(cert->certPem().size()));
    BIO* kb = BIO_new_mem_buf(cert->keyPem().data(), static_cast<int>(cert->keyPem().size()));
    X509* x = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    EVP_PKEY* k = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    // The server's context takes its own references.
    server_ = std::make_unique<httplib::SSLServer>(x, k);
    X509_free(x);
    EVP_PKEY_free(k);
    BIO_free(cb);
    BIO_free(kb);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  // One request per connection: a kept-alive connection would hold stop()
  // for the keep-alive timeout.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Route route;
    {
      std::lock_guard lock(mutex_);
      // Counted before the lookup, so hits() also includes requests that got a 404.
      ++hits_[req.path];
      auto it = routes_.find(req.path);
      if (it == routes_.end()) {
        res.status = 404;
        return;
      }
      // Copied out so that the lock is not held through the pauses of a slow body; Serve() and
      // hits() stay usable meanwhile.
      route = it->second;
    }
    res.status = route.status;
    if (route.chunk == 0) {
      res.set_content(route.body, "text/plain");
      return;
    }
    // The providers run after this handler has returned, so they share ownership of the body. The
    // `route` they copy has given its body away and serves for chunk and pause.
    auto body = std::make_shared<std::string>(std::move(route.body));
    auto provider = [body, route](size_t offset, httplib::DataSink& sink) {
      // Without a length, the provider itself has to say when the body ends. Ten bytes in chunks
      // of 4 go out as 4, 4 and 2; the call at offset 10 then finishes the transfer.
      if (offset >= body->size()) {
        sink.done();
        return true;
      }
      const size_t n = std::min(route.chunk, body->size() - offset);
      if (!sink.write(body->data() + offset, n)) return false;
      std::this_thread::sleep_for(route.pause);
      return true;
    };
    if (route.announce_length) {
      // Here httplib stops asking once the announced number of bytes is sent, so no end check is
      // needed.
      res.set_content_provider(body->size(), "text/plain",
                               [body, route](size_t offset, size_t, httplib::DataSink& sink) {
                                 const size_t n = std::min(route.chunk, body->size() - offset);
                                 if (!sink.write(body->data() + offset, n)) return false;
                                 std::this_thread::sleep_for(route.pause);
                                 return true;
                               });
    } else {
      res.set_chunked_content_provider("text/plain", provider);
    }
  });
  // Bound before the thread starts, so the port is known and a failure can still throw from the
  // constructor with no thread to join.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("local server: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpsServer::~LocalHttpsServer() {
  // stop() makes the listening call return, which lets the join finish. Both come before the
  // members go, because the handler uses them through `this`.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LocalHttpsServer::Url(const std::string& path) const {
  return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpsServer::Serve(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

int LocalHttpsServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

}  // namespace testing_support
