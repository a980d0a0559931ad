// The splash video before the first scene: played to its end over
// everything, the first scene after it; a broken or missing file skipped
// with one error line.
#include "scenes/splash_movie.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/video/video_decoder.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::SceneManagement::SceneLoaderBase;
using Kelto::SceneManagement::SplashMovie;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;

// Checks video decoding by itself and then the splash playback that uses such clips. The decoder
// tests advance a one-second clip of ten frames to chosen times and count the frames decoded. The
// splash tests give a world the clip's path in its settings and step it: playback holds the first
// scene back until the clip ends, and a file that cannot be played must still let that scene come.
constexpr const char* kClip = BRUMO_TEST_CLIPS_DIR "/splash.mp4";

// The path goes into the JSON text unescaped, so it must hold no quotes or backslashes.
FrameworkWorldOptions WithVideo(const std::string& path) {
  FrameworkWorldOptions o;
  o.settings_json = R"({"splash_video_path": ")" + path + R"("})";
  return o;
}

TEST(VideoDecoderTest, DecodesEveryFrameInOrderOnce) {
  std::string why;
  auto video = platform::VideoDecoder::Open(kClip, &why);
  ASSERT_TRUE(video) << why;
  EXPECT_EQ(video->width(), 160);
  EXPECT_EQ(video->height(), 90);
  EXPECT_NEAR(video->duration(), 1.0, 0.05);
  EXPECT_EQ(video->framesDecoded(), 1);  // the first frame at once
  // Four bytes a pixel: 160 * 90 * 4 = 57600 bytes.
  ASSERT_EQ(video->frame().size(), 160u * 90u * 4u);
  EXPECT_TRUE(video->AdvanceTo(0.05));
  EXPECT_EQ(video->framesDecoded(), 1);  // the second is due at 0.1 s
  // Frames are due every 0.1 s, so by 0.45 s those at 0, 0.1, 0.2, 0.3 and 0.4 are decoded, which
  // makes five.
  EXPECT_TRUE(video->AdvanceTo(0.45));
  EXPECT_EQ(video->framesDecoded(), 5);
  EXPECT_TRUE(video->AdvanceTo(0.3));  // never back
  EXPECT_EQ(video->framesDecoded(), 5);
  // False marks the end of the clip, yet the five frames left are still decoded on the way, giving
  // ten.
  EXPECT_FALSE(video->AdvanceTo(5));
  EXPECT_EQ(video->framesDecoded(), 10);
  EXPECT_TRUE(video->error().empty());
}

TEST(VideoDecoderTest, OnlyLocalVideoFilesOpen) {
  // The last entry wraps the clip that opens well by itself, so its refusal comes from the prefix
  // and not from the file.
  const char* bad[] = {BRUMO_TEST_CLIPS_DIR "/broken.mp4", BRUMO_TEST_CLIPS_DIR "/missing.mp4",
                       "http://127.0.0.1:9/clip.mp4", "concat:" BRUMO_TEST_CLIPS_DIR "/splash.mp4"};
  for (const char* path : bad) {
    std::string why;
    EXPECT_FALSE(platform::VideoDecoder::Open(path, &why)) << path;
    EXPECT_FALSE(why.empty()) << path;
  }
}

TEST(SplashMovieTest, PlaysToItsEndBeforeTheFirstScene) {
  FrameworkWorld w(WithVideo(kClip));
  EXPECT_TRUE(SplashMovie::IsPlaying());
  // Half-way through the clip the first scene is still held back.
  w.StepSeconds(0.5f);
  EXPECT_TRUE(SplashMovie::IsPlaying());
  EXPECT_NE(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  ASSERT_TRUE(w.StepUntil([] { return !SplashMovie::IsPlaying(); }, 3));
  // Ten matches the frame count in the decoder test, so playback in a stepped world dropped no
  // frame.
  EXPECT_EQ(SplashMovie::FramesShown(), 10);
  ASSERT_TRUE(w.StepUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, 3));
  EXPECT_FALSE(w.log().Contains("Splash video"));
}

TEST(SplashMovieTest, ABrokenOrMissingFileIsSkippedWithOneError) {
  for (const std::string& path :
       {std::string(BRUMO_TEST_CLIPS_DIR "/broken.mp4"), std::string("no/such/clip.mp4")}) {
    // A new world for each path starts with its own log, so the count of one belongs to that path
    // alone.
    FrameworkWorld w(WithVideo(path));
    EXPECT_FALSE(SplashMovie::IsPlaying()) << path;
    EXPECT_EQ(w.log().Count("cannot be played"), 1) << path;
    EXPECT_TRUE(w.StepUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, 3))
        << path;
  }
}

TEST(SplashMovieTest, NoSettingNoVideo) {
  FrameworkWorld w;
  EXPECT_FALSE(SplashMovie::IsPlaying());
  // An absolute path is kept as it is, while a relative one is looked up under the streaming
  // assets folder.
  EXPECT_EQ(SplashMovie::ResolvePath("/abs/clip.mp4"), "/abs/clip.mp4");
  EXPECT_NE(SplashMovie::ResolvePath("clip.mp4").find("streaming_assets/clip.mp4"),
            std::string::npos);
}

}  // namespace
