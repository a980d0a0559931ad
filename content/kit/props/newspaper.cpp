/*
 * Paints a folded newspaper and builds the object that carries it. NewspaperPicture lays out
 * headline, picture box and print from the sheet's size, and MakeNewspaper puts the result on a
 * child of a root whose collider starts disabled.
 */
#include "content/kit/props/newspaper.h"

#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kFold = 0.09f;  // the folded edge along the top
constexpr float kInset = 0.13f;
constexpr float kHeadline = 0.1f;
constexpr float kPrint = 0.035f;
constexpr int kColumns = 3;
constexpr float kLine = 7;  // a touchable thing's bolder outline
constexpr Color kPaper = Color::Hex(0xF4F1E6);
constexpr Color kInk = Color::Hex(0x9C958A);

}  // namespace

SpritePtr NewspaperPicture() {
  const float w = kNewspaperWidth, h = kNewspaperHeight;
  return Painted(
      "Props/Newspaper_" + std::to_string(static_cast<int>(w * 100)) + "_" +
          std::to_string(static_cast<int>(h * 100)),
      w, h, {w / 2, h / 2}, [=](Pen& d) {
        const Shape sheet = d.Box(0, 0, w, h, 0.06f);
        Shade(d, sheet);
        d.Part(sheet, kPaper, 0.2f, kLine);
        d.Flat(d.Box(0.04f, h - kFold, w - 0.08f, kFold * 0.5f, 0.02f), Darker(kPaper, 0.08f));
        // The headline, a picture box and the columns of print.
        const float top = h - kFold - kInset * 0.6f;
        d.Flat(d.Box(kInset, top - kHeadline, w * 0.55f, kHeadline, kHeadline / 2),
               Darker(kInk, 0.25f));
        // Takes both margins and the two 0.1 gutters off the width first: (1.7 - 0.26 - 0.2) / 3
        // is about 0.413 for each column.
        const float colW = (w - 2 * kInset - 0.1f * (kColumns - 1)) / kColumns;
        for (int c = 0; c < kColumns; ++c) {
          const float x = kInset + c * (colW + 0.1f);
          // y is the top of a line of print. It starts at 0.252 and steps down to 0.177; the next,
          // 0.102, is inside the bottom margin, so a column gets two lines.
          for (float y = top - kHeadline - 0.1f; y > kInset; y -= 0.075f)
            d.Flat(d.Box(x, y - kPrint, colW, kPrint, kPrint / 2), kInk);
        }
        d.Part(d.Box(w - kInset - w * 0.28f, top - kHeadline, w * 0.28f, kHeadline + 0.01f, 0.02f),
               Lighter(pal::kSky, 0.2f), 0.1f, 3);
      });
}

NewspaperProp MakeNewspaper(Transform& parent, Vec3 at, const std::string& name) {
  NewspaperProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  p.collider = &root.AddComponent<BoxCollider2D>(kNewspaperTouchSize);
  p.collider->enabled(false);
  GameObject& picture = GameObject::Create("Picture", &root.transform());
  p.picture = &Put(picture, NewspaperPicture(), "Interactive", kNewspaperOrder);
  return p;
}

}  // namespace content::kit::props
