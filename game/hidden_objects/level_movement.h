#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

enum class MovementState { Empty = 0, Pause = 1, Move = 2, Stop = 3 };
enum class MoveDirection { Left = 0, Right = 1 };

// Pans a scrolling level so that its wall swings between showing its right
// end and its left end. The borders are measured once on the first frame
// from `_backgroundParts`; only the `Move` state moves, at `_scrollSpeed`
// world units per second (frame-time based).
class LevelMovement : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  void SwitchDirection();
  // Moves the wall at `speed` until the world x `worldX` (a point on the
  // wall) is in the middle of the screen, or the wall at its end, then goes
  // on sweeping as before. Only while moving.
  void Show(float worldX, float speed);

  MovementState state() const { return _state; }
  void state(MovementState value) { _state = value; }
  MoveDirection directon() const { return _directon; }
  void directon(MoveDirection value) { _directon = value; }
  float scrollSpeed() const { return _scrollSpeed; }
  void scrollSpeed(float value) { _scrollSpeed = value; }
  // Only x is computed; y and z keep the value set here (in the scene).
  platform::Vec3 targetPosition() const { return _targetPosition; }
  void targetPosition(platform::Vec3 value) { _targetPosition = value; }
  void backgroundParts(std::vector<platform::Ref<platform::SpriteRenderer>> parts) {
    _backgroundParts = std::move(parts);
  }

  platform::Vec3 leftBorderPosition() const { return _leftBorderPosition; }
  platform::Vec3 rightBorderPosition() const { return _rightBorderPosition; }
  platform::Vec3 startPosition() const { return _startPosition; }

  // Closer than this (in x and y) counts as arrived.
  static constexpr float kArriveDistance = 0.05f;

 private:
  float TargetX(MoveDirection direction) const;

  MovementState _state = MovementState::Empty;
  MoveDirection _directon = MoveDirection::Right;
  float _scrollSpeed = 1;
  std::vector<platform::Ref<platform::SpriteRenderer>> _backgroundParts;
  platform::Vec3 _leftBorderPosition{};
  platform::Vec3 _rightBorderPosition{};
  platform::Vec3 _startPosition{};
  platform::Vec3 _targetPosition{};
  // While showing a point: the wall's x that centres it, and the speed.
  std::optional<float> _showX;
  float _showSpeed = 0;
};

}  // namespace Game
