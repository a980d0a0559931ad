/*
 * Paints the pointing hand and its glow once each, assembles them into an object and moves that
 * object while it is enabled. BuildTipHand serves both the registered template and MakeTipHand,
 * which adds the position, the sorting orders and the hidden state. TipHandMotion starts an
 * endless tween in OnEnable and must end it in OnDisable, and both put the hand back at home. So
 * home and dragTo should be set before the hand is shown.
 */
#include "content/kit/tip_hand.h"

#include "content/kit/pictures.h"
#include "game/captions/caption_keep_clear.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tweens.h"

namespace content::kit {
namespace {

using platform::Color;
using platform::Paint;
using platform::Rect;
using platform::Shape;
using platform::Vec2;
using platform::Vec3;

// Picture, in pixels (100 per unit): 1.5 x 1.9 units.
constexpr int kWidth = 150;
constexpr int kHeight = 190;
constexpr float kOutline = 6;
// Centre of the index finger, 20 + 38 / 2 = 39, and two pixels below its top edge at 92 + 96 =
// 188. It becomes the sprite's pivot, so moving the finger in kParts means moving this too.
constexpr Vec2 kFingertip{39, 186};
constexpr Color kGlove = palette::kCream;
constexpr Color kGlow = palette::kYellow;
constexpr int kGlowDiameter = 120;
constexpr const char* kSpriteKey = "Kit/TipHand";
constexpr const char* kGlowKey = "Kit/TipHandGlow";
constexpr const char* kLayer = "foreground";

// The glove's parts as (outer shape, fill shape): the fill is the outer shape
// grown inwards by the outline, so overlapping parts read as one outline.
struct Part {
  Rect rect;
  float radius;
};
constexpr Part kParts[] = {
    {{20, 92, 38, 96}, 19},                                                      // index finger
    {{14, 10, 118, 104}, 34},                                                    // palm
    {{58, 84, 30, 34}, 15},                                                      // knuckles
    {{84, 82, 30, 32}, 15},   {{108, 76, 28, 30}, 14}, {{112, 22, 34, 56}, 17},  // thumb
};

// With the outline of 6 the index finger shrinks from 38 x 96 to 26 x 84 and starts at (26, 98).
// The radius is reduced by the same 6 at the call, which keeps the rim equally wide round the
// corners.
Rect Inset(Rect r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

platform::SpritePtr GlowSprite() {
  if (auto cached = platform::Resources::Load<platform::Sprite>(kGlowKey)) return cached;
  platform::Picture p(kGlowDiameter, kGlowDiameter);
  const Vec2 c{kGlowDiameter / 2.0f, kGlowDiameter / 2.0f};
  // The glow fades to zero alpha exactly at the circle's edge, so no rim shows.
  p.Fill(Shape::Circle(c, kGlowDiameter / 2.0f),
         Paint::Radial(c, kGlowDiameter / 2.0f, kGlow.WithAlpha(0.85f), kGlow.WithAlpha(0)));
  auto sprite = p.ToSprite("TipHandGlow");
  platform::Resources::RegisterAsset<platform::Sprite>(kGlowKey, sprite);
  return sprite;
}

}  // namespace

platform::SpritePtr TipHandSprite() {
  if (auto cached = platform::Resources::Load<platform::Sprite>(kSpriteKey)) return cached;
  platform::Picture p(kWidth, kHeight);
  for (const Part& part : kParts)
    p.Shadow(Shape::RoundedRect(part.rect, part.radius), {3, -4}, 6,
             Color(0.16f, 0.1f, 0.05f, 0.3f));
  // Shadows, outlines and fills are three separate passes over all parts. Painting part by part
  // would lay a later part's dark outline across the cream of an earlier one.
  for (const Part& part : kParts)
    p.Fill(Shape::RoundedRect(part.rect, part.radius), palette::kOutline);
  const Color top = Color::Lerp(kGlove, Color::White(), 0.4f);
  // The gradient runs over the whole picture rather than each part, so overlapping fills have the
  // same colour where they meet.
  for (const Part& part : kParts)
    p.Fill(Shape::RoundedRect(Inset(part.rect, kOutline), part.radius - kOutline),
           Paint::Linear({0, 10}, {0, kHeight}, kGlove, top));
  // The cuff.
  p.Fill(Shape::RoundedRect({22, 4, 100, 18}, 8), palette::kTeal);
  p.Outline(Shape::RoundedRect({22, 4, 100, 18}, 8), 4, palette::kOutline);
  auto sprite = p.ToSprite("TipHand", 100, {kFingertip.x / kWidth, kFingertip.y / kHeight});
  platform::Resources::RegisterAsset<platform::Sprite>(kSpriteKey, sprite);
  return sprite;
}

void TipHandMotion::OnEnable() {
  transform().localPosition(home);
  platform::Ref<TipHandMotion> self(this);
  // The choice between gliding and tapping is made at each enabling; a dragTo set while the hand
  // is active waits for the next one.
  if (dragTo) {
    platform::Sequence s = platform::Tweens::Sequence();
    s.Append(platform::MoveLocalTo(transform(), *dragTo, glide_duration)
                 .SetEase(platform::Ease::InOutQuad));
    s.AppendInterval(glide_pause);
    // The callback holds a Ref instead of a bare pointer, so it does nothing once the component is
    // gone. One cycle lasts 1.2 + 0.4 + 0.4 = 2 seconds, the last pause spent at home.
    s.AppendCallback([self] {
      if (self) self->transform().localPosition(self->home);
    });
    s.AppendInterval(glide_pause);
    motion_ = s.SetLoops(-1, platform::LoopType::Restart).SetUpdate(true);
  } else {
    // Home is the touching end of the tap: the hand draws back 0.25 right and down, then returns,
    // 0.8 seconds in all.
    motion_ =
        platform::MoveLocalTo(transform(), home + Vec3{tap_depth, -tap_depth, 0}, tap_duration)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetUpdate(true);
  }
}

void TipHandMotion::OnDisable() {
  // A tween with -1 loops does not finish by itself and would go on moving the hidden hand.
  if (motion_.IsActive()) motion_.Kill();
  transform().localPosition(home);
}

void BuildTipHand(platform::GameObject& root) {
  auto& hand = root.AddComponent<platform::SpriteRenderer>();
  hand.sprite(TipHandSprite());
  hand.sortingLayerName(kLayer);
  platform::GameObject& glow = platform::GameObject::Create("Glow", &root.transform());
  auto& glowRenderer = glow.AddComponent<platform::SpriteRenderer>();
  glowRenderer.sprite(GlowSprite());
  glowRenderer.sortingLayerName(kLayer);
  root.AddComponent<TipHandMotion>();
  root.AddComponent<Game::Captions::CaptionKeepClear>();
}

platform::GameObject& MakeTipHand(platform::Transform* parent, platform::Vec3 position,
                                  int sortingOrder) {
  platform::GameObject& root =
      platform::GameObject::Instantiate("TipHand", parent, [&](platform::GameObject& o) {
        BuildTipHand(o);
        o.transform().localPosition(position);
        // OnEnable and OnDisable write home to the transform, so without this the hand would leave
        // the requested position at its first showing.
        o.GetComponent<TipHandMotion>()->home = position;
        o.GetComponent<platform::SpriteRenderer>()->sortingOrder(sortingOrder);
        // One order below the hand, 99 for the default 100, so the glow stays behind the glove.
        o.transform()
            .Find("Glow")
            ->gameObject()
            .GetComponent<platform::SpriteRenderer>()
            ->sortingOrder(sortingOrder - 1);
        o.SetActive(false);
      });
  return root;
}

void RegisterTipHand() {
  platform::Resources::RegisterTemplate(kTipHandTemplate, BuildTipHand);
}

}  // namespace content::kit
