/*
 * Checks the skeleton parser from two sides: a well-formed document must come out with its bones,
 * slots and animations resolved, and a broken one must raise SkeletonDataError with the JSON path
 * of the fault. The first two tests read the shared fixture, while the next two hand small JSON
 * strings to Parse. Load works on text registered in Resources and turns a failure into a null
 * result plus a log message instead of an exception. That registry is shared state, so the test
 * that uses it resets it before and after.
 */
#include "platform/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/resources/resources.h"
#include "tests/common/log_capture.h"
#include "tests/platform/skeleton/test_skeleton.h"

namespace platform {
namespace {

using skeleton_test::TestSkeletonData;

TEST(SkeletonData, ReadsBonesSlotsAndAnimations) {
  auto data = TestSkeletonData();
  EXPECT_EQ(data->name(), "Test");
  ASSERT_EQ(data->bones().size(), 5u);
  const BoneData* arm = data->FindBone("arm");
  ASSERT_NE(arm, nullptr);
  // A parent is kept as a bone index, not as a name or pointer, and -1 stands for no parent.
  EXPECT_EQ(arm->parent, data->FindBone("hip")->index);
  EXPECT_FLOAT_EQ(arm->x, 1);
  EXPECT_FLOAT_EQ(arm->rotation, 90);
  EXPECT_FLOAT_EQ(arm->length, 1);
  EXPECT_FLOAT_EQ(arm->scaleX, 1);  // defaults
  EXPECT_EQ(data->FindBone("root")->parent, -1);

  ASSERT_EQ(data->slots().size(), 2u);
  const SlotData& body = data->slots()[0];
  EXPECT_EQ(body.name, "body");
  // The fixture writes "#2BB3A3" without alpha digits; it must equal the colour that Color::Hex
  // builds from the same three bytes.
  EXPECT_EQ(body.color, Color::Hex(0x2BB3A3));
  const AttachmentData* shape = body.FindAttachment("body");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->shape.kind, ShapeData::Kind::Ellipse);
  EXPECT_TRUE(shape->shape.hasOutline);
  EXPECT_EQ(shape->shape.outline, Color::Hex(0x4A2E1F));
  const AttachmentData* open = data->FindSlot("mouth")->FindAttachment("open");
  ASSERT_NE(open, nullptr);
  // The JSON lists points as a flat array, so the six numbers 0, 0, 0.2, 0, 0.1, -0.1 become three
  // x, y pairs.
  EXPECT_EQ(open->shape.points.size(), 3u);

  // "raise" states no duration. Its rotate keys sit at 0 and 0.5 and its event at 0.25, so the
  // latest time, 0.5, becomes its length. "step" also has its last key at 0.5 but states 1, and
  // the stated value wins.
  const Animation* raise = data->FindAnimation("raise");
  ASSERT_NE(raise, nullptr);
  EXPECT_FLOAT_EQ(raise->duration, 0.5f);  // from the last key
  ASSERT_EQ(raise->events.size(), 1u);
  EXPECT_EQ(raise->events[0].name, "peak");
  EXPECT_EQ(raise->events[0].intValue, 3);
  EXPECT_FLOAT_EQ(data->FindAnimation("step")->duration, 1);  // given
}

// Lookup is case-sensitive and reports an unknown name with null: the fixture holds "Walk" and
// "hip", so "walk" and "Hip" find nothing.
TEST(SkeletonData, LooksNamesUpExactly) {
  auto data = TestSkeletonData();
  EXPECT_NE(data->FindAnimation("Walk"), nullptr);
  EXPECT_EQ(data->FindAnimation("walk"), nullptr);
  EXPECT_EQ(data->FindBone("Hip"), nullptr);
}

TEST(SkeletonData, NameFallsBackToTheGivenOne) {
  // The second argument is used only when the JSON has no "name"; the shared fixture passes one
  // too, yet reads back as "Test".
  auto data = SkeletonData::Parse(R"({"bones": [{"name": "root"}]})", "Dadedu");
  EXPECT_EQ(data->name(), "Dadedu");
  EXPECT_TRUE(data->animations().empty());
}

TEST(SkeletonData, ErrorsNameThePlace) {
  // Each row pairs one broken document with the path and reason its error must contain. Array
  // elements appear in the path by index and object members by key, as in
  // animations.Walk.bones.root.rotate[1].time.
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"bones": [)", "malformed JSON"},
      {R"([1, 2])", "expected an object"},
      {R"({})", "bones: missing"},
      {R"({"bones": []})", "bones: a skeleton needs at least one bone"},
      {R"({"bones": [{"name": "root", "x": "far"}]})", "bones[0].x: expected a number"},
      {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}]})",
       "bones[1].parent: no bone \"b\""},
      {R"({"bones": [{"name": "root"}, {"name": "a"}]})",
       "bones[1].parent: only the first bone may be without a parent"},
      {R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})",
       "bones[1].name: duplicate bone"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "hip"}]})",
       "slots[0].bone: no bone \"hip\""},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
       "slots[0].color: expected a colour"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root",
          "attachments": {"a": {"shape": "star"}}}]})",
       "slots[0].attachments.a.shape: unknown shape \"star\""},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root",
          "attachments": {"a": {"shape": "polygon", "points": [0, 0, 1]}}}]})",
       "slots[0].attachments.a.points: expected at least 3 x, y pairs"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "x"}]})",
       "slots[0].attachment: no attachment \"x\""},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {"bones": {"leg": {}}}}})",
       "animations.Walk.bones.leg: no bone \"leg\""},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {"bones": {"root":
          {"rotate": [{"time": 0, "value": 1}, {"time": 1, "value": "x"}]}}}}})",
       "animations.Walk.bones.root.rotate[1].value: expected a number"},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {"bones": {"root":
          {"rotate": [{"time": 1, "value": 1}, {"time": 0.5, "value": 2}]}}}}})",
       "animations.Walk.bones.root.rotate[1].time: keys out of time order"},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {"bones": {"root":
          {"translate": [{"time": 0, "curve": "wobbly"}]}}}}})",
       "animations.Walk.bones.root.translate[0].curve: unknown curve \"wobbly\""},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {"bones": {"root":
          {"scale": [{"time": -1}]}}}}})",
       "animations.Walk.bones.root.scale[0].time: expected a number >= 0"},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {"events": [{"time": 0}]}}})",
       "animations.Walk.events[0].name: missing"},
      {R"({"bones": [{"name": "root"}], "animations": {"Walk": {}},
          "mixes": [{"from": "Walk", "to": "Run", "duration": 0.2}]})",
       "mixes[0]: no animation \"Run\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      SkeletonData::Parse(c.json, "Brumo");
      // Reached only when Parse returns normally. ADD_FAILURE records the failure without leaving
      // the test, so the remaining rows still run.
      ADD_FAILURE() << "no error";
    } catch (const SkeletonDataError& e) {
      const std::string what = e.what();
      // rfind with position 0 can match only at the start, which makes this a prefix check. The
      // given name must appear even when the JSON is too broken to hold one.
      EXPECT_EQ(what.rfind("Skeleton 'Brumo': ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(SkeletonData, LoadsFromResourcesAndLogsWhatFails) {
  testing_support::LogCapture log;
  // Texts registered elsewhere would outlast their test, and "Skeletons/None" has to be absent
  // here.
  Resources::Reset();
  Resources::RegisterText("Skeletons/Good", skeleton_test::kTestSkeletonJson);
  // This is valid JSON with the wrong type for "bones", so it fails on structure, not on syntax.
  Resources::RegisterText("Skeletons/Bad", R"({"bones": 3})");
  auto good = SkeletonData::Load("Skeletons/Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->name(), "Test");
  EXPECT_EQ(SkeletonData::Load("Skeletons/Bad"), nullptr);
  // The document has no name of its own, so the message uses "Bad", the last part of the resource
  // path.
  EXPECT_TRUE(log.Contains("Skeleton 'Bad': bones: expected an array"));
  EXPECT_EQ(SkeletonData::Load("Skeletons/None"), nullptr);
  EXPECT_TRUE(log.Contains("Skeletons/None"));
  Resources::Reset();
}

}  // namespace
}  // namespace platform
