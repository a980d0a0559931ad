/*
 * Sweeps a wall sideways by moving its transform between two x positions derived from the wall's
 * ends and the screen edges. Start measures once, then Update moves towards the current target and
 * turns round on arrival. Show lays a temporary target over the sweep and leaves the sweep's own
 * target alone, so the movement resumes by itself.
 */
#include "game/hidden_objects/level_movement.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "ui/get_screen.h"

namespace Game {

using platform::Vec3;

namespace {

Vec3 HalfSize(const platform::SpriteRenderer& r) {
  if (!r.sprite()) return {};
  return r.sprite()->bounds().extents;
}

}  // namespace

void LevelMovement::Start() {
  _startPosition = transform().position();
  // Empty references go first because the sorting and measuring below dereference every part.
  std::erase_if(_backgroundParts, [](const auto& r) { return !r; });
  if (_backgroundParts.empty()) {
    // No wall to measure: the borders collapse onto the start and the level
    // stays where it is.
    _leftBorderPosition = _rightBorderPosition = _startPosition;
    _targetPosition.x = _startPosition.x;
    return;
  }
  std::stable_sort(_backgroundParts.begin(), _backgroundParts.end(),
                   [](const auto& a, const auto& b) {
                     return a->transform().position().x - HalfSize(*a).x <
                            b->transform().position().x - HalfSize(*b).x;
                   });
  const platform::SpriteRenderer& first = *_backgroundParts.front();
  const platform::SpriteRenderer& last = *_backgroundParts.back();
  _leftBorderPosition =
      first.transform().position() - HalfSize(first) * first.transform().localScale().x;
  _rightBorderPosition =
      last.transform().position() + HalfSize(last) * last.transform().localScale().x;
  _targetPosition.x = TargetX(_directon);
}

// With the start at 0, wall ends at -10 and 30 and screen edges at -8 and 8, Right gives 0 - (30 -
// 8) = -22 and Left gives 0 + (-8 + 10) = 2.
float LevelMovement::TargetX(MoveDirection direction) const {
  if (direction == MoveDirection::Right) {
    return _startPosition.x - (_rightBorderPosition.x - Kelto::GetScreen::right());
  }
  return _startPosition.x + (Kelto::GetScreen::left() - _leftBorderPosition.x);
}

void LevelMovement::Show(float worldX, float speed) {
  if (_state != MovementState::Move) return;
  const float centre = (Kelto::GetScreen::left() + Kelto::GetScreen::right()) / 2;
  // With the wall at -5, the centre at 0 and the point at 3, the wall must go to -5 + (0 - 3) =
  // -8.
  const float x = transform().position().x + (centre - worldX);
  // The sweep's two ends bound where the wall may go.
  const float a = TargetX(MoveDirection::Right), b = TargetX(MoveDirection::Left);
  // A wall narrower than the screen puts the Right end above the Left one, and clamp needs its
  // lower bound first.
  _showX = std::clamp(x, std::min(a, b), std::max(a, b));
  _showSpeed = speed;
}

void LevelMovement::Update() {
  if (_state != MovementState::Move) return;
  platform::Transform& t = transform();
  if (_showX) {
    Vec3 target = t.position();
    target.x = *_showX;
    t.position(Vec3::MoveTowards(t.position(), target, _showSpeed * platform::Time::deltaTime()));
    if (std::abs(t.position().x - *_showX) < kArriveDistance) _showX.reset();
    return;
  }
  t.position(
      Vec3::MoveTowards(t.position(), _targetPosition, _scrollSpeed * platform::Time::deltaTime()));
  const Vec3 p = t.position();
  const float dx = p.x - _targetPosition.x;
  const float dy = p.y - _targetPosition.y;
  if (std::sqrt(dx * dx + dy * dy) < kArriveDistance) SwitchDirection();
}

void LevelMovement::SwitchDirection() {
  _directon = _directon == MoveDirection::Right ? MoveDirection::Left : MoveDirection::Right;
  // Computed from the borders measured in Start, so repeated turns add no drift.
  _targetPosition.x = TargetX(_directon);
}

}  // namespace Game
