#include "core/utils.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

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

// MD5 (RFC 1321).
class Md5 {
 public:
  std::array<uint8_t, 16> Digest(std::string_view data) {
    uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::string msg(data);
    const uint64_t bit_len = static_cast<uint64_t>(data.size()) * 8;
    msg.push_back(static_cast<char>(0x80));
    while (msg.size() % 64 != 56) msg.push_back('\0');
    for (int i = 0; i < 8; ++i) msg.push_back(static_cast<char>((bit_len >> (8 * i)) & 0xff));
    for (size_t off = 0; off < msg.size(); off += 64) Block(h, msg.data() + off);
    std::array<uint8_t, 16> out{};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) out[i * 4 + j] = static_cast<uint8_t>((h[i] >> (8 * j)) & 0xff);
    return out;
  }

 private:
  static uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }
  static void Block(uint32_t h[4], const char* p) {
    static constexpr int s[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    uint32_t k[64];
    for (int i = 0; i < 64; ++i)
      k[i] = static_cast<uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      const auto* b = reinterpret_cast<const uint8_t*>(p + i * 4);
      m[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    uint32_t a = h[0], bb = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      if (i < 16) {
        f = (bb & c) | (~bb & d);
        g = i;
      } else if (i < 32) {
        f = (d & bb) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = bb ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (bb | ~d);
        g = (7 * i) % 16;
      }
      f = f + a + k[i] + m[g];
      a = d;
      d = c;
      c = bb;
      bb = bb + Rotl(f, s[i]);
    }
    h[0] += a;
    h[1] += bb;
    h[2] += c;
    h[3] += d;
  }
};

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
  uint8_t bytes[16];
  for (int i = 0; i < 16; i += 8) {
    const uint64_t bits = platform::Random::NextBits();
    std::memcpy(bytes + i, &bits, 8);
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
  for (uint8_t b : Md5().Digest(text)) {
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
