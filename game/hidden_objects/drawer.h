#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Game {

class HOSpawn;
class HiddenObject;

// A drawer: a tap pulls it out by `_openOffset` at once, and it shuts by
// itself 2 s later (unscaled time) unless tapped again. Closed, the drawer's
// own pictures are hidden (the furniture behind draws it) and so is its item;
// open, the item shows and answers taps, and a tap on the drawer goes to the
// item.
class Drawer : public platform::Component {
 public:
  static constexpr float kAutoCloseDelay = 2;

  platform::Vec3 _openOffset;
  platform::Ref<HOSpawn> _spawn;
  platform::Tween _autoClose;
  std::vector<platform::Ref<platform::SpriteRenderer>> _spriteRenderers;
  bool _isOpened = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnTouchDown() override;

  bool IsHasHO() const;
  // Toggles.
  void Open();
  // The drawer's own pictures shown exactly when open.
  void ActivateElements();

 private:
  HiddenObject* HeldItem() const;
  void ShowItem();
};

}  // namespace Game
