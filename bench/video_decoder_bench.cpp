// The splash video's decoding: our decoder's frame (decode, RGBA conversion,
// rows flipped bottom to top) against FFmpeg's bare decode of the same clip
// in the same binary, so the ratio shows what the conversion costs.
//
// The clip is made here with Debian's ffmpeg command (1280x720, 3 s, 25 fps).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Runs ffmpeg with an argument vector, never through a shell: the path
// comes from the environment's temporary folder.
bool MakeClip(const std::string& path) {
  std::vector<std::string> args = {
      "ffmpeg", "-loglevel", "error",    "-y",
      "-f",     "lavfi",     "-i",       "testsrc=size=1280x720:rate=25",
      "-t",     "3",         "-pix_fmt", "yuv420p",
      "-c:v",   "mpeg4",     "-q:v",     "4",
      path};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::string& Clip() {
  static const std::string path = [] {
    const std::string p =
        (std::filesystem::temp_directory_path() / "brumo_bench_720p.mp4").string();
    if (!std::filesystem::exists(p) && !MakeClip(p)) return std::string();
    return p;
  }();
  return path;
}

// Ours: every frame of the clip through AdvanceTo.
void BM_OurDecoderFrames(benchmark::State& state) {
  if (Clip().empty()) return state.SkipWithError("ffmpeg could not make the clip");
  int64_t frames = 0;
  for (auto _ : state) {
    auto video = platform::VideoDecoder::Open(Clip(), nullptr);
    double t = 0;
    while (video->AdvanceTo(t)) t += 0.04;
    frames += video->framesDecoded();
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_OurDecoderFrames)->Unit(benchmark::kMillisecond);

// Peer: FFmpeg's decode loop alone, no conversion.
void BM_FfmpegDecodeOnly(benchmark::State& state) {
  if (Clip().empty()) return state.SkipWithError("ffmpeg could not make the clip");
  int64_t frames = 0;
  for (auto _ : state) {
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, Clip().c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, format->streams[stream]->codecpar);
    avcodec_open2(codec, decoder, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == stream) {
        avcodec_send_packet(codec, packet);
        while (avcodec_receive_frame(codec, frame) == 0) ++frames;
      }
      av_packet_unref(packet);
    }
    avcodec_send_packet(codec, nullptr);
    while (avcodec_receive_frame(codec, frame) == 0) ++frames;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_FfmpegDecodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace
