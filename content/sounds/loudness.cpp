/*
 * Measures a mono clip with libebur128 and scales it in place to a wanted level. The scaling
 * starts from the measurement, which also tells it when a clip is silent and must be left alone.
 */
#include "content/sounds/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace content {
namespace {

constexpr double kGatingBlockSeconds = 0.4;

// ebur128_destroy takes the pointer's address and nulls it; here that is the deleter's own copy.
struct MeterDeleter {
  void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

}  // namespace

double IntegratedLoudness(const std::vector<float>& samples, int rate) {
  std::unique_ptr<ebur128_state, MeterDeleter> meter(
      ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I));
  if (!meter) throw std::runtime_error("loudness meter: cannot start");
  const size_t block = static_cast<size_t>(std::ceil(kGatingBlockSeconds * rate));
  std::vector<float> padded;
  const std::vector<float>* measured = &samples;
  // The meter needs one full block to give a reading: 19200 samples at 48000 Hz.
  if (samples.size() < block) {
    padded = samples;
    padded.resize(block, 0.0f);
    measured = &padded;
  }
  if (ebur128_add_frames_float(meter.get(), measured->data(), measured->size()) != EBUR128_SUCCESS)
    throw std::runtime_error("loudness meter: cannot measure");
  double lufs = 0;
  if (ebur128_loudness_global(meter.get(), &lufs) != EBUR128_SUCCESS)
    throw std::runtime_error("loudness meter: no result");
  return std::isfinite(lufs) ? lufs : -std::numeric_limits<double>::infinity();
}

float NormaliseLoudness(std::vector<float>& samples, int rate, double target, float ceiling) {
  const double lufs = IntegratedLoudness(samples, rate);
  if (!std::isfinite(lufs)) return 1.0f;
  float peak = 0.0f;
  for (float x : samples) peak = std::max(peak, std::abs(x));
  float gain = static_cast<float>(std::pow(10.0, (target - lufs) / 20.0));
  // From -26 to -20 LUFS the gain is 1.995; a peak of 0.6 would reach 1.197, so 0.89 / 0.6 = 1.483
  // is used instead.
  if (peak * gain > ceiling) gain = ceiling / peak;
  for (float& x : samples) x *= gain;
  return gain;
}

}  // namespace content
