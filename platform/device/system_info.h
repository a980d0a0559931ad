// What the device says about its hardware and system.
//
// The desktop values come from the host (/proc, /sys, uname) and are read once
// per process; the phone values describe a plausible mid-range phone and are
// constant, so phone runs report the same on every machine.
#pragma once

#include <string>

namespace platform {

struct SystemInfo {
  std::string deviceModel;
  std::string deviceName;
  std::string operatingSystem;
  std::string processorType;
  int processorCount = 1;
  int processorFrequency = 0;  // megahertz; 0 when the system does not say
  int systemMemorySize = 0;    // megabytes
  std::string graphicsDeviceName;
  int graphicsMemorySize = 0;  // megabytes; 0 when unknown (the headless renderer)
};

// The host, probed on first use. `graphicsDeviceName` is the headless renderer's
// until a window back end reports its own.
const SystemInfo& HostSystemInfo();
SystemInfo SimulatedPhoneSystemInfo();

}  // namespace platform
