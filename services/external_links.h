// Link components: views that lead out of the game (to a web page or the
// store) and the buttons that open them.
//
// Every address is checked before anything runs: only web, mail and store
// addresses without blanks or control characters are opened
// (platform::IsExternallyOpenableUrl); anything else is refused with one
// warning line. The device opens an address through the desktop's URL
// opener, started without a shell, and only after a grown-up has passed the
// parent gate (ui/parent_gate.h).
//
// Our runtime has no iOS player, so the iOS fields below are kept for the
// scenes that set them and never chosen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "ui/i_ordered_view.h"
#include "ui/pointer_click_base.h"

namespace Kelto {

class ExternalLinkComponent;

// Link views are tracked by the ordered views alone; the manager's calls
// remain for the scenes that make them.
class ExternalLinksManager {
 public:
  static void AddLink(ExternalLinkComponent*) {}
  static void DeleteLink(ExternalLinkComponent*) {}
  // Opens `address` through the parent gate when it may leave the game
  // (true: the gate was asked); false (and a warning) otherwise.
  static bool Open(std::string_view address);
};

// A view that hides while another view is on top of it.
class ExternalLinkComponent : public platform::Component, public IOrderedView {
 public:
  static constexpr int32_t kStaticOrder = -100;

  bool is_static = false;
  // Scene events.
  platform::Event<> OnExternalLinkShow;
  platform::Event<> OnExternalLinkHide;

  bool IsStatic() const { return is_static; }
  void Show(bool visible);
  void OnVisibilityChanged(bool visible) override { Show(visible); }
  void OnEnable() override;
  void OnDisable() override;
};

class OpenURL : public PointerClickBase {
 public:
  static constexpr std::string_view kPublisherSite = "https://vizirezavode.com";

  std::string URL{kPublisherSite};
  std::string overrideForIOS;

  void Click(const platform::PointerEventData& eventData) override;
};

// The privacy policy or, with `openTermsOfUse`, the terms of use, from the
// framework settings; hides itself when the address is empty.
class OpenPolicyURL : public PointerClickBase {
 public:
  bool openTermsOfUse = false;

  std::string Address() const;
  void Start() override;
  void Click(const platform::PointerEventData& eventData) override;
};

// The store handles updates itself: the button is never shown.
class UpdateAppButton : public platform::Component {
 public:
  void Awake() override;
};

}  // namespace Kelto
