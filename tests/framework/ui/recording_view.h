// A test view for the ordered views: records what the manager tells it and
// can fail or act from inside the callback.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "ui/i_ordered_view.h"
#include "ui/ordered_views_manager.h"

namespace testing_support {

class RecordingView : public platform::Component, public Kelto::IOrderedView {
 public:
  std::vector<bool> told;
  bool fail_on_show = false;
  std::function<void(bool)> on_change;

  void OnVisibilityChanged(bool visible) override {
    told.push_back(visible);
    if (on_change) on_change(visible);
    if (fail_on_show && visible) throw std::runtime_error("broken view");
  }
  // The last visibility it was told; false when never told.
  bool shown() const { return !told.empty() && told.back(); }

  static RecordingView& Make(const std::string& name) {
    return platform::GameObject::Create(name).AddComponent<RecordingView>();
  }
};

// The registered views from the top down as "name:order".
inline std::vector<std::string> ViewList() {
  std::vector<std::string> out;
  for (Kelto::ViewNode* n = Kelto::OrderedViewsManager::topNode; n; n = n->low) {
    auto* c = dynamic_cast<platform::Component*>(n->weakVal.get());
    out.push_back((c ? c->gameObject().name() : std::string("<dead>")) + ":" +
                  std::to_string(n->order));
  }
  return out;
}

}  // namespace testing_support
