/*
 * Builds the fake locale and player classes and registers them with the Java bridge under their
 * own names. Default locale and package name are looked up in `Device` on each call, so later
 * device changes show without registering again.
 */
#include "platform/device/simulated_phone_runtime.h"

#include "platform/device/device.h"
#include "platform/device/java_bridge.h"

namespace platform {
namespace {

std::shared_ptr<FakeJavaObject> MakeLocale(const LocaleName& locale) {
  auto obj = std::make_shared<FakeJavaObject>("java.util.Locale");
  // The lambdas hold copies, so a locale object is a snapshot that keeps its answers when the
  // device locale changes.
  obj->On("getLanguage", [code = locale.language] { return JavaValue(code); })
      .On("getCountry", [region = locale.region] { return JavaValue(region); })
      .On("toString",
          [locale] {
            // "ru" with region "RU" gives "ru_RU"; without a region it is just "ru". The script is
            // left out.
            return JavaValue(locale.region.empty() ? locale.language
                                                   : locale.language + "_" + locale.region);
          })
      .On("getDisplayLanguage",
          [code = locale.language] { return JavaValue(EnglishLanguageName(code)); });
  return obj;
}

}  // namespace

void RegisterSimulatedPhoneRuntime() {
  auto locale = std::make_shared<FakeJavaClass>("java.util.Locale");
  // `US` is one object made at registration, while `getDefault` makes a new one per call.
  locale->Field("US", MakeLocale(LocaleName{"en", "", "US"})).On("getDefault", [] {
    return JavaValue(MakeLocale(Device::systemLocale()));
  });
  JavaBridge::RegisterClass(locale->name(), locale);

  auto activity = std::make_shared<FakeJavaObject>("com.vizirezavode.engine.PlayerActivity");
  activity->On("getPackageName", [] { return JavaValue(Device::identifier()); });
  auto player = std::make_shared<FakeJavaClass>(std::string(JavaBridge::kPlayerClassName));
  player->Field(std::string(JavaBridge::kCurrentActivityField), activity);
  JavaBridge::RegisterClass(player->name(), player);
}

}  // namespace platform
