/*
 * Keeps the menu's extensions in the order they were added, one per target, and hands out copies
 * sorted by priority.
 */
#include "devmenu/hidden_menu_extensions.h"

#include <algorithm>

namespace Kelto::DevMenu {

std::string_view ToString(HiddenMenuExtension kind) {
  switch (kind) {
    case HiddenMenuExtension::BuildInfo:
      return "BuildInfo";
    case HiddenMenuExtension::Utility:
      return "Utility";
    case HiddenMenuExtension::GUILine:
      return "GUILine";
    case HiddenMenuExtension::GUIBlock:
      return "GUIBlock";
    case HiddenMenuExtension::OnClosed:
      return "OnClosed";
  }
  // Reached only by a value outside the enumerators, which gets an empty name.
  return {};
}

void HiddenMenuExtensions::Put(Entry entry) {
  auto same = [&](const Entry& e) { return e.target == entry.target; };
  auto it = std::find_if(entries_.begin(), entries_.end(), same);
  // Replacing in place keeps the entry's position, and so its rank among equal priorities.
  if (it != entries_.end()) {
    *it = std::move(entry);
  } else {
    entries_.push_back(std::move(entry));
  }
}

std::vector<HiddenMenuExtensions::Entry> HiddenMenuExtensions::Collect() {
  // Sorting a copy leaves the stored order intact; priorities 0, 5, 0 come out as 5 and then both
  // zeros as added.
  std::vector<Entry> out = entries_;
  std::stable_sort(out.begin(), out.end(),
                   [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
  return out;
}

void HiddenMenuExtensions::Clear() {
  entries_.clear();
  rate_app_ = nullptr;
}

}  // namespace Kelto::DevMenu
