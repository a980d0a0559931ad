/*
 * Describes the machine the program runs on, or a fixed phone in its place. The host probe reads
 * small system files through helpers that return an empty string when a file or key is missing,
 * and each field then falls back to a plain default, so a restricted system still gets a complete
 * answer. The host result is kept after the first call.
 */
#include "platform/device/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

namespace platform {
namespace {

std::string Trim(std::string s) {
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  return s.substr(i);
}

// A file that can't be opened gives an empty line, which callers take as "not reported".
std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

// The value after "key:" (cpuinfo, meminfo) or "key=" (os-release) on the first matching line.
std::string FindValue(const char* path, std::string_view key, char separator) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    size_t sep = line.find(separator, key.size());
    // Only blanks may stand between key and separator. Looking for "model" would thus skip a
    // "model name : ..." line, although it starts with the same letters.
    if (sep == std::string::npos || Trim(line.substr(key.size(), sep - key.size())) != "") continue;
    std::string value = Trim(line.substr(sep + 1));
    // os-release values are often quoted; one matching outer pair is removed.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

SystemInfo ProbeHost() {
  SystemInfo info;
  utsname uts{};
  bool have_uts = uname(&uts) == 0;

  std::string vendor = ReadFirstLine("/sys/class/dmi/id/sys_vendor");
  std::string product = ReadFirstLine("/sys/class/dmi/id/product_name");
  if (!product.empty()) {
    info.deviceModel = vendor.empty() ? product : product + " (" + vendor + ")";
  } else {
    info.deviceModel = "PC";
  }

  char host[256] = {};
  // One byte is held back in the zeroed buffer, because a truncated host name may come without its
  // terminator.
  if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
    info.deviceName = host;
  } else {
    info.deviceName = "localhost";
  }

  std::string distro = FindValue("/etc/os-release", "PRETTY_NAME", '=');
  info.operatingSystem = "Linux";
  // The parts are joined as kernel release, distribution and machine, leaving out what couldn't be
  // read.
  if (have_uts) info.operatingSystem += std::string(" ") + uts.release;
  if (!distro.empty()) info.operatingSystem += " " + distro;
  if (have_uts) info.operatingSystem += std::string(" ") + uts.machine;

  info.processorType = FindValue("/proc/cpuinfo", "model name", ':');
  if (info.processorType.empty()) info.processorType = have_uts ? uts.machine : "unknown";
  // `hardware_concurrency` may return 0 when the count is unknown.
  info.processorCount = std::max(1u, std::thread::hardware_concurrency());

  // The highest clock the kernel reports, else the current one of cpuinfo.
  const std::string max_khz =
      ReadFirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (!max_khz.empty()) {
    // The kernel gives kilohertz: 3600000 becomes 3600 MHz.
    info.processorFrequency = static_cast<int>(std::strtoll(max_khz.c_str(), nullptr, 10) / 1000);
  } else {
    info.processorFrequency =
        static_cast<int>(std::strtod(FindValue("/proc/cpuinfo", "cpu MHz", ':').c_str(), nullptr));
  }

  std::string mem = FindValue("/proc/meminfo", "MemTotal", ':');  // "16318412 kB"
  // Parsing stops at the blank before "kB", so the sample gives 16318412 / 1024 = 15935. A missing
  // line gives 0.
  info.systemMemorySize = static_cast<int>(std::strtoll(mem.c_str(), nullptr, 10) / 1024);

  info.graphicsDeviceName = "Null Device";
  return info;
}

}  // namespace

const SystemInfo& HostSystemInfo() {
  // C++ runs this initialiser once, even if several threads make the first call together.
  static const SystemInfo info = ProbeHost();
  return info;
}

SystemInfo SimulatedPhoneSystemInfo() {
  SystemInfo info;
  info.deviceModel = "Brumo Simulated Phone";
  info.deviceName = "android-phone";
  info.operatingSystem = "Android OS 13 / API-33";
  info.processorType = "ARM64 FP ASIMD AES";
  info.processorCount = 8;
  info.processorFrequency = 2400;
  info.systemMemorySize = 5632;
  info.graphicsDeviceName = "Simulated Mobile GPU";
  info.graphicsMemorySize = 1024;
  return info;
}

}  // namespace platform
