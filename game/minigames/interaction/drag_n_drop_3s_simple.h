// DragNDrop3SSimple: the looks of a dragged object and its completion.
//
// While dragged the picture may flip, move to another sorting layer and
// order, and its scale punches once. A successful release, in this order:
// the flight onto the target starts; `EndDrag`; `DragComplete`; the flips
// (kept or restored) and, when asked, the home layer; `DragSuccessComplete`;
// 0.6 s later `ToTargetMoved`. The games react to `DragComplete` while the
// object is still flying. With `_inactiveAfterDrop` the listeners of
// `DragComplete` are dropped right after it fires, so it fires once.
//
// The reactions are listeners of the base's events from enable to disable,
// bound to the virtual hooks, so a derived class's overrides are what run.
#pragma once

#include <string>

#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

class DragNDrop3SSimple : public DragNDrop3S {
 public:
  platform::Event<> DragComplete;
  platform::Event<> StartDrag;
  platform::Event<> EndDrag;
  bool _useSacleEffect = false;
  // Default: its own renderer.
  platform::Ref<platform::SpriteRenderer> _movableSpriteRenderer;
  bool _flipSprite = false;
  bool _keepFlipSpriteAfterDrop = false;
  bool _flipX = false;
  bool _flipY = false;
  bool _otherSortingLayer = false;
  bool _restoreOtherSortingLayer = false;
  // Empty with `_otherSortingLayer`: the picture keeps its own layer.
  std::string _onDragSortingLayer;
  int _onDragOrderLayer = 0;
  bool _flipXDefault = false;
  bool _flipYDefault = false;
  std::string _defaultSortingLayer;
  int _defaultOrderLayer = 0;

  platform::Ref<platform::SpriteRenderer> MovableSpriteRenderer() const {
    return _movableSpriteRenderer;
  }
  void MovableSpriteRenderer(platform::Ref<platform::SpriteRenderer> r) {
    _movableSpriteRenderer = r;
  }
  const std::string& OnDragSortingLayer() const { return _onDragSortingLayer; }
  void OnDragSortingLayer(std::string layer) { _onDragSortingLayer = std::move(layer); }
  int OnDragOrderLayer() const { return _onDragOrderLayer; }
  void OnDragOrderLayer(int order) { _onDragOrderLayer = order; }
  bool OtherSortingLayer() const { return _otherSortingLayer; }
  void OtherSortingLayer(bool v) { _otherSortingLayer = v; }

  void AddDragComplete(platform::Delegate<void()> listener) override {
    DragComplete += std::move(listener);
  }
  void RemoveDragComplete(const platform::Delegate<void()>& listener) override {
    DragComplete -= listener;
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnDragComplete();
  virtual void CheckDragStart();
  virtual void CheckDragEnd(bool success);
  virtual void OnToTargetMoved();
  platform::Tween OnPositionRestored() override;

  void FlipMovableSprite(bool flip);
  // Drag layer and order for true, the home ones for false; only with
  // `_otherSortingLayer`.
  void ChangeOrderLayer(bool v);
};

}  // namespace Game
