// Video playback's decoding half: a video file read frame by frame into
// RGBA pixels, for the game to draw through its own renderer.
//
// Back end: FFmpeg's libraries (libavformat, libavcodec, libswscale); only
// video_decoder.cpp includes them, and it opens them when the first video
// opens (without them Open fails and says so). Only local files are read:
// the reader is limited to the "file" protocol, so a path can never make it
// fetch a network address or run one of FFmpeg's composite inputs.
//
// Frames are decoded on demand and in order: `AdvanceTo(t)` decodes up to
// the frame shown at `t` seconds and never goes back. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class VideoDecoder {
 public:
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // None, with the reason in `error`, when the file cannot be read as a video.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string* error);

  int width() const;
  int height() const;
  // Seconds; 0 when the file does not tell.
  double duration() const;

  // Decodes on to the last frame due at `seconds` (from the first frame).
  // False once the video has ended (or its data broke off: `error()` then
  // says why); the last decoded frame stays readable.
  bool AdvanceTo(double seconds);
  // RGBA8 rows bottom to top, width() x height(); empty before the first frame.
  const std::vector<uint8_t>& frame() const;
  // Increases with every new frame, so a caller knows when to redraw.
  int64_t framesDecoded() const;
  const std::string& error() const;

 private:
  struct Impl;
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
