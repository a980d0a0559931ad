/*
 * Loads libcurl at run time and fills a table of function pointers, keeping the first failure as
 * text. Get runs Open once, starts the library and returns null whenever that text is set.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include "platform/log/log.h"

namespace platform {

CurlLibrary CurlLibrary::Open(const char* soname) {
  CurlLibrary curl;
  void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* why = dlerror();
    curl.error = std::string("no libcurl: ") + (why ? why : soname);
    return curl;
  }
  auto find = [&](const char* name) -> void* {
    void* f = dlsym(lib, name);
    // Later missing names leave their pointers null without replacing the first reason.
    if (!f && curl.error.empty()) {
      const char* why = dlerror();
      curl.error = std::string("no libcurl: ") + (why ? why : name);
    }
    return f;
  };
// The member name doubles as the symbol to look up, and its type comes from curl's own
// declaration.
#define BRUMO_CURL_FIND(name) curl.name = reinterpret_cast<decltype(curl.name)>(find(#name));
  BRUMO_CURL_FUNCTIONS(BRUMO_CURL_FIND)
#undef BRUMO_CURL_FIND
  return curl;
}

const CurlLibrary* CurlLibrary::Get(std::string* error) {
  // A failure is cached too: later calls report the same error without trying again.
  static const CurlLibrary curl = [] {
    CurlLibrary c = Open("libcurl.so.4");
    if (c.error.empty()) {
      const CURLcode code = c.curl_global_init(CURL_GLOBAL_DEFAULT);
      if (code != CURLE_OK)
        c.error = std::string("libcurl did not start: ") + c.curl_easy_strerror(code);
    }
    if (!c.error.empty()) Log::Error("NetSystem: " + c.error);
    return c;
  }();
  if (!curl.error.empty()) {
    if (error) *error = curl.error;
    return nullptr;
  }
  return &curl;
}

}  // namespace platform
