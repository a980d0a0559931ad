// Writes mono float PCM as Ogg Vorbis, byte-for-byte reproducible.
//
// libsndfile's Ogg writer picks a random stream serial number, so two runs
// over the same samples give different files; the build wants identical
// outputs from identical inputs, so the stream is encoded here with
// libvorbisenc and a serial number the caller derives from the clip name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Quality as libvorbis takes it (-0.1 .. 1.0); 0 is about a tenth of WAV.
// Throws std::runtime_error when the encoder refuses the settings or the file
// cannot be written (a partly written file is removed).
void WriteOggVorbis(const std::string& file, const std::vector<float>& samples, int frequency,
                    std::uint32_t serial, float quality = 0.0f);

}  // namespace content
