/*
 * Checks the bridge through which game code reaches Java classes, with fakes standing in for a
 * Java runtime. A FakeJavaClass is scripted with handlers and fields, registered under a class
 * name, looked up with FindClass and called as the game would call it, after which its recorded
 * calls are compared. The registry is shared static state that Device::Reset and Clear change, so
 * the tests that look classes up run on a desktop or phone fixture. Failures arrive as
 * JavaException, and its exact text is part of what is checked.
 */
#include "platform/device/java_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/device/device.h"
#include "tests/platform/device/device_fixture.h"

namespace {

using device_test::DesktopDevice;
using device_test::PhoneDevice;
using platform::Device;
using platform::FakeJavaClass;
using platform::JavaArgs;
using platform::JavaBridge;
using platform::JavaException;
using platform::JavaValue;

constexpr const char* kVibration = "com.vizirezavode.nativevibration.Vibration";

// Expects `f` to throw JavaException with exactly `message`.
template <class F>
void ExpectJavaError(F f, const std::string& message) {
  try {
    f();
    // Reached when `f` returns normally. ADD_FAILURE records the failure and lets the calling test
    // go on; an exception of another type is not caught here and ends that test.
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const JavaException& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

TEST_F(DesktopDevice, DesktopKnowsNoJavaClass) {
  // A missing class is reported as a null handle, not as an exception, so callers can test for it
  // before calling.
  EXPECT_EQ(JavaBridge::FindClass("java.util.Locale"), nullptr);
  EXPECT_EQ(JavaBridge::FindClass(JavaBridge::kPlayerClassName), nullptr);
  EXPECT_EQ(JavaBridge::FindClass(kVibration), nullptr);
}

TEST(JavaValues, ReadsAreChecked) {
  EXPECT_EQ(JavaValue(5).AsLong(), 5);  // int widens to long
  // 2^40 does not fit in 32 bits, so this fails if a long passes through an int on its way.
  EXPECT_EQ(JavaValue(int64_t{1} << 40).AsLong(), int64_t{1} << 40);
  EXPECT_DOUBLE_EQ(JavaValue(0.5f).AsDouble(), 0.5);
  EXPECT_EQ(JavaValue("text").AsString(), "text");  // a literal is a String, not a boolean
  EXPECT_TRUE(JavaValue(true).AsBool());
  EXPECT_EQ(JavaValue().AsObject(), nullptr);  // null reads as a null handle
  EXPECT_EQ(JavaValue(JavaValue::LongArray{0, 100, 50}).ToString(), "[0, 100, 50]");
  // Reads widen but do not narrow: a long is refused as an int even though 5 would fit. Text is
  // not parsed into a number either, and an empty value is not an empty String.
  ExpectJavaError([] { (void)JavaValue(int64_t{5}).AsInt(); }, "expected a int value, got long");
  ExpectJavaError([] { (void)JavaValue("5").AsLong(); }, "expected a long value, got String");
  ExpectJavaError([] { (void)JavaValue().AsString(); }, "expected a String value, got void");
}

TEST_F(DesktopDevice, FakeClassAnswersItsMembersAndRecordsCalls) {
  auto fake = std::make_shared<FakeJavaClass>(kVibration);
  // A handler may take the argument list or nothing at all. One that returns void answers the call
  // with an empty value, which IsNone reports below.
  fake->On("Vibrate", [](const JavaArgs&) {})
      .On("IsSupported", [] { return true; })
      .Field("apiLevel", 33);
  JavaBridge::RegisterClass(kVibration, fake);

  auto cls = JavaBridge::FindClass("com/vizirezavode/nativevibration/Vibration");  // slash form
  // The slash and dot spellings lead to the same registered object, not to a copy, so calls made
  // through `cls` show up in `fake`.
  ASSERT_EQ(cls, fake);
  EXPECT_TRUE(cls->CallStatic("Vibrate", {int64_t{120}}).IsNone());
  EXPECT_TRUE(cls->CallStatic("IsSupported").AsBool());
  EXPECT_EQ(cls->GetStatic("apiLevel").AsInt(), 33);
  cls->SetStatic("apiLevel", 34);
  EXPECT_EQ(cls->GetStatic("apiLevel").AsInt(), 34);

  ExpectJavaError(
      [&] {
        cls->CallStatic("VibratePattern", {JavaValue::LongArray{0, 10}});
      },
      "no static method VibratePattern on class com.vizirezavode.nativevibration.Vibration");
  ExpectJavaError([&] { cls->GetStatic("missing"); },
                  "no static field missing on class com.vizirezavode.nativevibration.Vibration");
  ExpectJavaError([&] { cls->SetStatic("missing", 1); },
                  "no static field missing on class com.vizirezavode.nativevibration.Vibration");

  // Every attempt is recorded, also the one that failed.
  auto calls = fake->calls();
  // Three entries: Vibrate, IsSupported and the refused VibratePattern. Reading or writing a
  // static field, successful or not, adds none.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, "Vibrate");
  EXPECT_EQ(calls[0].args, (JavaArgs{int64_t{120}}));
  EXPECT_EQ(calls[2].method, "VibratePattern");
  EXPECT_EQ(fake->CallCount("IsSupported"), 1u);

  // Clear empties the registry, while `fake` and `cls` still hold the object itself.
  JavaBridge::Clear();
  EXPECT_EQ(JavaBridge::FindClass(kVibration), nullptr);
}

// A listener as the game writes one: it records, the test reads after joining.
class RecordingListener : public platform::JavaProxy {
 public:
  RecordingListener() : JavaProxy("com.vizirezavode.appupdate.AppUpdateListener") {}
  JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
    // Unknown names are refused before the lock and the lists are touched, so a refused call
    // leaves no trace in them.
    if (method != "onBeginLoadAppUpdate" && method != "onLoadProgressAppUpdated") {
      throw JavaException("no method " + method + " on interface " + interfaceName());
    }
    // One lock covers both lists, so entry i of `received` and entry i of `thread_ids` belong to
    // the same call even when callbacks come from several threads.
    std::lock_guard lock(mutex);
    received.emplace_back(method, args.at(0).AsLong());
    thread_ids.push_back(std::this_thread::get_id());
    return {};
  }
  std::mutex mutex;
  std::vector<std::pair<std::string, int64_t>> received;
  std::vector<std::thread::id> thread_ids;
};

TEST_F(PhoneDevice, ProxyIsCalledBackFromTheFakesThread) {
  // Lives outside the handler so that the test can join it. A std::thread destroyed while still
  // joinable terminates the process.
  std::thread worker;
  auto bridge = std::make_shared<FakeJavaClass>("com.vizirezavode.appupdate.AppUpdateBridge");
  bridge->On("check", [&worker](const JavaArgs& args) {
    auto listener = args.at(0).AsProxy();
    // The listener is captured by value: the handler may return, and its local handle vanish,
    // before the new thread makes its first callback.
    worker = std::thread([listener] {
      listener->Invoke("onBeginLoadAppUpdate", {int64_t{2000}});
      listener->Invoke("onLoadProgressAppUpdated", {int64_t{500}});
    });
  });
  JavaBridge::RegisterClass(bridge->name(), bridge);

  auto listener = std::make_shared<RecordingListener>();
  JavaBridge::FindClass("com.vizirezavode.appupdate.AppUpdateBridge")
      ->CallStatic("check", {listener});
  // The handler has already run when CallStatic returns, so the thread is assigned by now; without
  // it there would be nothing to join.
  ASSERT_TRUE(worker.joinable());
  // Joining first makes the worker's writes visible here, which is why the lists are read below
  // without taking the mutex.
  worker.join();

  ASSERT_EQ(listener->received.size(), 2u);
  EXPECT_EQ(listener->received[0], (std::pair<std::string, int64_t>{"onBeginLoadAppUpdate", 2000}));
  EXPECT_EQ(listener->received[1].second, 500);
  EXPECT_NE(listener->thread_ids[0], std::this_thread::get_id());
  // The recorded argument is the same proxy object that was passed in, so a test can fetch a
  // listener from the call log and call it.
  EXPECT_EQ(bridge->CallsTo("check").at(0).args.at(0).AsProxy(), listener);
  EXPECT_THROW(listener->Invoke("onSkipped", {}), JavaException);
}

TEST_F(PhoneDevice, FakeRecordsCallsFromManyThreads) {
  auto fake = std::make_shared<FakeJavaClass>("test.Counter");
  // Atomic because the handler is run from four threads.
  std::atomic<int> handled{0};
  fake->On("Tick", [&] { ++handled; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // `t` is captured by value, since the loop changes it while earlier threads are still running.
    threads.emplace_back([&fake, t] {
      for (int i = 0; i < 100; ++i) fake->CallStatic("Tick", {t});
    });
  }
  for (auto& th : threads) th.join();
  // 4 threads times 100 calls gives 400. Comparing both the handler's count and the log shows that
  // no call was lost in either place.
  EXPECT_EQ(handled.load(), 400);
  EXPECT_EQ(fake->CallCount("Tick"), 400u);
}

TEST_F(PhoneDevice, PhoneHasItsRuntimeClasses) {
  Device::SetSystemLanguage("hi_IN");  // no device number: asked by name
  auto locale_class = JavaBridge::FindClass("java/util/Locale");
  ASSERT_NE(locale_class, nullptr);
  auto locale = locale_class->CallStatic("getDefault").AsObject();
  ASSERT_NE(locale, nullptr);
  auto us = locale_class->GetStatic("US");
  // The argument picks the language of the answer: asked for in US English, the name of the Hindi
  // language is "Hindi".
  EXPECT_EQ(locale->Call("getDisplayLanguage", {us}).AsString(), "Hindi");
  EXPECT_EQ(locale->Call("getCountry").AsString(), "IN");

  auto player = JavaBridge::FindClass(JavaBridge::kPlayerClassName);
  ASSERT_NE(player, nullptr);
  auto activity = player->GetStatic(std::string(JavaBridge::kCurrentActivityField)).AsObject();
  ASSERT_NE(activity, nullptr);
  EXPECT_EQ(activity->Call("getPackageName").AsString(), Device::identifier());
  // The fake activity answers the methods it was given and refuses others. The text for an object
  // differs from the one for a static call: it says "object of class".
  ExpectJavaError([&] { activity->Call("finish"); },
                  "no method finish on object of class " + activity->className());
}

TEST_F(DesktopDevice, PhoneFakesAreRegisteredByAPhoneReset) {
  int runs = 0;
  // Adding the callback does not run it; it waits for a reset to the phone profile. The returned
  // id is what removes it again.
  size_t id = JavaBridge::AddPhoneFake([&runs] {
    ++runs;
    JavaBridge::RegisterClass(kVibration, std::make_shared<FakeJavaClass>(kVibration));
  });
  Device::Reset(platform::Profile::Desktop);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(JavaBridge::FindClass(kVibration), nullptr);

  Device::Reset(platform::Profile::Phone);
  EXPECT_EQ(runs, 1);
  EXPECT_NE(JavaBridge::FindClass(kVibration), nullptr);

  Device::Reset(platform::Profile::Desktop);  // a desktop forgets the phone's classes
  EXPECT_EQ(JavaBridge::FindClass(kVibration), nullptr);

  // The callback refers to the local `runs`, so it has to be removed before this test ends, or a
  // later phone reset would write to a variable that is gone.
  JavaBridge::RemovePhoneFake(id);
  Device::Reset(platform::Profile::Phone);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(JavaBridge::FindClass(kVibration), nullptr);
}

}  // namespace
