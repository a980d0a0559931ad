/*
 * Paints a bucket in two pictures, upright and standing on its rim, and builds the object that
 * carries both. The root shows the upright picture while a child holds the other, turned by 180
 * degrees and fully transparent. Both pictures have their pivot at half the body's height, so once
 * the root has made a half turn the child can take over in the same place. Nothing here turns the
 * bucket or swaps the pictures: the caller does that through the pointers in BucketProp.
 */
#include "content/kit/props/bucket.h"

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kRim = 0.12f;
constexpr float kHandleRise = 0.4f;  // above the rim
constexpr float kHandle = 0.05f;
constexpr float kEar = 0.08f;
constexpr float kBand = 0.07f;
constexpr float kLineBold = 8;                // what can be carried reads a little bolder
constexpr Color kRed = Color::Hex(0xEE6A63);  // the accent red a little lighter
constexpr Color kMetal = Color::Hex(0x8C8582);
constexpr int kOrderBody = 10;
constexpr int kOrderUpsideDown = 11;

// The body from its narrow end at y0 to its wide end at y1.
Shape Body(Pen& d, float cx, float narrowY, float wideY) {
  // The wide end may lie above or below the narrow one: 0 and 0.9 give the upright bucket, 0.9 and
  // 0 the one on its rim. The corners run the other way round in the second case.
  return d.Poly({{cx - kBucketBottom / 2, narrowY},
                 {cx + kBucketBottom / 2, narrowY},
                 {cx + kBucketTop / 2, wideY},
                 {cx - kBucketTop / 2, wideY}});
}

}  // namespace

SpritePtr BucketSprite() {
  const float w = kBucketTop + 0.1f, h = kBucketHeight + kHandleRise;
  const float cx = w / 2;
  return Painted("Props/Bucket", w, h, {cx, kBucketHeight / 2}, [=](Pen& d) {
    const float top = kBucketHeight;
    const Shape body = Body(d, cx, 0, top);
    Shade(d, body);
    // The handle arches over the opening from ear to ear.
    d.Part(d.Arc(cx, top - kRim, kBucketTop / 2 - 0.02f, kBucketTop / 2 - 0.02f - kHandle, 0, kPi),
           kMetal, 0.3f, 4);
    // Painted after the handle, so the body covers the arch's lowest 0.12, and before the opening
    // and the ears, which must lie over its top edge.
    d.Part(body, kRed, 0.3f, kLineBold);
    d.Flat(d.Box(cx - kBucketTop / 2 + 0.08f, top * 0.35f, kBucketTop - 0.16f, kBand, 0),
           Darker(kRed, 0.12f));
    d.Part(d.Ellipse(cx, top, kBucketTop / 2, kRim), Darker(kRed, 0.45f), 0, 6);
    // The ears sit 0.49 either side of the middle, over the ends of the arch.
    for (float x : {cx - kBucketTop / 2 + 0.06f, cx + kBucketTop / 2 - 0.06f})
      d.Part(d.Circle(x, top - kRim, kEar), kMetal, 0.3f, 3);
    d.Shine(cx - kBucketTop * 0.22f, top * 0.62f, 0.07f, 0.18f, 0.35f);
  });
}

SpritePtr BucketUpsideDownSprite() {
  const float w = kBucketTop + 0.5f, h = kBucketHeight + 0.1f;
  // The pivot is not the picture's middle: the extra width is all on the right, where the handle
  // reaches 0.6 + 0.55 + 0.36 = 1.51 of 1.6.
  const float cx = kBucketTop / 2 + 0.05f;
  return Painted("Props/BucketUpsideDown", w, h, {cx, kBucketHeight / 2}, [=](Pen& d) {
    const float top = kBucketHeight;
    // The handle lies on the floor beside the rim.
    d.Part(d.Arc(cx + kBucketTop / 2, 0.06f, 0.36f, 0.36f - kHandle, 0, kPi * 0.5f), kMetal, 0.3f,
           4);
    const Shape body = Body(d, cx, top, 0);
    Shade(d, body);
    d.Part(body, kRed, 0.3f, kLineBold);
    d.Flat(d.Box(cx - kBucketTop / 2 + 0.06f, top * 0.6f, kBucketTop - 0.12f, kBand, 0),
           Darker(kRed, 0.12f));
    // The bottom, now on top, and the rim on the floor.
    d.Part(d.Ellipse(cx, top, kBucketBottom / 2, kRim * 0.7f), Lighter(kRed, 0.1f), 0.2f, 5);
    d.Part(d.Box(cx - kBucketTop / 2 - 0.02f, 0, kBucketTop + 0.04f, kRim, kRim / 2),
           Darker(kRed, 0.1f), 0.2f, 5);
    for (float x : {cx - kBucketTop / 2 + 0.08f, cx + kBucketTop / 2 - 0.08f})
      d.Part(d.Circle(x, kRim + 0.06f, kEar), kMetal, 0.3f, 3);
    d.Shine(cx - kBucketTop * 0.2f, top * 0.4f, 0.07f, 0.16f, 0.35f);
  });
}

BucketProp MakeBucket(Transform& parent, Vec3 center, const std::string& name) {
  BucketProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(center);
  p.root = &root;
  p.picture = &root.AddComponent<SpriteRenderer>(BucketSprite());
  p.picture->sortingLayerName("Interactive");
  p.picture->sortingOrder(kOrderBody);
  // Shifted up by 0.1 towards the handle, the square runs from 0.6 below the body's centre to 0.8
  // above it.
  p.collider = &root.AddComponent<BoxCollider2D>(Vec2{kBucketTouch, kBucketTouch},
                                                 Vec2{0, kHandleRise / 2 - 0.1f});
  p.collider->enabled(false);

  GameObject& upsideDown = GameObject::Create("UpsideDown", &root.transform());
  upsideDown.transform().localEulerAngles({0, 0, 180});
  p.upsideDown = &upsideDown.AddComponent<SpriteRenderer>(BucketUpsideDownSprite());
  p.upsideDown->sortingLayerName("Interactive");
  p.upsideDown->sortingOrder(kOrderUpsideDown);
  // Only the alpha changes, so raising it to 1 brings back the picture's own colour.
  p.upsideDown->color(p.upsideDown->color().WithAlpha(0));
  return p;
}

}  // namespace content::kit::props
