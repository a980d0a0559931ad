// Fixtures of the device tests: each test starts from a fresh device of its
// profile and leaves a desktop behind for the rest of the binary.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace device_test {

class DesktopDevice : public ::testing::Test {
 protected:
  void SetUp() override { platform::Device::Reset(platform::Profile::Desktop); }
  void TearDown() override { platform::Device::Reset(platform::Profile::Desktop); }
};

class PhoneDevice : public ::testing::Test {
 protected:
  void SetUp() override { platform::Device::Reset(platform::Profile::Phone); }
  void TearDown() override { platform::Device::Reset(platform::Profile::Desktop); }
};

// Sets (or, with nullopt, unsets) an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace device_test
