// SDL window events become pointers, keys and device state, through SDL's own
// event queue (the dummy video driver, so no display is needed).
#include "platform/device/sdl_window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/camera.h"
#include "tests/common/world.h"

namespace platform {
namespace {

// Counts the touch callbacks its object receives, so a test can tell whether a pointer hit the
// collider beside it.
struct TouchCounter : Component {
  int down = 0, up = 0;
  void OnTouchDown() override { ++down; }
  void OnTouchUp() override { ++up; }
};

class SdlWindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its video driver during initialization, so the variable has to be set before the
    // next line.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops events already waiting in the queue, which would otherwise be pumped together with the
    // first one a test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    testing_support::WorldOptions options;
    options.screen_width = 800;
    options.screen_height = 600;
    world_ = std::make_unique<testing_support::World>(options);
    events_ = std::make_unique<SdlWindowEvents>();
  }
  void TearDown() override {
    // Taken down in the reverse of the order in SetUp: the event pump, then the world, then SDL.
    events_.reset();
    world_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Pushes through SDL's queue and pumps, as the frame loop does.
  void Push(SDL_Event e) {
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error. A failed assertion here leaves Push, not the calling test.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    events_->Pump();
  }
  // `which` names the mouse the event came from; SDL_TOUCH_MOUSEID there marks a mouse event that
  // SDL derived from a touch.
  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }
  // The two data values depend on the kind of event: for a size change they are the new width and
  // height, and other events here leave them zero.
  static SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
  }

  std::unique_ptr<testing_support::World> world_;
  std::unique_ptr<SdlWindowEvents> events_;
};

void BuildTarget(Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  // The tests convert positions through Camera::main(), so this camera must be marked as the main
  // one.
  camera.AddComponent<Camera>().isMain(true);
  camera.transform().localPosition({0, 0, -10});
  GameObject& target = GameObject::Create("Target");
  // Placed off the centre line on purpose: at y = 0 a forgotten vertical flip would still hit the
  // target.
  target.transform().localPosition({2, 1, 0});
  target.AddComponent<BoxCollider2D>(Vec2{1.2f, 1.2f});
  target.AddComponent<TouchCounter>();
}

TEST_F(SdlWindowEventsTest, MouseClickReachesTheColliderUnderIt) {
  world_->RegisterScene("Target", BuildTarget);
  world_->LoadScene("Target");
  auto* counter = world_->scenes().activeScene()->FindRoot("Target")->GetComponent<TouchCounter>();
  ASSERT_NE(counter, nullptr);
  // World (2, 1) on the screen, in window coordinates (top-left origin).
  Vec3 screen = Camera::main()->WorldToScreenPoint({2, 1, 0});
  // WorldToScreenPoint counts y from the bottom and SDL counts it from the top, hence the
  // subtraction from the 600 pixel height. A point 400 up from the bottom is at 200 in the window.
  const int x = static_cast<int>(screen.x), y = 600 - static_cast<int>(screen.y);

  Push(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
  // A frame is run after each push, so press and release fall in separate frames before their
  // counts are read.
  world_->Step();
  EXPECT_EQ(counter->down, 1);
  Push(MouseButton(SDL_MOUSEBUTTONUP, x, y));
  world_->Step();
  EXPECT_EQ(counter->up, 1);

  // The mirror image of the target (y not flipped) is empty space.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, x, 600 - y));
  Push(MouseButton(SDL_MOUSEBUTTONUP, x, 600 - y));
  world_->Step(3);
  EXPECT_EQ(counter->down, 1);

  // Mouse events SDL makes up from a touch are not a second pointer.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_TOUCH_MOUSEID));
  world_->Step();
  EXPECT_EQ(counter->down, 1);
}

TEST_F(SdlWindowEventsTest, TouchFingersArePointers) {
  world_->RegisterScene("Target", BuildTarget);
  world_->LoadScene("Target");
  auto* counter = world_->scenes().activeScene()->FindRoot("Target")->GetComponent<TouchCounter>();
  Vec3 screen = Camera::main()->WorldToScreenPoint({2, 1, 0});
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  // Input does not pass SDL's finger id on: this large number comes out as 1 below.
  e.tfinger.fingerId = 987654321;
  // SDL gives finger positions as fractions of the window, from 0 to 1 with the origin at the top
  // left, so x is divided by 800 and y by 600 and then flipped.
  e.tfinger.x = screen.x / 800;
  e.tfinger.y = 1 - screen.y / 600;
  Push(e);
  world_->Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_NEAR(Input::GetTouch(0).position.x, screen.x, 0.5f);
  EXPECT_NEAR(Input::GetTouch(0).position.y, screen.y, 0.5f);
  EXPECT_EQ(counter->down, 1);
  // The same event is reused, so the release carries the finger id and position of the press.
  e.type = SDL_FINGERUP;
  Push(e);
  world_->Step();
  EXPECT_EQ(counter->up, 1);
}

TEST_F(SdlWindowEventsTest, EscapeIsTheBackKey) {
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  world_->Step();
  EXPECT_TRUE(Input::GetKeyDown(kBackKey));
  // Released before the second key is tried, since both keys map to kBackKey and the later press
  // must count as a new one.
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  world_->Step();
  EXPECT_TRUE(Input::GetKeyUp(kBackKey));

  Push(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  world_->Step();
  EXPECT_TRUE(Input::GetKeyDown(kBackKey));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array, so the copy is bounded by its size. The three
  // letters take six bytes in UTF-8 and must come back whole.
  SDL_strlcpy(text.text.text, "жук", sizeof(text.text.text));
  Push(text);
  world_->Step();
  EXPECT_EQ(Input::inputString(), "жук");
}

TEST_F(SdlWindowEventsTest, WindowEventsBecomeDeviceState) {
  Device::SetSafeArea({0, 0, 720, 600});  // an 80 px notch on the right
  Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
  EXPECT_EQ(Device::screenWidth(), 1024);
  EXPECT_EQ(Device::screenHeight(), 768);
  // The inset is kept in pixels, not scaled: 800 - 720 leaves 80 on the right, and 1024 - 80 =
  // 944. The height had no inset, so it follows the window to 768.
  EXPECT_EQ(Device::safeArea(), (Rect{0, 0, 944, 768}));

  int paused = 0, unfocused = 0;
  // Each pause adds one and each resume takes one away, so minimizing and restoring brings
  // `paused` back to 0. `unfocused` ends at 1 because focus is lost and not regained.
  Device::applicationPauseChanged() += [&](bool p) { paused += p ? 1 : -1; };
  Device::applicationFocusChanged() += [&](bool f) { unfocused += f ? -1 : 1; };
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(Device::applicationPaused());
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(Device::applicationPaused());
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_FALSE(Device::applicationFocused());
  EXPECT_EQ(unfocused, 1);
  EXPECT_EQ(paused, 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_TRUE(Device::quitRequested());
  // The quit event must reach the engine as well as the device state.
  EXPECT_TRUE(world_->engine().quitRequested());
}

TEST_F(SdlWindowEventsTest, FocusLossCancelsAHeldMouse) {
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  world_->Step();
  ASSERT_EQ(Input::touchCount(), 1);
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  world_->Step();
  // The canceled pointer is still listed for this frame, so game code can see the Canceled phase
  // instead of the touch just vanishing.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Canceled);
}

}  // namespace
}  // namespace platform
