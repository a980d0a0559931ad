// platform/net: libcurl, opened when the first request needs it rather than
// linked. Its TLS, Kerberos, LDAP and SSH libraries add megabytes of mapped
// pages to every run, while most runs download nothing.
#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlLibrary {
#define BRUMO_CURL_FUNCTIONS(X) \
  X(curl_global_init)           \
  X(curl_easy_init)             \
  X(curl_easy_setopt)           \
  X(curl_easy_getinfo)          \
  X(curl_easy_cleanup)          \
  X(curl_easy_strerror)         \
  X(curl_multi_init)            \
  X(curl_multi_add_handle)      \
  X(curl_multi_remove_handle)   \
  X(curl_multi_perform)         \
  X(curl_multi_info_read)       \
  X(curl_multi_cleanup)         \
  X(curl_url)                   \
  X(curl_url_set)               \
  X(curl_url_get)               \
  X(curl_url_cleanup)           \
  X(curl_free)
#define BRUMO_CURL_POINTER(name) decltype(&::name) name = nullptr;
  BRUMO_CURL_FUNCTIONS(BRUMO_CURL_POINTER)
#undef BRUMO_CURL_POINTER

  std::string error;  // why the library cannot be used; empty when it can

  // The run's libcurl ("libcurl.so.4", from the system's library path),
  // opened and started (curl_global_init) on the first call; null, with the
  // reason in `error` and logged once, when it is missing. Main thread only.
  static const CurlLibrary* Get(std::string* error = nullptr);

  // Opens `soname` and finds every function; `error` says what is missing.
  // Does not start the library. Kept open for the rest of the run.
  static CurlLibrary Open(const char* soname);
};

}  // namespace platform
