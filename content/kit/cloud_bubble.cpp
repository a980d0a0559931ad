/*
 * Builds a thought bubble out of a drawn cloud, two small discs as its tail and a Content child
 * for the picture. The same Build function serves direct calls, which choose picture, tail side
 * and order, and the registered template, which takes fixed defaults. The cloud picture is drawn
 * once and then found in the resources by its key.
 */
#include "content/kit/cloud_bubble.h"

#include <algorithm>

#include "content/kit/pictures.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"

namespace content::kit {
namespace {

using platform::Color;
using platform::Paint;
using platform::Shape;
using platform::Vec2;
using platform::Vec3;

// Pixels (100 per unit).
constexpr int kWidth = 300;
constexpr int kHeight = 230;
constexpr float kOutline = 6;
struct Puff {
  Vec2 center;
  float radius;
};
// With their radii the circles span 20 to 284 across and 22 to 220 in height, which leaves a
// margin for the shadow inside the 300 by 230 picture. Keep that margin when moving or growing
// one.
constexpr Puff kPuffs[] = {
    {{82, 112}, 62}, {{150, 150}, 70}, {{222, 118}, 62}, {{118, 78}, 56}, {{188, 78}, 56},
};
constexpr Color kCloud = Color::Hex(0xFFFFFF);
constexpr Color kCloudShade = palette::kCream;
constexpr const char* kSpriteKey = "Kit/CloudBubble";
constexpr const char* kLayer = "Foreground";

// World units.
constexpr Vec3 kTail1{-1.05f, -1.2f, 0};
constexpr Vec3 kTail2{-1.45f, -1.65f, 0};
constexpr int kTail1Diameter = 44;
constexpr int kTail2Diameter = 28;
// The content picture is fitted into this square.
constexpr float kContentSize = 1.5f;

Look CloudLook() {
  Look look;
  look.fill = kCloudShade;
  look.shine = 0.8f;
  look.outline = 5;
  look.shadow = 6;
  return look;
}

platform::SpriteRenderer& Renderer(platform::GameObject& o, platform::SpritePtr sprite, int order) {
  auto& r = o.AddComponent<platform::SpriteRenderer>();
  r.sprite(std::move(sprite));
  r.sortingLayerName(kLayer);
  r.sortingOrder(order);
  return r;
}

void Build(platform::GameObject& root, platform::SpritePtr picture, bool tailRight, int order) {
  // The root starts at zero scale, so the whole bubble is invisible until something scales it up.
  root.transform().localScale({0, 0, 0});
  platform::GameObject& cloud = platform::GameObject::Create("Cloud", &root.transform());
  Renderer(cloud, CloudBubbleSprite(), order);
  // The tail offsets are written for the left side; a right tail only flips the sign of x, so
  // -1.05 becomes 1.05.
  const float side = tailRight ? -1.0f : 1.0f;
  const struct {
    const char* name;
    Vec3 at;
    int diameter;
  } tails[] = {{"Tail1", kTail1, kTail1Diameter}, {"Tail2", kTail2, kTail2Diameter}};
  for (const auto& t : tails) {
    platform::GameObject& puff = platform::GameObject::Create(t.name, &root.transform());
    puff.transform().localPosition({t.at.x * side, t.at.y, 0});
    Renderer(puff, Disc(t.diameter, CloudLook()), order);
  }
  platform::GameObject& content = platform::GameObject::Create("Content", &root.transform());
  content.transform().localPosition({0, 0.1f, 0});
  // Without a picture Content still exists but has no renderer, ready for a caller to put its own
  // icons under it.
  if (picture) {
    // One order above the cloud and tail, or the picture could be hidden behind them.
    auto& r = Renderer(content, picture, order + 1);
    const platform::Vec2 size = r.sprite()->boundsSize();
    const float longest = std::max(size.x, size.y);
    if (longest > 0) {
      // A picture of 2.5 by 1 units gets the scale 0.6 and ends up 1.5 by 0.6.
      const float s = kContentSize / longest;
      content.transform().localScale({s, s, 1});
    }
  }
  root.AddComponent<Game::CloudHint>();
}

}  // namespace

platform::SpritePtr CloudBubbleSprite() {
  if (auto cached = platform::Resources::Load<platform::Sprite>(kSpriteKey)) return cached;
  platform::Picture p(kWidth, kHeight);
  for (const Puff& puff : kPuffs)
    p.Shadow(Shape::Circle(puff.center, puff.radius), {0, -4}, 6, Color(0.16f, 0.1f, 0.05f, 0.3f));
  // All outline circles go down before the first fill. The fills, 6 pixels smaller in radius, then
  // cover the rims where circles overlap, leaving one line around the whole cloud. Outlining and
  // filling puff by puff would leave arcs inside it.
  for (const Puff& puff : kPuffs)
    p.Fill(Shape::Circle(puff.center, puff.radius), palette::kOutline);
  for (const Puff& puff : kPuffs)
    p.Fill(Shape::Circle(puff.center, puff.radius - kOutline),
           Paint::Linear({0, 20}, {0, kHeight - 10.0f}, kCloudShade, kCloud));
  auto sprite = p.ToSprite("CloudBubble");
  platform::Resources::RegisterAsset<platform::Sprite>(kSpriteKey, sprite);
  return sprite;
}

CloudBubble MakeCloudBubble(platform::Transform* parent, platform::Vec3 position,
                            platform::SpritePtr picture, bool tailRight, int sortingOrder) {
  CloudBubble out;
  platform::GameObject& root =
      platform::GameObject::Instantiate("CloudBubble", parent, [&](platform::GameObject& o) {
        Build(o, picture, tailRight, sortingOrder);
        o.transform().localPosition(position);
      });
  out.root = &root;
  out.hint = root.GetComponent<Game::CloudHint>();
  // Found by name, so this string must match the child that Build creates.
  out.content = root.transform().Find("Content");
  return out;
}

// A template builder receives only the root, so the remaining choices are fixed: no picture, tail
// on the left, sorting order 100.
void BuildCloudBubble(platform::GameObject& root) {
  Build(root, nullptr, false, 100);
}

void RegisterCloudBubble() {
  platform::Resources::RegisterTemplate(kCloudBubbleTemplate, BuildCloudBubble);
}

}  // namespace content::kit
