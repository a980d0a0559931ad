#include "platform/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

struct VideoDecoder::Impl {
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
    sws_freeContext(scaler);
    av_frame_free(&decoded);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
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
      const int got = avcodec_receive_frame(codec, decoded);
      if (got == 0) return true;
      if (got == AVERROR_EOF) return false;
      if (got != AVERROR(EAGAIN)) {
        error = "decoding failed: " + AvError(got);
        return false;
      }
      if (input_done) return false;
      const int read = av_read_frame(format, packet);
      if (read < 0) {
        if (read != AVERROR_EOF) error = "reading failed: " + AvError(read);
        input_done = true;
        avcodec_send_packet(codec, nullptr);  // drain
        continue;
      }
      if (packet->stream_index == stream) {
        const int sent = avcodec_send_packet(codec, packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
          av_packet_unref(packet);
          error = "decoding failed: " + AvError(sent);
          return false;
        }
      }
      av_packet_unref(packet);
    }
  }

  void Convert() {
    const int w = codec->width;
    const int h = codec->height;
    scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(decoded->format), w, h,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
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
    sws_scale(scaler, decoded->data, decoded->linesize, 0, h, dst, dst_stride);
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
  // The caller reports failures itself, in one line.
  av_log_set_level(AV_LOG_QUIET);
  auto impl = std::make_unique<Impl>();
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  const int opened = avformat_open_input(&impl->format, path.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return fail(AvError(opened));
  if (const int info = avformat_find_stream_info(impl->format, nullptr); info < 0)
    return fail(AvError(info));
  const AVCodec* decoder = nullptr;
  impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (impl->stream < 0 || !decoder) return fail("no video stream");
  AVStream* stream = impl->format->streams[impl->stream];
  impl->codec = avcodec_alloc_context3(decoder);
  if (!impl->codec) return fail("out of memory");
  if (const int p = avcodec_parameters_to_context(impl->codec, stream->codecpar); p < 0)
    return fail(AvError(p));
  if (const int o = avcodec_open2(impl->codec, decoder, nullptr); o < 0) return fail(AvError(o));
  if (impl->codec->width <= 0 || impl->codec->height <= 0) return fail("no picture size");
  impl->time_base = av_q2d(stream->time_base);
  impl->packet = av_packet_alloc();
  impl->decoded = av_frame_alloc();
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
