/*
 * Turns skeleton JSON into a SkeletonData, or throws a SkeletonDataError that names the place of
 * the bad value. Parse creates the object and lets SkeletonDataParser fill it: bones first, then
 * slots, animations and mixes, because each later section refers by name to earlier ones through
 * the index maps. The result is handed out as const, so skeletons can share it. Load adds reading
 * from Resources and turns failures into a log entry and null. The Find methods use the same maps
 * that parsing filled.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace platform {

using Json = nlohmann::json;

// Writes straight into the target, so a failure leaves it half filled; SkeletonData::Parse then
// drops it as the exception passes. The helpers take the JSON path of the value they check, such
// as "bones[2].parent", to report it.
class SkeletonDataParser {
 public:
  explicit SkeletonDataParser(SkeletonData& data) : d_(data) {}

  // Only `bones` is required. The order of the calls matters: slots look up bones, animations look
  // up bones and slots, and mixes look up animations.
  void Parse(const Json& root) {
    if (!root.is_object()) Fail("", "expected an object");
    // A name in the JSON replaces the one passed by the caller, also in error messages from here
    // on.
    if (root.contains("name")) d_.name_ = String(root["name"], "name");
    if (root.contains("defaultMix"))
      d_.default_mix_ = NonNegative(root["defaultMix"], "defaultMix");
    ParseBones(Member(root, "bones", "bones"), "bones");
    if (root.contains("slots")) ParseSlots(root["slots"], "slots");
    if (root.contains("animations")) ParseAnimations(root["animations"], "animations");
    if (root.contains("mixes")) ParseMixes(root["mixes"], "mixes");
  }

  // Being noreturn, it lets callers go on as if the check had passed and end a function without a
  // return value. An empty path leaves its part out of the message.
  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw SkeletonDataError("Skeleton '" + d_.name_ + "': " + (path.empty() ? "" : path + ": ") +
                            what);
  }

 private:
  // The check has to come first, because nlohmann's operator[] on a const object is undefined for
  // a missing key. A key whose value is null counts as present. The reference points into the
  // parsed document.
  const Json& Member(const Json& obj, const char* key, const std::string& path) const {
    if (!obj.contains(key)) Fail(path, "missing");
    return obj[key];
  }
  float Number(const Json& v, const std::string& path) const {
    if (!v.is_number()) Fail(path, "expected a number");
    const float f = v.get<float>();
    // A number can be valid JSON and still exceed the float range: 1e39 becomes infinity and is
    // rejected here.
    if (!std::isfinite(f)) Fail(path, "expected a finite number");
    return f;
  }
  // Only a missing key takes the fallback; a key that is present with null or a string is an
  // error.
  float NumberOr(const Json& obj, const char* key, float fallback, const std::string& path) const {
    return obj.contains(key) ? Number(obj[key], path + "." + key) : fallback;
  }
  float NonNegative(const Json& v, const std::string& path) const {
    const float f = Number(v, path);
    if (f < 0) Fail(path, "expected a number >= 0");
    return f;
  }
  std::string String(const Json& v, const std::string& path) const {
    if (!v.is_string()) Fail(path, "expected a string");
    return v.get<std::string>();
  }
  const Json& Array(const Json& v, const std::string& path) const {
    if (!v.is_array()) Fail(path, "expected an array");
    return v;
  }
  const Json& Object(const Json& v, const std::string& path) const {
    if (!v.is_object()) Fail(path, "expected an object");
    return v;
  }
  static std::string At(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
  }

  // Reads pairs of hex digits after the '#'. "#FF8000" gives 255 / 255 = 1 for red, 128 / 255 =
  // about 0.502 for green, 0 for blue, and alpha 1 because there is no fourth pair.
  Color ParseColor(const Json& v, const std::string& path) const {
    const std::string s = String(v, path);
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c); });
    if (!ok) Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  }

  // Accepts a bezier array or a name. A missing curve and "linear" both return the default Curve,
  // so keys without one need no special case.
  Curve ParseCurve(const Json& key, const std::string& path) const {
    Curve c;
    if (!key.contains("curve")) return c;
    const Json& v = key["curve"];
    const std::string at = path + ".curve";
    if (v.is_array()) {
      if (v.size() != 4) Fail(at, "expected a bezier [x1, y1, x2, y2]");
      c.kind = Curve::Kind::Bezier;
      // Holding both x values within 0 to 1 keeps the curve from running back in time, so a moment
      // has one value: 1.3 becomes 1. The y values are left free, which allows overshoot.
      c.x1 = std::clamp(Number(v[0], At(at, 0)), 0.0f, 1.0f);
      c.y1 = Number(v[1], At(at, 1));
      c.x2 = std::clamp(Number(v[2], At(at, 2)), 0.0f, 1.0f);
      c.y2 = Number(v[3], At(at, 3));
      return c;
    }
    const std::string name = String(v, at);
    if (name == "linear") return c;
    if (name == "stepped") {
      c.kind = Curve::Kind::Stepped;
      return c;
    }
    static const char* const kEaseNames[] = {
        "linear",     "inSine",    "outSine",    "inOutSine",    "inQuad",   "outQuad",
        "inOutQuad",  "inCubic",   "outCubic",   "inOutCubic",   "inQuart",  "outQuart",
        "inOutQuart", "inQuint",   "outQuint",   "inOutQuint",   "inExpo",   "outExpo",
        "inOutExpo",  "inCirc",    "outCirc",    "inOutCirc",    "inBack",   "outBack",
        "inOutBack",  "inElastic", "outElastic", "inOutElastic", "inBounce", "outBounce",
        "inOutBounce"};
    // This catches a differing count, not a differing order: the names must be kept in the order
    // of the Ease values, since the position is cast to Ease below.
    static_assert(std::size(kEaseNames) == static_cast<size_t>(Ease::Custom));
    // "inSine" is found at 1 and becomes the Ease with value 1. "linear" has already returned
    // above; its entry keeps the later positions aligned.
    for (size_t i = 0; i < std::size(kEaseNames); ++i) {
      if (name == kEaseNames[i]) {
        c.kind = Curve::Kind::Eased;
        c.ease = static_cast<Ease>(i);
        return c;
      }
    }
    Fail(at, "unknown curve \"" + name + "\"");
  }

  // Sees only the bones registered so far. While bones are being parsed, a parent listed later in
  // the file is therefore reported as unknown, which keeps parents ahead of children as Skeleton
  // needs.
  int BoneIndex(const Json& v, const std::string& path) const {
    const std::string name = String(v, path);
    auto it = d_.bone_index_.find(name);
    if (it == d_.bone_index_.end()) Fail(path, "no bone \"" + name + "\"");
    return it->second;
  }

  void ParseBones(const Json& bones, const std::string& path) {
    Array(bones, path);
    if (bones.empty()) Fail(path, "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
      const std::string at = At(path, i);
      const Json& b = Object(bones[i], at);
      BoneData bone;
      bone.name = String(Member(b, "name", at + ".name"), at + ".name");
      bone.index = static_cast<int>(i);
      // The map holds one index per name, so a second bone of the same name would make the first
      // unreachable.
      if (d_.bone_index_.count(bone.name))
        Fail(at + ".name", "duplicate bone \"" + bone.name + "\"");
      if (b.contains("parent") && !b["parent"].is_null()) {
        bone.parent = BoneIndex(b["parent"], at + ".parent");  // parents come first
      } else if (i > 0) {
        // This leaves the first bone as the single root. That bone cannot name a parent either, as
        // no name is registered yet when it is read.
        Fail(at + ".parent", "only the first bone may be without a parent");
      }
      bone.x = NumberOr(b, "x", 0, at);
      bone.y = NumberOr(b, "y", 0, at);
      bone.rotation = NumberOr(b, "rotation", 0, at);
      bone.scaleX = NumberOr(b, "scaleX", 1, at);
      bone.scaleY = NumberOr(b, "scaleY", 1, at);
      bone.length = NumberOr(b, "length", 0, at);
      // Registering after the parent lookup stops a bone from being its own parent, and
      // registering before the move below keeps its name readable.
      d_.bone_index_[bone.name] = bone.index;
      d_.bones_.push_back(std::move(bone));
    }
  }

  // Sizes, offsets and rotation are read alike for all kinds and default to 0. `points` is read
  // only for a polygon and ignored otherwise.
  ShapeData ParseShape(const Json& s, const std::string& path) const {
    Object(s, path);
    ShapeData shape;
    const std::string kind = String(Member(s, "shape", path + ".shape"), path + ".shape");
    if (kind == "rect") {
      shape.kind = ShapeData::Kind::Rect;
    } else if (kind == "ellipse") {
      shape.kind = ShapeData::Kind::Ellipse;
    } else if (kind == "polygon") {
      shape.kind = ShapeData::Kind::Polygon;
    } else if (kind == "rounded-rect") {
      shape.kind = ShapeData::Kind::RoundedRect;
    } else {
      Fail(path + ".shape", "unknown shape \"" + kind + "\"");
    }
    shape.width = NumberOr(s, "width", 0, path);
    shape.height = NumberOr(s, "height", 0, path);
    shape.radius = NumberOr(s, "radius", 0, path);
    shape.x = NumberOr(s, "x", 0, path);
    shape.y = NumberOr(s, "y", 0, path);
    shape.rotation = NumberOr(s, "rotation", 0, path);
    if (s.contains("color")) shape.color = ParseColor(s["color"], path + ".color");
    if (s.contains("outline")) {
      // The presence of the colour turns the outline on; its width is read separately and stays 0
      // unless given.
      shape.hasOutline = true;
      shape.outline = ParseColor(s["outline"], path + ".outline");
    }
    shape.outlineWidth = NumberOr(s, "outlineWidth", 0, path);
    if (shape.kind == ShapeData::Kind::Polygon) {
      const std::string at = path + ".points";
      const Json& pts = Array(Member(s, "points", at), at);
      // The list is flat, so 6 numbers are the least that make a polygon: [0, 0, 10, 0, 10, 5]
      // becomes (0, 0), (10, 0), (10, 5).
      if (pts.size() < 6 || pts.size() % 2 != 0) Fail(at, "expected at least 3 x, y pairs");
      for (size_t i = 0; i < pts.size(); i += 2) {
        shape.points.push_back({Number(pts[i], At(at, i)), Number(pts[i + 1], At(at, i + 1))});
      }
    }
    return shape;
  }

  void ParseSlots(const Json& slots, const std::string& path) {
    Array(slots, path);
    for (size_t i = 0; i < slots.size(); ++i) {
      const std::string at = At(path, i);
      const Json& s = Object(slots[i], at);
      SlotData slot;
      slot.name = String(Member(s, "name", at + ".name"), at + ".name");
      slot.index = static_cast<int>(i);
      if (d_.slot_index_.count(slot.name))
        Fail(at + ".name", "duplicate slot \"" + slot.name + "\"");
      slot.bone = BoneIndex(Member(s, "bone", at + ".bone"), at + ".bone");
      if (s.contains("color")) slot.color = ParseColor(s["color"], at + ".color");
      if (s.contains("attachments")) {
        const Json& atts = Object(s["attachments"], at + ".attachments");
        for (auto it = atts.begin(); it != atts.end(); ++it) {
          slot.attachments.push_back(
              {it.key(), ParseShape(it.value(), at + ".attachments." + it.key())});
        }
      }
      // A missing or null name leaves the slot's attachment empty, and Slot::SetToSetupPose then
      // hides the slot. The check below needs the attachments parsed above.
      if (s.contains("attachment") && !s["attachment"].is_null()) {
        slot.attachment = String(s["attachment"], at + ".attachment");
        if (!slot.FindAttachment(slot.attachment))
          Fail(at + ".attachment", "no attachment \"" + slot.attachment + "\" in this slot");
      }
      d_.slot_index_[slot.name] = slot.index;
      d_.slots_.push_back(std::move(slot));
    }
  }

  // Equal times pass, so two keys at 0.5 can form a jump, while 0.5 followed by 0.2 fails at the
  // second key. Callers rely on the order when they take the last key's time as the latest.
  template <class K>
  void CheckOrder(const std::vector<K>& keys, const std::string& path) const {
    for (size_t i = 1; i < keys.size(); ++i) {
      if (keys[i].time < keys[i - 1].time) Fail(At(path, i) + ".time", "keys out of time order");
    }
  }

  std::vector<FloatKey> ParseRotate(const Json& keys, const std::string& path) const {
    std::vector<FloatKey> out;
    // Array is part of the loop condition, so a value that is not an array fails before a key is
    // read.
    for (size_t i = 0; i < Array(keys, path).size(); ++i) {
      const std::string at = At(path, i);
      const Json& k = Object(keys[i], at);
      out.push_back({NonNegative(Member(k, "time", at + ".time"), at + ".time"),
                     Number(Member(k, "value", at + ".value"), at + ".value"), ParseCurve(k, at)});
    }
    // With empty lists refused, an empty vector in a BoneTimeline can only mean that the bone has
    // no such timeline.
    if (out.empty()) Fail(path, "expected at least one key");
    CheckOrder(out, path);
    return out;
  }

  // An axis left out takes the fallback, not the previous key's value. A key with only y = 3 gives
  // (0, 3) for translate, called with 0, and (1, 3) for scale, called with 1.
  std::vector<Vec2Key> ParseVec2(const Json& keys, const std::string& path, float fallback) const {
    std::vector<Vec2Key> out;
    for (size_t i = 0; i < Array(keys, path).size(); ++i) {
      const std::string at = At(path, i);
      const Json& k = Object(keys[i], at);
      out.push_back({NonNegative(Member(k, "time", at + ".time"), at + ".time"),
                     {NumberOr(k, "x", fallback, at), NumberOr(k, "y", fallback, at)},
                     ParseCurve(k, at)});
    }
    if (out.empty()) Fail(path, "expected at least one key");
    CheckOrder(out, path);
    return out;
  }

  // Builds the timelines by resolving bone and slot names to indexes, and tracks in `last` the
  // latest key or event time for use as the default duration.
  Animation ParseAnimation(const std::string& name, const Json& a, const std::string& path) const {
    Object(a, path);
    Animation anim;
    anim.name = name;
    float last = 0;
    if (a.contains("bones")) {
      const Json& bones = Object(a["bones"], path + ".bones");
      for (auto it = bones.begin(); it != bones.end(); ++it) {
        const std::string at = path + ".bones." + it.key();
        auto found = d_.bone_index_.find(it.key());
        if (found == d_.bone_index_.end()) Fail(at, "no bone \"" + it.key() + "\"");
        const Json& t = Object(it.value(), at);
        BoneTimeline tl;
        tl.bone = found->second;
        if (t.contains("rotate")) tl.rotate = ParseRotate(t["rotate"], at + ".rotate");
        if (t.contains("translate")) tl.translate = ParseVec2(t["translate"], at + ".translate", 0);
        if (t.contains("scale")) tl.scale = ParseVec2(t["scale"], at + ".scale", 1);
        if (!tl.rotate.empty()) last = std::max(last, tl.rotate.back().time);
        if (!tl.translate.empty()) last = std::max(last, tl.translate.back().time);
        if (!tl.scale.empty()) last = std::max(last, tl.scale.back().time);
        anim.bones.push_back(std::move(tl));
      }
      // nlohmann's default object iterates by key name, so the timelines arrive alphabetically.
      // Sorting puts them in bone index order, parents before children.
      std::sort(anim.bones.begin(), anim.bones.end(),
                [](const BoneTimeline& x, const BoneTimeline& y) { return x.bone < y.bone; });
    }
    if (a.contains("slots")) {
      const Json& slots = Object(a["slots"], path + ".slots");
      for (auto it = slots.begin(); it != slots.end(); ++it) {
        const std::string at = path + ".slots." + it.key();
        auto found = d_.slot_index_.find(it.key());
        if (found == d_.slot_index_.end()) Fail(at, "no slot \"" + it.key() + "\"");
        // The slot is needed because attachment names belong to a slot: a name that exists only in
        // another slot fails below.
        const SlotData& slot = d_.slots_[found->second];
        const Json& t = Object(it.value(), at);
        SlotTimeline tl;
        tl.slot = found->second;
        if (t.contains("attachment")) {
          const std::string kp = at + ".attachment";
          const Json& keys = Array(t["attachment"], kp);
          for (size_t i = 0; i < keys.size(); ++i) {
            const std::string ki = At(kp, i);
            const Json& k = Object(keys[i], ki);
            AttachmentKey key{NonNegative(Member(k, "time", ki + ".time"), ki + ".time"), {}};
            const Json& n = Member(k, "name", ki + ".name");
            // A null name is accepted and leaves the key's name empty. Leaving `name` out is an
            // error, so a key without an attachment has to be written on purpose.
            if (!n.is_null()) {
              key.name = String(n, ki + ".name");
              if (!slot.FindAttachment(key.name))
                Fail(ki + ".name",
                     "no attachment \"" + key.name + "\" in slot \"" + slot.name + "\"");
            }
            tl.attachment.push_back(std::move(key));
          }
          if (tl.attachment.empty()) Fail(kp, "expected at least one key");
          CheckOrder(tl.attachment, kp);
          last = std::max(last, tl.attachment.back().time);
        }
        if (t.contains("color")) {
          const std::string kp = at + ".color";
          const Json& keys = Array(t["color"], kp);
          for (size_t i = 0; i < keys.size(); ++i) {
            const std::string ki = At(kp, i);
            const Json& k = Object(keys[i], ki);
            // Unlike the axes of a translate key, the colour has no fallback and must be given in
            // each key.
            tl.color.push_back({NonNegative(Member(k, "time", ki + ".time"), ki + ".time"),
                                ParseColor(Member(k, "color", ki + ".color"), ki + ".color"),
                                ParseCurve(k, ki)});
          }
          if (tl.color.empty()) Fail(kp, "expected at least one key");
          CheckOrder(tl.color, kp);
          last = std::max(last, tl.color.back().time);
        }
        anim.slots.push_back(std::move(tl));
      }
      std::sort(anim.slots.begin(), anim.slots.end(),
                [](const SlotTimeline& x, const SlotTimeline& y) { return x.slot < y.slot; });
    }
    if (a.contains("events")) {
      const std::string ep = path + ".events";
      const Json& events = Array(a["events"], ep);
      for (size_t i = 0; i < events.size(); ++i) {
        const std::string at = At(ep, i);
        const Json& e = Object(events[i], at);
        EventKey key;
        key.time = NonNegative(Member(e, "time", at + ".time"), at + ".time");
        key.name = String(Member(e, "name", at + ".name"), at + ".name");
        if (e.contains("int")) {
          // A number written as 3.0 is a float to the JSON library and is refused here; 3 is
          // accepted.
          if (!e["int"].is_number_integer()) Fail(at + ".int", "expected an integer");
          key.intValue = e["int"].get<int>();
        }
        key.floatValue = NumberOr(e, "float", 0, at);
        if (e.contains("string")) key.stringValue = String(e["string"], at + ".string");
        // Events are not sorted yet, so the maximum is taken for each one instead of reading the
        // last.
        last = std::max(last, key.time);
        anim.events.push_back(std::move(key));
      }
      // Events may be listed in any order, unlike timeline keys. The stable sort keeps file order
      // for equal times: A at 0.5, B at 0.2, C at 0.5 become B, A, C.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
    }
    // A given duration wins even if it is shorter than the last key. Otherwise a last key at 0.8
    // and an event at 1.0 give 1.0, and an animation with neither gives 0.
    anim.duration = a.contains("duration") ? NonNegative(a["duration"], path + ".duration") : last;
    return anim;
  }

  void ParseAnimations(const Json& anims, const std::string& path) {
    Object(anims, path);
    for (auto it = anims.begin(); it != anims.end(); ++it) {
      // The current size is the position the animation takes when it is pushed on the next line.
      d_.animation_index_[it.key()] = static_cast<int>(d_.animations_.size());
      d_.animations_.push_back(ParseAnimation(it.key(), it.value(), path + "." + it.key()));
    }
  }

  void ParseMixes(const Json& mixes, const std::string& path) {
    Array(mixes, path);
    for (size_t i = 0; i < mixes.size(); ++i) {
      const std::string at = At(path, i);
      const Json& m = Object(mixes[i], at);
      SkeletonData::Mix mix;
      mix.from = String(Member(m, "from", at + ".from"), at + ".from");
      mix.to = String(Member(m, "to", at + ".to"), at + ".to");
      // Both ends must name a parsed animation. The mix keeps the names themselves, and a repeated
      // pair is not refused: both entries stay, in file order.
      for (const std::string* n : {&mix.from, &mix.to}) {
        if (!d_.animation_index_.count(*n)) Fail(at, "no animation \"" + *n + "\"");
      }
      mix.duration = NonNegative(Member(m, "duration", at + ".duration"), at + ".duration");
      d_.mixes_.push_back(std::move(mix));
    }
  }

  SkeletonData& d_;
};

// Compares exact names one by one and returns the first match. The pointer refers into this slot's
// own list, so it is good only while that list stays unchanged.
const AttachmentData* SlotData::FindAttachment(std::string_view attachment_name) const {
  for (const AttachmentData& a : attachments) {
    if (a.name == attachment_name) return &a;
  }
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string name) {
  auto data = std::make_shared<SkeletonData>();
  // Set before parsing so that an error in malformed JSON can already name the skeleton.
  data->name_ = std::move(name);
  SkeletonDataParser parser(*data);
  Json root;
  try {
    root = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& e) {
    parser.Fail("", std::string("malformed JSON: ") + e.what());
  }
  try {
    parser.Parse(root);
  } catch (const Json::exception& e) {  // a value out of range for its type
    parser.Fail("", e.what());
  }
  return data;
}

// Returns null both for a missing resource and for invalid data. The Skeleton constructor and the
// SkeletonAnimation setter replace null with Empty, so the result can be passed to them unchecked.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resource_path) {
  auto text = Resources::ReadText(resource_path);
  if (!text) {
    Log::Error("Skeleton data '" + std::string(resource_path) + "' not found");
    return nullptr;
  }
  // The default name is what follows the last slash, extension included: "skeletons/hero.json"
  // gives "hero.json". A path without a slash is used whole.
  const size_t slash = resource_path.rfind('/');
  std::string name(slash == std::string_view::npos ? resource_path
                                                   : resource_path.substr(slash + 1));
  try {
    return Parse(*text, std::move(name));
  } catch (const SkeletonDataError& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

const BoneData* SkeletonData::FindBone(std::string_view bone_name) const {
  // The view is copied into a string to serve as the map's key. The returned pointer refers into
  // this object's vector and must not outlive it.
  auto it = bone_index_.find(std::string(bone_name));
  return it == bone_index_.end() ? nullptr : &bones_[it->second];
}

const SlotData* SkeletonData::FindSlot(std::string_view slot_name) const {
  auto it = slot_index_.find(std::string(slot_name));
  return it == slot_index_.end() ? nullptr : &slots_[it->second];
}

const Animation* SkeletonData::FindAnimation(std::string_view animation_name) const {
  auto it = animation_index_.find(std::string(animation_name));
  return it == animation_index_.end() ? nullptr : &animations_[it->second];
}

const std::shared_ptr<const SkeletonData>& SkeletonData::Empty() {
  // A local static is built once, on the first call, and callers share that one object.
  static const std::shared_ptr<const SkeletonData> empty = [] {
    auto data = std::make_shared<SkeletonData>();
    // One bone is the minimum that ParseBones demands too; Skeleton::root() takes the front of the
    // bone list and needs it to exist.
    data->bones_.push_back({});
    data->bones_[0].name = "root";
    data->bone_index_["root"] = 0;
    return std::shared_ptr<const SkeletonData>(std::move(data));
  }();
  return empty;
}

}  // namespace platform
