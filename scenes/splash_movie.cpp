/*
 * Plays a video on a canvas of its own and holds the scene switch until it ends. Play opens the
 * decoder, builds the canvas, attaches the player and hands the loader a loadable. From then on
 * the player's Update moves the decoder along and swaps the picture, while the loadable reads the
 * player's time and finished flag. Current() and frames_shown are the shared state behind
 * IsPlaying, FramesShown and Reset.
 */
#include "scenes/splash_movie.h"

#include <algorithm>
#include <filesystem>

#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite.h"
#include "platform/routine/wait.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/video/video_decoder.h"
#include "scenes/loadable.h"
#include "scenes/scene_loader_base.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

// Frames shown by the running or last video; read after its player is gone.
int64_t frames_shown = 0;

// The player on its own canvas above every other one.
class SplashMoviePlayer : public platform::Component {
 public:
  std::unique_ptr<platform::VideoDecoder> decoder;
  platform::Ref<platform::Image> picture;
  platform::Ref<platform::RectTransform> canvas;
  // Sum of unscaled frame times: the position asked of the decoder and the basis of the loadable's
  // progress.
  double time = 0;
  // The decoder's frame count at the last Show(); Update() uploads a new picture only when the
  // count differs.
  int64_t shown = 0;
  // Set before the object is destroyed, so the loadable reports done without depending on when the
  // destruction takes effect.
  bool finished = false;

  void Show() {
    if (!picture || !decoder) return;
    platform::Sprite::Params p;
    p.name = "SplashVideoFrame";
    p.rect = {0, 0, static_cast<float>(decoder->width()), static_cast<float>(decoder->height())};
    // The sprite gets a pixel vector of its own, so later decoding does not alter a picture
    // already handed over.
    p.pixels = std::make_shared<const std::vector<uint8_t>>(decoder->frame());
    picture->sprite(platform::Sprite::Make(std::move(p)));
    Fit();
    shown = decoder->framesDecoded();
    frames_shown = shown;
  }
  // Fills the screen keeping the video's aspect; the overflow is cropped.
  void Fit() {
    // The decoder is not checked here; Show() has done that. Show() calls this for each new
    // picture, so a changed canvas size is taken up with the next one.
    if (!canvas || !picture) return;
    const platform::Rect screen = canvas->rect();
    const float vw = static_cast<float>(decoder->width());
    const float vh = static_cast<float>(decoder->height());
    // The larger ratio covers both directions: a 200x100 video on a 300x300 canvas gives max(1.5,
    // 3) = 3, so the picture becomes 600x300 and loses 150 on the left and on the right.
    const float scale = std::max(screen.width / vw, screen.height / vh);
    platform::RectTransform::Of(picture->gameObject()).sizeDelta({vw * scale, vh * scale});
  }
  void Update() override {
    if (finished || !decoder) return;
    time += platform::Time::unscaledDeltaTime();
    const bool more = decoder->AdvanceTo(time);
    // Comes before the end is looked at, so a frame decoded by the very call that reports the end
    // is still shown and counted.
    if (decoder->framesDecoded() != shown) Show();
    if (more) return;
    if (!decoder->error().empty())
      KeltoDebugExtensions::Error(kChannel, "Splash video stopped: " + decoder->error());
    finished = true;
    platform::Destroy(&gameObject());
  }
};

class SplashLoadable : public ILoadable {
 public:
  explicit SplashLoadable(platform::Ref<SplashMoviePlayer> player) : player_(player) {}
  std::string identifier() override { return SplashMovie::kIdentifier; }
  // Reset() destroys the player without setting finished, so a player that is gone has to count as
  // done too; otherwise the wait would not end.
  bool isDone() override { return !player_ || player_->finished; }
  float progress() override {
    // An unknown or zero duration reports 0 instead of dividing by it. Otherwise time 3 of a
    // duration of 12 gives 0.25, and time past the end is held at 1.
    if (!player_ || !player_->decoder || player_->decoder->duration() <= 0) return 0;
    return static_cast<float>(std::min(1.0, player_->time / player_->decoder->duration()));
  }
  std::string GetProgressBytesString() override { return {}; }
  std::shared_ptr<platform::IEnumerator> GetEnumerator() override {
    return std::make_shared<WaitEnd>(this);
  }
  // Ends a video that is still running; after a normal end finished is set and nothing is
  // destroyed a second time.
  void Dispose() override {
    if (player_ && !player_->finished) {
      player_->finished = true;
      platform::Destroy(&player_->gameObject());
    }
  }

 private:
  class WaitEnd : public platform::IEnumerator {
   public:
    // Only a plain pointer is kept, so the loadable must outlive the enumerator it hands out.
    explicit WaitEnd(SplashLoadable* owner) : owner_(owner) {}
    bool MoveNext() override { return !owner_->isDone(); }
    const platform::Wait& Current() const override { return wait_; }

   private:
    SplashLoadable* owner_;
    platform::Wait wait_;
  };
  platform::Ref<SplashMoviePlayer> player_;
};

platform::Ref<SplashMoviePlayer>& Current() {
  static platform::Ref<SplashMoviePlayer> current;
  return current;
}

}  // namespace

std::string SplashMovie::ResolvePath(const std::string& setting) {
  const std::filesystem::path path(setting);
  if (path.is_absolute()) return setting;
  return (std::filesystem::path(platform::Device::streamingAssetsPath()) / path).string();
}

void SplashMovie::Play() {
  const std::string& setting = KeltoSettings::settings().splash_video_path;
  if (setting.empty()) return;
  const std::string path = ResolvePath(setting);
  std::string why;
  // Opened before the first object is created, so a failure leaves nothing to take down.
  auto decoder = platform::VideoDecoder::Open(path, &why);
  if (!decoder) {
    KeltoDebugExtensions::Error(kChannel, "Splash video " + path + " cannot be played: " + why);
    return;
  }
  platform::GameObject& root = platform::GameObject::Create("SplashMovie");
  platform::DontDestroyOnLoad(root);
  platform::RectTransform& rootRect = platform::RectTransform::Of(root);
  auto& canvas = root.AddComponent<platform::Canvas>();
  canvas.renderMode(platform::RenderMode::ScreenSpaceOverlay);
  canvas.sortingOrder(kCanvasSortingOrder);
  // The white ground, which also keeps taps from the scene beneath.
  platform::GameObject& ground = platform::GameObject::Create("Background", &root.transform());
  platform::RectTransform& groundRect = platform::RectTransform::Of(ground);
  groundRect.SetAnchors({0, 0}, {1, 1});
  groundRect.sizeDelta({0, 0});
  ground.AddComponent<platform::Image>().color(platform::Color::White());
  platform::GameObject& frame = platform::GameObject::Create("Frame", &root.transform());
  platform::RectTransform& frameRect = platform::RectTransform::Of(frame);
  // Anchors and pivot sit in the centre, so the size set by Fit() spreads evenly and the crop is
  // the same on opposite sides.
  frameRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  frameRect.pivot({0.5f, 0.5f});
  auto& picture = frame.AddComponent<platform::Image>();
  picture.raycastTarget(false);

  auto& player = root.AddComponent<SplashMoviePlayer>();
  player.decoder = std::move(decoder);
  player.picture = &picture;
  player.canvas = &rootRect;
  // Needs the fields set above: Show() returns early without a picture or decoder, and Fit()
  // without a canvas.
  player.Show();
  Current() = &player;
  KeltoDebugExtensions::Log(kChannel, "Play splash video " + path);
  SceneLoaderBase::AddLoadable(
      std::make_shared<SplashLoadable>(platform::Ref<SplashMoviePlayer>(&player)));
}

bool SplashMovie::IsPlaying() {
  return Current() && !Current()->finished;
}

int64_t SplashMovie::FramesShown() {
  return frames_shown;
}

void SplashMovie::Reset() {
  if (Current() && !Current()->finished) platform::Destroy(&Current()->gameObject());
  Current() = nullptr;
  frames_shown = 0;
}

}  // namespace Kelto::SceneManagement
