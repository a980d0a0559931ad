// Loudness of the generated clips (EBU R128), so that every voice line and
// every effect plays at one perceived level whatever made it.
#pragma once

#include <vector>

namespace content {

// The level every voice line and one-shot effect is brought to, and the
// sample peak none may pass on the way (lossy coding overshoots a little
// more; the game's mixer limits what is left). The level leaves speech room
// for its peaks: at -18 LUFS the most peaky spoken lines met the ceiling and
// came out 2.5 LU quieter than the rest.
inline constexpr double kClipLoudness = -20.0;    // LUFS
inline constexpr float kClipPeakCeiling = 0.89f;  // about -1 dBFS

// Integrated loudness of a mono clip in LUFS. A clip shorter than one
// 400 ms gating block is measured over a block padded with silence; a
// silent clip is -infinity. Throws std::runtime_error when the meter fails.
double IntegratedLoudness(const std::vector<float>& samples, int rate);

// Scales `samples` to `target` LUFS, but never past `ceiling` in sample
// peak: a clip too peaky for the target comes out a little quieter. Silence
// is left as it is. Returns the gain applied.
float NormaliseLoudness(std::vector<float>& samples, int rate, double target = kClipLoudness,
                        float ceiling = kClipPeakCeiling);

}  // namespace content
