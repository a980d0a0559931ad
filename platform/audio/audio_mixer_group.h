// An output group a source is routed to, by name. Sources hold it shared;
// none means the master output. The mixer treats every group alike (no
// per-group effects); the routing is kept so that callers can set and read it.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioMixerGroup {
 public:
  static std::shared_ptr<const AudioMixerGroup> Create(std::string name) {
    return std::shared_ptr<const AudioMixerGroup>(new AudioMixerGroup(std::move(name)));
  }
  const std::string& name() const { return name_; }

 private:
  explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

}  // namespace platform
