#include "platform/video/video_decoder.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/version.h>
#include <libswscale/swscale.h>
#include <libswscale/version.h>
}

namespace platform {
namespace {

// FFmpeg's libraries, opened on the first video rather than linked: they
// bring in some eighty more shared libraries, which every start would map
// and relocate for a splash video that is off by default. Opened by the
// names of the versions the headers describe, from the system's library
// path only.
struct Av {
#define BRUMO_AV_FUNCTIONS(X)      \
  X(av_strerror)                   \
  X(av_log_set_level)              \
  X(av_dict_set)                   \
  X(av_dict_free)                  \
  X(av_frame_alloc)                \
  X(av_frame_free)                 \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_unref)               \
  X(avcodec_alloc_context3)        \
  X(avcodec_free_context)          \
  X(avcodec_parameters_to_context) \
  X(avcodec_open2)                 \
  X(avcodec_send_packet)           \
  X(avcodec_receive_frame)         \
  X(avformat_open_input)           \
  X(avformat_find_stream_info)     \
  X(avformat_close_input)          \
  X(av_find_best_stream)           \
  X(av_read_frame)                 \
  X(sws_getCachedContext)          \
  X(sws_scale)                     \
  X(sws_freeContext)
#define BRUMO_AV_POINTER(name) decltype(&::name) name = nullptr;
  BRUMO_AV_FUNCTIONS(BRUMO_AV_POINTER)
#undef BRUMO_AV_POINTER

  std::string error;  // why the libraries are not there; empty when they are
};

#define BRUMO_AV_STRING(x) #x
#define BRUMO_AV_SONAME(lib, major) ("lib" lib ".so." BRUMO_AV_STRING(major))

// Null, with the reason in `error`, when a library or a function is missing;
// tried once per run. Main thread only, like the decoder.
const Av* LoadAv(std::string* error) {
  static const Av av = [] {
    Av a;
    void* libs[4] = {};
    const char* names[4] = {
        BRUMO_AV_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
        BRUMO_AV_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
        BRUMO_AV_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
        BRUMO_AV_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    };
    for (int i = 0; i < 4; ++i) {
      // Kept open for the rest of the run, as linked libraries would be.
      libs[i] = dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
      if (!libs[i]) {
        const char* why = dlerror();
        a.error = std::string("no FFmpeg: ") + (why ? why : names[i]);
        return a;
      }
    }
    auto find = [&](const char* name) -> void* {
      for (void* lib : libs) {
        if (void* f = dlsym(lib, name)) return f;
      }
      if (a.error.empty()) a.error = std::string("no FFmpeg function ") + name;
      return nullptr;
    };
#define BRUMO_AV_FIND(name) a.name = reinterpret_cast<decltype(a.name)>(find(#name));
    BRUMO_AV_FUNCTIONS(BRUMO_AV_FIND)
#undef BRUMO_AV_FIND
    return a;
  }();
  if (!av.error.empty()) {
    if (error) *error = av.error;
    return nullptr;
  }
  return &av;
}

#undef BRUMO_AV_SONAME
#undef BRUMO_AV_STRING
#undef BRUMO_AV_FUNCTIONS

std::string AvError(const Av& av, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av.av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

struct VideoDecoder::Impl {
  explicit Impl(const Av& av_functions) : av(av_functions) {}

  const Av& av;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* decoded = nullptr;
  int stream = -1;
  double time_base = 0;
  double start = 0;
  bool started = false;
  bool input_done = false;
  bool ended = false;
  // A decoded frame not yet due.
  bool pending = false;
  double pending_time = 0;
  std::vector<uint8_t> rgba;
  int64_t frames = 0;
  std::string error;

  ~Impl() {
    av.sws_freeContext(scaler);
    av.av_frame_free(&decoded);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&format);
  }

  double FrameTime() const {
    int64_t pts = decoded->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = decoded->pts;
    if (pts == AV_NOPTS_VALUE) return static_cast<double>(frames) / 25.0;
    return static_cast<double>(pts) * time_base;
  }

  // Decodes the next frame into `decoded`; false at the end or on a failure.
  bool Next() {
    for (;;) {
      const int got = av.avcodec_receive_frame(codec, decoded);
      if (got == 0) return true;
      if (got == AVERROR_EOF) return false;
      if (got != AVERROR(EAGAIN)) {
        error = "decoding failed: " + AvError(av, got);
        return false;
      }
      if (input_done) return false;
      const int read = av.av_read_frame(format, packet);
      if (read < 0) {
        if (read != AVERROR_EOF) error = "reading failed: " + AvError(av, read);
        input_done = true;
        av.avcodec_send_packet(codec, nullptr);  // drain
        continue;
      }
      if (packet->stream_index == stream) {
        const int sent = av.avcodec_send_packet(codec, packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
          av.av_packet_unref(packet);
          error = "decoding failed: " + AvError(av, sent);
          return false;
        }
      }
      av.av_packet_unref(packet);
    }
  }

  void Convert() {
    const int w = codec->width;
    const int h = codec->height;
    scaler = av.sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(decoded->format), w,
                                     h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) {
      error = "no conversion to RGBA";
      return;
    }
    const size_t stride = static_cast<size_t>(w) * 4;
    rgba.resize(stride * static_cast<size_t>(h));
    // Our pictures keep their rows bottom to top: the scaler writes the top
    // row last, through a negative stride, so no second copy is needed.
    uint8_t* dst[4] = {rgba.data() + stride * static_cast<size_t>(h - 1), nullptr, nullptr,
                       nullptr};
    int dst_stride[4] = {-static_cast<int>(stride), 0, 0, 0};
    av.sws_scale(scaler, decoded->data, decoded->linesize, 0, h, dst, dst_stride);
    ++frames;
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<VideoDecoder> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::string missing;
  const Av* loaded = LoadAv(&missing);
  if (!loaded) return fail(missing);
  const Av& av = *loaded;
  // The caller reports failures itself, in one line.
  av.av_log_set_level(AV_LOG_QUIET);
  auto impl = std::make_unique<Impl>(av);
  AVDictionary* options = nullptr;
  av.av_dict_set(&options, "protocol_whitelist", "file", 0);
  const int opened = av.avformat_open_input(&impl->format, path.c_str(), nullptr, &options);
  av.av_dict_free(&options);
  if (opened < 0) return fail(AvError(av, opened));
  if (const int info = av.avformat_find_stream_info(impl->format, nullptr); info < 0)
    return fail(AvError(av, info));
  const AVCodec* decoder = nullptr;
  impl->stream = av.av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (impl->stream < 0 || !decoder) return fail("no video stream");
  AVStream* stream = impl->format->streams[impl->stream];
  impl->codec = av.avcodec_alloc_context3(decoder);
  if (!impl->codec) return fail("out of memory");
  if (const int p = av.avcodec_parameters_to_context(impl->codec, stream->codecpar); p < 0)
    return fail(AvError(av, p));
  if (const int o = av.avcodec_open2(impl->codec, decoder, nullptr); o < 0)
    return fail(AvError(av, o));
  if (impl->codec->width <= 0 || impl->codec->height <= 0) return fail("no picture size");
  impl->time_base = av_q2d(stream->time_base);
  impl->packet = av.av_packet_alloc();
  impl->decoded = av.av_frame_alloc();
  if (!impl->packet || !impl->decoded) return fail("out of memory");
  auto decoder_object = std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
  // A file whose first frame cannot be decoded is as broken as one that
  // cannot be opened.
  if (!decoder_object->AdvanceTo(0) && decoder_object->framesDecoded() == 0)
    return fail(decoder_object->error().empty() ? "no frame" : decoder_object->error());
  return decoder_object;
}

int VideoDecoder::width() const {
  return impl_->codec->width;
}

int VideoDecoder::height() const {
  return impl_->codec->height;
}

double VideoDecoder::duration() const {
  if (impl_->format->duration <= 0) return 0;
  return static_cast<double>(impl_->format->duration) / AV_TIME_BASE;
}

bool VideoDecoder::AdvanceTo(double seconds) {
  Impl& d = *impl_;
  if (d.ended) return false;
  for (;;) {
    if (!d.pending) {
      if (!d.Next()) {
        d.ended = true;
        return false;
      }
      d.pending = true;
      d.pending_time = d.FrameTime();
      if (!d.started) {
        d.started = true;
        d.start = d.pending_time;
      }
    }
    // Not due yet: it waits for a later call (the first frame is always due).
    if (d.frames > 0 && d.pending_time - d.start > seconds) return true;
    d.Convert();
    d.pending = false;
    if (!d.error.empty()) {
      d.ended = true;
      return false;
    }
  }
}

const std::vector<uint8_t>& VideoDecoder::frame() const {
  return impl_->rgba;
}

int64_t VideoDecoder::framesDecoded() const {
  return impl_->frames;
}

const std::string& VideoDecoder::error() const {
  return impl_->error;
}

}  // namespace platform
