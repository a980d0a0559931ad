/*
 * Injects keys, pointers and text into the static Input and reads back what each frame shows.
 * Injected events wait in a queue until BeginFrame takes them over, so a test injects, begins a
 * frame and then checks. A frame accepts one change per key and one phase per pointer; what does
 * not fit waits for the next frame, so that even a very quick tap is seen going down and coming
 * up. Resetting the device clears both the state and the queue, which keeps the tests apart.
 */
#include "platform/device/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/platform/device/device_fixture.h"

namespace {

using platform::Input;
using platform::KeyCode;
using platform::PointerPhase;
using platform::Vec2;

class InputTest : public device_test::DesktopDevice {
 protected:
  // Phase of pointer `id` in this frame, or nullopt when it has no touch.
  static std::optional<PointerPhase> PhaseOf(int id) {
    // Searches by finger id because a touch's place in the list need not match its id.
    for (const auto& t : Input::touches()) {
      if (t.fingerId == id) return t.phase;
    }
    return std::nullopt;
  }
};

// Letters use their lower-case ASCII codes and F1 to F12 run from 282 without gaps. The back key
// shares 27 with Escape, so code that checks Escape also handles it.
TEST(KeyCodes, KeepTheClassicNumbers) {
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
  EXPECT_EQ(static_cast<int>(platform::kBackKey), 27);
  EXPECT_EQ(static_cast<int>(KeyCode::Return), 13);
  EXPECT_EQ(static_cast<int>(KeyCode::Backspace), 8);
  EXPECT_EQ(static_cast<int>(KeyCode::Space), 32);
  EXPECT_EQ(static_cast<int>(KeyCode::A), 97);
  EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
  EXPECT_EQ(static_cast<int>(KeyCode::Digit9), 57);
  EXPECT_EQ(static_cast<int>(KeyCode::F1), 282);
  EXPECT_EQ(static_cast<int>(KeyCode::F12), 293);
  EXPECT_EQ(platform::ToString(KeyCode::F12), "F12");
  EXPECT_EQ(platform::ToString(KeyCode::Q), "Q");
  EXPECT_EQ(platform::ToString(KeyCode::Escape), "Escape");
}

TEST_F(InputTest, KeyDownAndUpEachHoldForOneFrame) {
  Input::InjectKey(KeyCode::Escape, true);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // nothing before the frame begins
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

  Input::InjectKey(KeyCode::Escape, true);  // auto-repeat: already held, dropped
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

  Input::InjectKey(KeyCode::Escape, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // With no new event the up state ends by itself, just as the down state did.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// The release of Return would hide its press if both landed in one frame, so it is held over.
// Space was queued after that release and still goes through: the wait is per key, not for the
// whole queue.
TEST_F(InputTest, PressAndReleaseBetweenFramesStillGiveADownFrame) {
  Input::InjectKey(KeyCode::Return, true);
  Input::InjectKey(KeyCode::Return, false);
  Input::InjectKey(KeyCode::Space, true);  // another key is not held back
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::HasPendingEvents());

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_FALSE(Input::HasPendingEvents());
}

// Pointer 0 also acts as mouse button 0, so the two views must agree in both frames. The release
// carries its own position, which gives the delta (104 - 100, 203 - 200) = (4, 3).
TEST_F(InputTest, TapBetweenFramesGivesABeganFrameAndAnEndedFrame) {
  Input::InjectPointerDown(0, {100, 200});
  Input::InjectPointerUp(0, {104, 203});

  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(104, 203));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(4, 3));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Six injected events take five frames: the two moves merge into one Moved frame at (10, 5), while
// each down and up needs its own. The second tap has to wait for the first one's release, although
// both were queued before the first frame.
TEST_F(InputTest, OnePhaseChangePerFrameTheRestWaitsInOrder) {
  // Two taps and some moves, all between two frames.
  Input::InjectPointerDown(3, {0, 0});
  Input::InjectPointerMove(3, {10, 0});
  Input::InjectPointerMove(3, {10, 5});
  Input::InjectPointerUp(3, {12, 5});
  Input::InjectPointerDown(3, {50, 50});
  Input::InjectPointerUp(3, {50, 50});

  const std::vector<std::pair<PointerPhase, Vec2>> expected = {
      {PointerPhase::Began, {0, 0}},   {PointerPhase::Moved, {10, 5}},  // moves merge
      {PointerPhase::Ended, {12, 5}},  {PointerPhase::Began, {50, 50}},
      {PointerPhase::Ended, {50, 50}},  // up where it went down: still an Ended frame
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    Input::BeginFrame();
    // Must be fatal, as the next lines read element 0.
    ASSERT_EQ(Input::pointerEvents().size(), 1u) << "frame " << i;
    EXPECT_EQ(Input::pointerEvents()[0].phase, expected[i].first) << "frame " << i;
    EXPECT_EQ(Input::pointerEvents()[0].position, expected[i].second) << "frame " << i;
  }
  Input::BeginFrame();
  EXPECT_TRUE(Input::pointerEvents().empty());
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::HasPendingEvents());
}

// The delta spans the whole frame: (3, 0) and then (2, 4) give (5, 4), not just the last step.
TEST_F(InputTest, MergedMovesAddTheirDeltas) {
  Input::InjectPointerDown(1, {0, 0});
  Input::BeginFrame();
  Input::InjectPointerMove(1, {3, 0});
  Input::InjectPointerMove(1, {5, 4});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 4));
  Input::BeginFrame();
  // A finger that is down but still remains a touch with zero delta, yet makes no pointer event.
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
  EXPECT_TRUE(Input::pointerEvents().empty());
}

// The queued release of pointer 0 does not delay pointer 1, whose press arrives in the first
// frame. In the second frame that release and the new move of pointer 1 are handled together.
TEST_F(InputTest, PointersChangeIndependently) {
  Input::InjectPointerDown(0, {10, 10});
  Input::InjectPointerUp(0, {10, 10});
  Input::InjectPointerDown(1, {90, 90});
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(PhaseOf(0), PointerPhase::Began);
  EXPECT_EQ(PhaseOf(1), PointerPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));  // the mouse follows the first pointer

  Input::InjectPointerMove(1, {80, 80});
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), PointerPhase::Ended);
  EXPECT_EQ(PhaseOf(1), PointerPhase::Moved);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // The second finger does not take the mouse over, and a third that goes down
  // while it is held does not either.
  Input::InjectPointerDown(2, {5, 5});
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Pointer 0 is gone after its Ended frame, so the two touches are 1 and 2, and neither presses
  // the mouse button.
  EXPECT_EQ(Input::touchCount(), 2);
}

// A move without a press shifts the mouse but makes no touch. After a cancel the touch reports
// Canceled, while the mouse button still reports its up so that it does not stay held. The late
// release is dropped and must not linger in the queue.
TEST_F(InputTest, HoverMovesTheMouseAndCancelEndsWithoutRelease) {
  Input::InjectPointerMove(0, {30, 40});  // up: hovering
  Input::BeginFrame();
  EXPECT_EQ(Input::mousePosition(), Vec2(30, 40));
  EXPECT_EQ(Input::touchCount(), 0);

  Input::InjectPointerDown(0, {30, 40});
  Input::BeginFrame();
  Input::InjectPointerCancel(0);
  Input::InjectPointerUp(0, {31, 41});  // after the cancel: nothing is down any more
  Input::BeginFrame();
  EXPECT_EQ(PhaseOf(0), PointerPhase::Canceled);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::HasPendingEvents());
}

TEST_F(InputTest, TextOfTheFrameAndTouchIndexChecks) {
  Input::InjectText("При");
  Input::InjectText("вет");
  Input::BeginFrame();
  // Text injected in pieces before one frame is joined in order, and the next frame starts empty.
  EXPECT_EQ(Input::inputString(), "Привет");
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// The key is already held and the press is still queued, so the reset is tested against both
// current state and waiting events.
TEST_F(InputTest, ResetDropsStateAndQueue) {
  Input::InjectKey(KeyCode::A, true);
  Input::BeginFrame();
  Input::InjectPointerDown(0, {1, 1});
  platform::Device::Reset(platform::Profile::Desktop);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
