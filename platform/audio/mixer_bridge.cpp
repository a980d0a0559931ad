/*
 * Queues voice commands on the main thread and applies them to the Mixer in Render on the mixing
 * thread. Commands are numbered in sending order, and Render publishes the last number it applied.
 * Flush compares that with retired_ to release clips the mixer has stopped using, so it has to be
 * called regularly. Positions come back through one atomic word per slot, which Read accepts only
 * if its serial matches the slot's last Start.
 */
#include "platform/audio/mixer_bridge.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"

namespace platform {

namespace {

// Report word: serial (low 20 bits) | ended (bit 20) | whole frames (above).
constexpr uint64_t kSerialBits = 20;
constexpr uint64_t kSerialMask = (uint64_t{1} << kSerialBits) - 1;
constexpr uint64_t kEndedBit = uint64_t{1} << kSerialBits;
constexpr int kPositionShift = kSerialBits + 1;

// Serial 5 at position 10.7, ended, packs as (10 << 21) | (1 << 20) | 5 = 22020101. The fraction
// is dropped, and negative positions are raised to 0 because converting them to an unsigned type
// would be undefined.
uint64_t Pack(uint32_t serial, double position, bool ended) {
  const auto frames = static_cast<uint64_t>(std::max(position, 0.0));
  return (frames << kPositionShift) | (ended ? kEndedBit : 0) | (serial & kSerialMask);
}

}  // namespace

MixerBridge::MixerBridge(int output_rate, int output_channels, int max_voices)
    : mixer_(output_rate, output_channels, max_voices),
      reports_(new std::atomic<uint64_t>[static_cast<size_t>(mixer_.maxVoices())]),
      max_voices_(mixer_.maxVoices()),
      clips_(static_cast<size_t>(max_voices_)),
      pcms_(static_cast<size_t>(max_voices_)),
      serials_(static_cast<size_t>(max_voices_), 0) {
  ran_.reserve(static_cast<size_t>(max_voices_));
  for (int i = 0; i < max_voices_; ++i) reports_[i].store(0, std::memory_order_relaxed);
}

void MixerBridge::Send(Command command) {
  // Numbers start at 1, which leaves 0 free to mean "nothing applied" in Render.
  command.sequence = ++sent_;
  // Order matters (a Stop must not overtake its Start): once anything waits,
  // everything after it waits too.
  if (!pending_.empty() || !commands_.TryPush(command)) pending_.push_back(command);
}

// Takes the number of the command that displaces the clip, so that command must be sent first. As
// numbers only grow, retired_ stays sorted and Flush need look only at its front.
void MixerBridge::Retire(uint32_t slot, uint64_t sequence) {
  if (clips_[slot]) retired_.push_back({sequence, std::move(clips_[slot]), std::move(pcms_[slot])});
  clips_[slot].reset();
  pcms_[slot].reset();
}

void MixerBridge::Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
                        const VoiceParams& params, double position) {
  if (slot >= clips_.size()) return;
  std::shared_ptr<const std::vector<int16_t>> pcm = clip ? clip->Acquire() : nullptr;
  Command c;
  c.kind = Kind::Start;
  c.slot = slot;
  c.serial = serial;
  c.clip = clip.get();
  c.pcm = pcm ? pcm->data() : nullptr;
  c.params = params;
  c.position = position;
  Send(c);
  // Retires the slot's previous clip under this Start's number. The new clip is stored only
  // afterwards, or it would be retired in place of the old one.
  Retire(slot, sent_);
  clips_[slot] = std::move(clip);
  pcms_[slot] = std::move(pcm);
  // From here Read returns an empty report until Render has published a word for this serial.
  serials_[slot] = serial;
}

void MixerBridge::Update(uint32_t slot, const VoiceParams& params) {
  Command c;
  c.kind = Kind::Update;
  c.slot = slot;
  c.params = params;
  Send(c);
}

void MixerBridge::Seek(uint32_t slot, double position) {
  Command c;
  c.kind = Kind::Seek;
  c.slot = slot;
  c.position = position;
  Send(c);
}

void MixerBridge::Stop(uint32_t slot) {
  if (slot >= clips_.size()) return;
  Command c;
  c.kind = Kind::Stop;
  c.slot = slot;
  Send(c);
  Retire(slot, sent_);
}

void MixerBridge::Listener(float volume, bool paused) {
  Command c;
  c.kind = Kind::Listener;
  // The listener's values travel in the params fields, so Command needs no members of its own for
  // them.
  c.params.volume = volume;
  c.params.paused = paused;
  Send(c);
}

void MixerBridge::Flush() {
  // Stops at the first command that finds no room, which keeps the rest in order for the next
  // call.
  size_t sent = 0;
  while (sent < pending_.size() && commands_.TryPush(pending_[sent])) ++sent;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent));
  // Pairs with the release store in Render: once a number is visible here, the mixer's voices have
  // already dropped the pointers that command replaced.
  const uint64_t applied = applied_.load(std::memory_order_acquire);
  while (!retired_.empty() && retired_.front().sequence <= applied) retired_.pop_front();
}

IAudioBackend::Report MixerBridge::Read(uint32_t slot) const {
  if (slot >= serials_.size()) return {};
  const uint64_t word = reports_[slot].load(std::memory_order_acquire);
  // The word holds just the low 20 bits of the serial, so both sides are masked; the report then
  // carries the full serial from serials_. A slot that was never started has serial 0 and reports
  // nothing.
  if ((word & kSerialMask) != (serials_[slot] & kSerialMask) || serials_[slot] == 0) return {};
  IAudioBackend::Report r;
  r.serial = serials_[slot];
  r.ended = (word & kEndedBit) != 0;
  r.position = static_cast<double>(word >> kPositionShift);
  return r;
}

size_t MixerBridge::heldClips() const {
  size_t n = retired_.size();
  for (const auto& c : clips_) n += c ? 1 : 0;
  return n;
}

void MixerBridge::Render(float* out, int frames) {
  Command c;
  uint64_t last = 0;
  while (commands_.TryPop(c)) {
    switch (c.kind) {
      case Kind::Start:
        mixer_.Start(c.slot, c.serial, c.clip, c.params, c.position, c.pcm);
        break;
      case Kind::Update:
        mixer_.Update(c.slot, c.params);
        break;
      case Kind::Seek:
        mixer_.Seek(c.slot, c.position);
        break;
      case Kind::Stop:
        mixer_.Stop(c.slot);
        break;
      case Kind::Listener:
        mixer_.Listener(c.params.volume, c.params.paused);
        break;
    }
    last = c.sequence;
  }
  // One store after the loop covers the whole batch, since commands are applied in order.
  if (last) applied_.store(last, std::memory_order_release);
  const auto& active = mixer_.activeSlots();
  // Copied before Mix, which removes voices that end from the active list. Without the copy their
  // ended flag would never be published and the main thread would keep them playing.
  ran_.assign(active.begin(), active.end());  // within the reserve
  mixer_.Mix(out, frames);
  for (uint32_t slot : ran_) {
    const Mixer::VoiceState& s = mixer_.State(slot);
    reports_[slot].store(Pack(s.serial, s.position, s.ended), std::memory_order_release);
  }
}

}  // namespace platform
