/*
 * Runs a sliding menu of language toggles as frame routines owned by the panel. Init gathers the
 * toggles and sets the resting state, and each ShowMenu call flips sliderShown and starts a slide
 * from wherever the panel stands. The optional arrow turns alongside it, and opening also queues a
 * scroll to the current language. isMoving links the calls: it tells the next ShowMenu that
 * routines must be stopped first.
 */
#include "localization/sliding_panel.h"

#include <memory>

#include "core/do_smooth_instruction.h"
#include "core/kelto_debug.h"
#include "localization/languages.h"
#include "platform/object/game_object.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_scheduler.h"

namespace Kelto::Localization {
namespace {

platform::Routine ScrollNextFrame(platform::Ref<platform::ScrollRect> scroller, float p) {
  // Waits a frame, during which the scroll view may be destroyed, hence the test after it.
  co_yield nullptr;
  if (!scroller) co_return;
  // Vertical position 1 is the top, so the list fraction is inverted: p = 0.25 gives 0.75.
  if (scroller->vertical()) scroller->verticalNormalizedPosition(1 - p);
  if (scroller->horizontal()) scroller->horizontalNormalizedPosition(p);
}

}  // namespace

void SlidingPanel::Awake() {
  Slider = &platform::RectTransform::Of(gameObject());
  if (!scroller) scroller = gameObject().GetComponentInChildren<platform::ScrollRect>(true);
}

void SlidingPanel::Init() {
  // Clearing first keeps a repeated Init from listing toggles twice.
  children.clear();
  if (scroller && scroller->content()) {
    for (LangToggle* t : scroller->content()->gameObject().GetComponentsInChildren<LangToggle>()) {
      children.emplace_back(t);
    }
  } else {
    KeltoDebugExtensions::Warning(KeltoDebug::Localization,
                                  "SlidingPanel have no ScrollRect in childrens");
  }
  if (Rotator) Rotator->transform().localEulerAngles({});
  isMoving = false;
  sliderShown = !default_hidden;
  // A panel shown by default keeps the position it already has.
  if (default_hidden) transform().localPosition(HiddenPosition());
}

platform::Vec3 SlidingPanel::ShownPosition() const {
  const platform::Rect r = Slider ? Slider->rect() : platform::Rect{};
  return {r.width * slide_direction.x, r.height * slide_direction.y, 0};
}

void SlidingPanel::ScrollToCurrentLanguage() {
  if (!scroller || children.empty()) return;
  const Language current = Languages::GetLanguage();
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i] || children[i]->lang != current) continue;
    // Index 1 of 5 toggles gives 1 / 4 = 0.25; a lone toggle would divide by zero.
    const float p = children.size() < 2
                        ? 1.0f
                        : static_cast<float>(i) / static_cast<float>(children.size() - 1);
    platform::RoutineScheduler::Get().Start(*this, ScrollNextFrame(scroller, p));
    return;
  }
}

void SlidingPanel::ShowMenu() {
  platform::RoutineScheduler& routines = platform::RoutineScheduler::Get();
  // Must precede the scroll and slide started below, since it stops every routine of this
  // component.
  if (isMoving) routines.StopAll(*this);
  sliderShown = !sliderShown;
  if (sliderShown) ScrollToCurrentLanguage();
  isMoving = true;
  // The callback tests this reference, so finishing after the panel is gone writes nothing.
  platform::Ref<SlidingPanel> self(this);
  auto done = [self] {
    if (self) self->isMoving = false;
  };
  if (Rotator) {
    platform::Ref<platform::RectTransform> arrow = Rotator;
    const platform::Vec3 angles = arrow->transform().rawLocalEulerAngles();
    auto turn = std::make_unique<DoSmoothInstruction>(
        angles.z, sliderShown ? 180.0f : 0.0f, sliderDeuration, [arrow, angles](float z) {
          if (arrow) arrow->transform().localEulerAngles({angles.x, angles.y, z});
        });
    turn->OnComplete(done);
    routines.Start(*this, std::move(turn));
  }
  platform::Ref<platform::Transform> panel(&transform());
  // Starting at the current position avoids a jump when a move is reversed halfway.
  auto slide = std::make_unique<DoSmoothInstruction>(
      transform().localPosition(), sliderShown ? ShownPosition() : HiddenPosition(),
      sliderDeuration, [panel](platform::Vec3 p) {
        if (panel) panel->localPosition(p);
      });
  slide->OnComplete(done);
  routines.Start(*this, std::move(slide));
}

}  // namespace Kelto::Localization
