// A view that competes for the top of the screen through OrderedViewsManager.
//
// Implemented by components only: the manager keeps a platform::Ref to the
// view, which binds through the component's handle, so a view that is not a
// scene Object cannot be registered.
#pragma once

namespace Kelto {

class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  // Told by the manager whenever the view's visibility changes. May throw:
  // the manager logs the failure and drops the view.
  virtual void OnVisibilityChanged(bool visible) = 0;
};

}  // namespace Kelto
