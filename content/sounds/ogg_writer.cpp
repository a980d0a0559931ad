/*
 * Encodes one mono clip in a single call: samples pass in blocks through the Vorbis analysis,
 * finished blocks become packets, packets fill Ogg pages, and pages go to disk. Encoder holds the
 * library state for that whole call and frees it on return or throw. The three header packets must
 * be flushed before the first audio packet goes in. One flag carries a write failure out of the
 * nested loops to the place that closes and removes the file.
 */
#include "content/sounds/ogg_writer.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace content {
namespace {

// Frames handed to the encoder per analysis call.
constexpr int kBlock = 4096;

// Owns the libvorbis/libogg state; the clear calls are safe on states that
// were initialised, which is why each flag records how far set-up got.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool dsp_ready = false;
  bool stream_ready = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Tears down in reverse order of set-up: the block belongs to the dsp state, which in turn
  // refers to info, so info goes last.
  ~Encoder() {
    if (stream_ready) ogg_stream_clear(&stream);
    if (dsp_ready) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool WritePage(std::FILE* out, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) ==
             static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) ==
             static_cast<size_t>(page.body_len);
}

}  // namespace

void WriteOggVorbis(const std::string& file, const std::vector<float>& samples, int frequency,
                    std::uint32_t serial, float quality) {
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, 1, frequency, quality) != 0) {
    throw std::runtime_error("vorbis encoder refuses " + std::to_string(frequency) + " Hz");
  }
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.dsp_ready = true;
  // The mask keeps the number a non-negative int; serials that differ only in the top bit
  // therefore give the same stream number.
  ogg_stream_init(&enc.stream, static_cast<int>(serial & 0x7fffffffu));
  enc.stream_ready = true;

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw std::runtime_error("cannot write " + file);
  bool ok = true;

  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &header_comment);
  ogg_stream_packetin(&enc.stream, &header_code);
  ogg_page page;
  // The headers end on a page of their own, as decoders expect.
  while (ok && ogg_stream_flush(&enc.stream, &page) != 0) ok = WritePage(out.get(), page);

  size_t done = 0;
  bool eos = false;
  while (ok && !eos) {
    // For 10000 samples the passes take 4096, 4096, 1808 and then 0; empty input starts at 0
    // straight away.
    const size_t n = std::min<size_t>(kBlock, samples.size() - done);
    if (n == 0) {
      vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
      std::copy_n(samples.data() + done, n, buffer[0]);
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
      done += n;
    }
    while (ok && vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
        ogg_stream_packetin(&enc.stream, &packet);
        while (ok && ogg_stream_pageout(&enc.stream, &page) != 0) {
          ok = WritePage(out.get(), page);
          // The end mark set by the zero-length write forces out even a part-filled page, and
          // seeing that page is what ends the outer loop.
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  // release() keeps the smart pointer from closing the file twice. Buffered bytes may fail to
  // reach the disk only here, so the result counts as a write error.
  if (std::fclose(out.release()) != 0) ok = false;
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace content
