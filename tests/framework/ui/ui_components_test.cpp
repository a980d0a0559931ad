// The quality selector, the orientation monitor and the image helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/event_system.h"
#include "tests/framework/common/framework_world.h"
#include "ui/orientation_monitor.h"
#include "ui/quality_settings_menu.h"
#include "ui/texture2d_utils.h"

namespace {

using namespace Kelto;
using platform::Device;

// A step changes the target level, the label and the stored preference straight away, while the
// device keeps its old level until the menu's object is switched off.
TEST(QualitySettingsMenuTest, StepsWithinTheLevelsAndAppliesWhenClosed) {
  testing_support::FrameworkWorld world;
  Device::SetQualityLevelNames({"Low", "Medium", "High"});
  Device::SetQualityLevel(1);
  // The stored level differs from the device's 1, so finding 2 after the menu is built proves that
  // it came from the preference.
  platform::Prefs::SetInt(QualitySettingsMenu::kPrefKey, 2);
  auto& o = platform::GameObject::Instantiate("Quality", nullptr, [](platform::GameObject& g) {
    auto& m = g.AddComponent<QualitySettingsMenu>();
    auto& label = platform::GameObject::Create("Label", &g.transform());
    m.levelName = &label.AddComponent<platform::Text>();
    auto& fill = platform::GameObject::Create("Fill", &g.transform());
    m.fillProgress = &platform::RectTransform::Of(fill);
    m.increaseLevel =
        &platform::GameObject::Create("Up", &g.transform()).AddComponent<PointerClickHandler>();
  });
  auto& menu = *o.GetComponent<QualitySettingsMenu>();
  EXPECT_EQ(Device::qualityLevel(), 2);  // the stored level was applied
  // levelCount is the highest index, not the number of names: three names give 2.
  EXPECT_EQ(menu.levelCount, 2);
  EXPECT_EQ(menu.targetLevel, 2);
  EXPECT_EQ(menu.levelName->text(), "High");

  platform::EventSystem::Get().Click(menu.increaseLevel->gameObject());  // at the top: nothing
  EXPECT_EQ(menu.targetLevel, 2);
  // Three steps down from 2 go to 1, then 0, and the third is held at 0.
  menu.DecreseLevel();
  menu.DecreseLevel();
  menu.DecreseLevel();
  EXPECT_EQ(menu.targetLevel, 0);
  EXPECT_EQ(menu.levelName->text(), "Low");
  EXPECT_EQ(menu.fillProgress->anchorMax().x, 0.0f);
  EXPECT_EQ(platform::Prefs::GetInt(QualitySettingsMenu::kPrefKey), 0);
  EXPECT_EQ(Device::qualityLevel(), 2);  // not applied yet
  o.SetActive(false);
  EXPECT_EQ(Device::qualityLevel(), 0);
}

// The monitor tests run on the phone profile, with rotation settings chosen by each test.
testing_support::FrameworkWorldOptions PhoneWorld() {
  testing_support::FrameworkWorldOptions o;
  o.world.profile = platform::Profile::Phone;
  return o;
}

TEST(OrientationMonitorTest, ALandscapeOnlyDeviceNeverReportsAChange) {
  testing_support::FrameworkWorld world(PhoneWorld());
  Device::autorotateToPortrait(false);
  Device::autorotateToPortraitUpsideDown(false);
  int changes = 0;
  // With both portrait directions forbidden the subscription is not even kept, which is why the
  // listener count stays 0.
  OrientationMonitor::OnOrientationChanged() += [&] { ++changes; };
  EXPECT_EQ(OrientationMonitor::changed.Count(), 0u);
  Device::SetDeviceOrientation(platform::DeviceOrientation::Portrait);
  world.Step(2);
  EXPECT_EQ(changes, 0);
  // The listener list is static and the callback refers to a local counter, so the monitor is
  // cleared before the test returns.
  OrientationMonitor::Reset();
}

TEST(OrientationMonitorTest, ARotatingDeviceReportsEachTurnOnce) {
  testing_support::FrameworkWorld world(PhoneWorld());
  Device::autorotateToPortrait(true);
  Device::orientation(platform::ScreenOrientation::AutoRotation);
  int changes = 0;
  // Kept in a variable because the same callback has to be handed to -= later.
  const OrientationMonitor::Callback count = [&] { ++changes; };
  OrientationMonitor::OnOrientationChanged() += count;
  EXPECT_TRUE(OrientationMonitor::IsLandscape());
  Device::SetDeviceOrientation(platform::DeviceOrientation::Portrait);
  // The device stays in portrait for three frames, yet the turn must be counted once and not per
  // frame.
  world.Step(3);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(OrientationMonitor::IsLandscape());
  OrientationMonitor::OnOrientationChanged() -= count;
  // Removing the last listener switches the monitor component off, so it does not go on running
  // for nobody.
  EXPECT_FALSE(OrientationMonitor::Instance()->enabled());
  OrientationMonitor::Reset();
}

class TextureTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return Device::persistentDataPath() + "/" + name; }
  testing_support::FrameworkWorld world;
};

TEST_F(TextureTest, PngRoundTripKeepsEveryPixelAndJpegStaysClose) {
  // The sides differ and two opposite corners carry different colours, so swapped axes or flipped
  // rows would break the comparison.
  Texture2D t(3, 2);
  t.SetPixel(0, 0, {1, 0, 0, 1});
  t.SetPixel(2, 1, {0, 0.5f, 1, 0.5f});
  auto png = Texture2DUtils::Create(Texture2DUtils::EncodeToPNG(t));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 3);
  EXPECT_EQ(png->height(), 2);
  EXPECT_EQ(png->pixels(), t.pixels());
  EXPECT_EQ(png->filterMode(), FilterMode::Trilinear);

  Texture2D flat(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) flat.SetPixel(x, y, {0.2f, 0.6f, 0.4f, 1});
  // JPEG loses detail, hence the flat colour and the tolerance. It stores no alpha, so the alpha
  // must come back as 1.
  auto jpg = Texture2DUtils::Create(Texture2DUtils::EncodeToJPG(flat));
  ASSERT_TRUE(jpg);
  EXPECT_NEAR(jpg->GetPixel(4, 4).g, 0.6f, 0.05f);
  EXPECT_EQ(jpg->GetPixel(4, 4).a, 1.0f);
}

TEST_F(TextureTest, ACorruptedCacheFileIsReportedAndDeleted) {
  const std::string path = Path("broken.png");
  // The file starts like a PNG but holds no image, so it opens and then fails in decoding.
  // Deleting it keeps later loads from meeting the same bad bytes.
  std::ofstream(path, std::ios::binary) << "\x89PNG not really";
  platform::SpritePtr sprite;
  EXPECT_FALSE(Texture2DUtils::TryLoadSprite(path, sprite));
  EXPECT_TRUE(world.log().Contains("Can't read content at " + path));
  EXPECT_FALSE(std::filesystem::exists(path));
  // A missing file gives the same false result as a broken one.
  EXPECT_FALSE(Texture2DUtils::TryLoadSprite(Path("missing.png"), sprite));
}

TEST_F(TextureTest, CachedIconsComeBackAsCentredSprites) {
  Texture2D icon(4, 2);
  icon.SetPixel(1, 1, {1, 1, 1, 1});
  // The part of the name from the slash on is dropped for the file, so the icon is found again
  // under "com.example.game" alone.
  ASSERT_TRUE(Texture2DUtils::CacheLikeIconFor("com.example.game/extra", icon));
  EXPECT_TRUE(std::filesystem::exists(Path("KeltoPromo/com.example.game.png")));
  platform::SpritePtr sprite;
  ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("com.example.game", sprite));
  EXPECT_EQ(sprite->rect().width, 4);
  EXPECT_EQ(sprite->pivot(), (platform::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(*sprite->pixels(), icon.pixels());
  EXPECT_FALSE(Texture2DUtils::CacheLikeIconFor("", icon));
}

}  // namespace
