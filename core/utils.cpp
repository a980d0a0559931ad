#include "core/utils.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "core/catched_exception.h"
#include "core/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/prefs/prefs.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"

namespace Kelto {
namespace {

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kUnixEpochTicks = 719162LL * Utils::kTicksPerDay;

int64_t LocalNowTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const int64_t offset = static_cast<int64_t>(local.tm_gmtoff);
  const int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
  return kUnixEpochTicks + (us + offset * 1000000LL) * 10;
}

std::function<int64_t()>& Clock() {
  static std::function<int64_t()> clock;
  return clock;
}

bool ParseInt64(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size()) return false;
  out = v;
  return true;
}

}  // namespace

platform::RuntimePlatform Utils::GetTargetPlatform() {
  return platform::Device::platform();
}

std::string Utils::GetApplicationBundle(platform::RuntimePlatform) {
  return platform::Device::identifier();
}

std::string Utils::NewGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  // From the system's entropy, not the game's generator: that one is seeded
  // the same at every headless boot, and every install would share one UID.
  uint8_t bytes[16];
  size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("no system entropy for a GUID");
    filled += static_cast<size_t>(n);
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1
  std::string out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0xf]);
  }
  return out;
}

std::string Utils::GetUID() {
  if (platform::Prefs::HasKey("UID")) return platform::Prefs::GetString("UID");
  std::string uid = NewGuid();
  platform::Prefs::SetString("UID", uid);
  NextFrameCall::SavePrefs();
  return uid;
}

std::string Utils::Md5Sum(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 is not available from OpenSSL");
  for (const unsigned char b : std::string_view(reinterpret_cast<const char*>(digest), size)) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0xf]);
  }
  return out;
}

int64_t Utils::NowTicks() {
  return Clock() ? Clock()() : LocalNowTicks();
}

void Utils::SetClock(std::function<int64_t()> clock) {
  Clock() = std::move(clock);
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey) {
  platform::Prefs::SetString(prefKey, std::to_string(NowTicks()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal) {
  return HasTimePassed(prefKey, static_cast<int64_t>(days) * kTicksPerDay, defVal);
}

bool Utils::HasTimePassed(std::string_view prefKey, int64_t delay_ticks, bool defVal) {
  int64_t stored = 0;
  if (!ParseInt64(platform::Prefs::GetString(prefKey), stored)) return defVal;
  return NowTicks() > stored + delay_ticks;
}

float Utils::GetClipLength(const platform::Animator& animator, std::string_view clipName) {
  if (auto length = animator.ClipLength(clipName)) return *length;
  platform::Log::Error("Animator [" + animator.gameObject().name() +
                       "] have no clip with name: " + std::string(clipName));
  return 0;
}

platform::Routine Utils::FadeAction(platform::CanvasGroup& group, float target, float duration,
                                    Action callback, bool toggle_object) {
  platform::Ref<platform::CanvasGroup> ref(group);
  target = std::clamp(target, 0.0f, 1.0f);
  if (target > 0.99f && toggle_object) ref->gameObject().SetActive(true);
  if (duration <= 0) {
    ref->alpha(target);
  } else {
    const float speed = std::fabs(target - ref->alpha()) / duration;
    while (ref && ref->alpha() != target) {
      const float step = speed * platform::Time::unscaledDeltaTime();
      const float a = ref->alpha();
      ref->alpha(std::fabs(target - a) <= step ? target : a + (target > a ? step : -step));
      if (ref->alpha() == target) break;
      co_yield nullptr;
    }
    if (!ref) co_return;
  }
  if (toggle_object && target < 0.01f) ref->gameObject().SetActive(false);
  if (callback) callback();
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0 : std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(platform::Vec3 current, platform::Vec3 target, float duration) {
  if (duration == 0) return 0;
  const platform::Vec3 d{target.x - current.x, target.y - current.y, target.z - current.z};
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / duration;
}

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return 0;
  const float lo = std::min(min_aspect, max_aspect);
  const float hi = std::max(min_aspect, max_aspect);
  // Equal or non-positive bounds would divide by zero: no range, no delta.
  if (hi <= 0 || lo >= hi) return 0;
  const float aspect = std::clamp(camera->aspect(), lo, hi);
  return (aspect / hi - lo / hi) / (1 - lo / hi);
}

std::string Utils::UnencodeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "&#") == 0) {
      const size_t end = text.find(';', i + 2);
      if (end != std::string_view::npos) {
        i = end + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

void Utils::LogException(const std::exception& e, std::string_view prefix) {
  CatchedException::Log(prefix, e);
}

void Utils::LogException(std::exception_ptr e, std::string_view prefix) {
  CatchedException::Log(prefix, std::move(e));
}

bool Utils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace Kelto
