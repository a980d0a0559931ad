#!/usr/bin/env python3
"""Writes the family's skeleton data, content/resources/Skeletons/<name>.json.

The JSON is the build's data (loaded as resources "Skeletons/<name>"); this
script is how it is made: one rig for the four characters, proportioned to
each one's height, drawn from rounded shapes in the character's colour, and
one set of animations, all in units of the character's height so that the
motions fit every size. Run it after changing a number here and commit its
output. The drawings face left (the face is on the -x side).
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "Skeletons")
OUTLINE = "#4A2E1F"
SKIN = "#F7C9A0"
WHITE = "#FFFFFF"

# name, height, body colour, darker shade, head ratio, body kind, extras
CHARACTERS = {
    "Brumo": dict(height=3.2, body="#2BB3A3", shade="#1E8074", head=0.34, kind="round", hair="#6B4226", extra="tuft", seat=0.6),
    "Dadedu": dict(height=2.4, body="#FFC93C", shade="#D99E1A", head=0.40, kind="round", hair="#B5651D", extra="cap", seat=0.5),
    "Mother": dict(height=3.6, body="#E8554E", shade="#B83B36", head=0.30, kind="dress", hair="#7A3B1E", extra="long_hair", seat=0.75),
    "Grandmother": dict(height=3.3, body="#9B6BC8", shade="#6E4A94", head=0.31, kind="dress", hair="#D9D9E3", extra="bun", seat=0.7),
}


def shape(kind, w, h, x=0.0, y=0.0, color=WHITE, outline=OUTLINE, ow=0.045, rot=0.0, radius=None, points=None):
    s = {"shape": kind, "width": round(w, 4), "height": round(h, 4), "x": round(x, 4), "y": round(y, 4),
         "rotation": rot, "color": color}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = ow
    if radius is not None:
        s["radius"] = round(radius, 4)
    if points is not None:
        s["points"] = [round(p, 4) for p in points]
    return s


def smile(width, depth, thick, steps=8):
    """A small closed smile at rest: a crescent, its upper edge a shallow
    curve and its lower edge a deeper one, blunt at the corners."""
    upper, lower = [], []
    for i in range(steps + 1):
        u = -1 + 2 * i / steps
        k = 1 - u * u
        upper.append((u * width / 2, depth / 2 - depth * k))
        lower.append((u * width / 2, depth / 2 - (depth + thick) * k - thick * 0.3))
    points = [v for p in upper + lower[::-1] for v in p]
    return shape("polygon", width, depth + thick, color=OUTLINE, outline=None, points=points)


def rig(c):
    H = c["height"]
    hip_y = 0.30 * H
    leg = 0.29 * H
    torso_h = 0.36 * H
    head_d = c["head"] * H
    arm = 0.25 * H
    limb = 0.075 * H
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": hip_y},
        {"name": "torso", "parent": "hip", "y": 0.0},
        {"name": "head", "parent": "torso", "y": torso_h * 0.92},
        {"name": "EyeL", "parent": "head", "x": -0.2 * head_d, "y": 0.52 * head_d},
        {"name": "EyeR", "parent": "head", "x": 0.06 * head_d, "y": 0.52 * head_d},
        {"name": "mouth", "parent": "head", "x": -0.12 * head_d, "y": 0.24 * head_d},
        {"name": "armL", "parent": "torso", "x": -0.08 * H, "y": torso_h * 0.78, "rotation": -90, "length": arm},
        {"name": "WeaponL", "parent": "armL", "x": arm, "rotation": 90},
        {"name": "armR", "parent": "torso", "x": 0.08 * H, "y": torso_h * 0.78, "rotation": -90, "length": arm},
        {"name": "WeaponR", "parent": "armR", "x": arm, "rotation": 90},
        {"name": "legL", "parent": "hip", "x": -0.05 * H, "y": 0.02 * H, "rotation": -90, "length": leg},
        {"name": "legR", "parent": "hip", "x": 0.05 * H, "y": 0.02 * H, "rotation": -90, "length": leg},
    ]
    for b in bones:
        for k in ("x", "y"):
            if k in b:
                b[k] = round(b[k], 4)

    body, shade = c["body"], c["shade"]

    def slot(name, bone, attachments, setup=None):
        return {"name": name, "bone": bone, "attachment": setup or next(iter(attachments)),
                "attachments": attachments}

    def limb_shape(length, color):
        return shape("rounded-rect", length, limb, x=length / 2, color=color, radius=limb / 2)

    foot = shape("ellipse", 0.07 * H, 0.15 * H, x=leg - 0.01 * H, y=-0.035 * H, color=OUTLINE, outline=None)
    slots = [
        slot("armR", "armR", {"armR": limb_shape(arm, shade)}),
        slot("handR", "WeaponR", {"handR": shape("ellipse", 0.08 * H, 0.08 * H, color=SKIN)}),
        slot("legR", "legR", {"legR": limb_shape(leg, shade)}),
        slot("footR", "legR", {"footR": foot}),
    ]
    if c["extra"] == "long_hair":
        slots.append(slot("hairBack", "head", {"hairBack": shape("rounded-rect", head_d * 1.15, head_d * 1.25, x=0.08 * head_d, y=0.3 * head_d, color=c["hair"], radius=head_d * 0.45)}))
    if c["kind"] == "round":
        torso = shape("ellipse", 0.34 * H, torso_h * 1.1, y=torso_h * 0.45, color=body)
    else:
        w0, w1 = 0.18 * H, 0.46 * H
        torso = shape("polygon", w1, torso_h, color=body, points=[
            -w1 / 2, -0.06 * H, w1 / 2, -0.06 * H, w0 / 2, torso_h * 0.92, -w0 / 2, torso_h * 0.92])
    slots += [
        slot("legL", "legL", {"legL": limb_shape(leg, shade)}),
        slot("footL", "legL", {"footL": foot}),
        slot("torso", "torso", {"torso": torso}),
        slot("belly", "torso", {"belly": shape("ellipse", 0.16 * H, 0.14 * H, x=-0.04 * H, y=torso_h * 0.4, color="#FFFFFF55", outline=None)}),
        slot("head", "head", {"head": shape("ellipse", head_d, head_d * 0.95, y=head_d * 0.45, color=SKIN)}),
    ]
    hair = c["hair"]
    if c["extra"] == "tuft":
        slots.append(slot("hair", "head", {"hair": shape("polygon", head_d, head_d * 0.5, y=head_d * 0.85, color=hair, points=[
            -0.35 * head_d, 0, -0.1 * head_d, 0.28 * head_d, 0.0, 0.08 * head_d, 0.15 * head_d, 0.3 * head_d, 0.38 * head_d, 0])}))
    elif c["extra"] == "cap":
        slots.append(slot("hair", "head", {"hair": shape("rounded-rect", head_d * 0.95, head_d * 0.32, x=-0.02 * head_d, y=head_d * 0.86, color=body, radius=head_d * 0.15)}))
        slots.append(slot("capPeak", "head", {"capPeak": shape("rounded-rect", head_d * 0.45, head_d * 0.1, x=-0.45 * head_d, y=head_d * 0.76, color=shade, radius=head_d * 0.05)}))
    elif c["extra"] == "long_hair":
        slots.append(slot("hair", "head", {"hair": shape("ellipse", head_d * 1.0, head_d * 0.45, x=0.05 * head_d, y=head_d * 0.82, color=hair)}))
    elif c["extra"] == "bun":
        slots.append(slot("hair", "head", {"hair": shape("ellipse", head_d * 0.95, head_d * 0.42, x=0.05 * head_d, y=head_d * 0.8, color=hair)}))
        slots.append(slot("bun", "head", {"bun": shape("ellipse", head_d * 0.42, head_d * 0.42, x=0.3 * head_d, y=head_d * 1.02, color=hair)}))
    eye = 0.2 * head_d
    slots += [
        slot("eyeWhiteL", "head", {"eyeWhiteL": shape("ellipse", eye, eye * 1.2, x=-0.2 * head_d, y=0.52 * head_d, color=WHITE, ow=0.03)}),
        slot("eyeWhiteR", "head", {"eyeWhiteR": shape("ellipse", eye, eye * 1.2, x=0.06 * head_d, y=0.52 * head_d, color=WHITE, ow=0.03)}),
        slot("pupilL", "EyeL", {"pupilL": shape("ellipse", eye * 0.5, eye * 0.6, color=OUTLINE, outline=None)}),
        slot("pupilR", "EyeR", {"pupilR": shape("ellipse", eye * 0.5, eye * 0.6, color=OUTLINE, outline=None)}),
        slot("mouth", "mouth", {
            "mouthClosed": smile(0.22 * head_d, 0.05 * head_d, 0.045 * head_d),
            "mouthOpen": shape("ellipse", 0.2 * head_d, 0.16 * head_d, color="#8C2F2A", ow=0.025),
        }, setup="mouthClosed"),
    ]
    if c["name"] == "Grandmother":
        slots.append(slot("glasses", "head", {"glasses": shape("rounded-rect", 0.5 * head_d, 0.2 * head_d, x=-0.08 * head_d, y=0.52 * head_d, color="#FFFFFF30", ow=0.025, radius=0.08 * head_d)}))
    slots += [
        slot("armL", "armL", {"armL": limb_shape(arm, body)}),
        slot("handL", "WeaponL", {"handL": shape("ellipse", 0.08 * H, 0.08 * H, color=SKIN)}),
    ]
    return bones, slots, dict(H=H, head_d=head_d, seat=c["seat"])


# --- Animations -------------------------------------------------------------------

def keys_rot(pairs, curve="inOutSine"):
    return [{"time": round(t, 4), "value": round(v, 3), "curve": curve} for t, v in pairs]


def keys_xy(triples, curve="inOutSine"):
    return [{"time": round(t, 4), "x": round(x, 4), "y": round(y, 4), "curve": curve} for t, x, y in triples]


class Anim:
    def __init__(self, duration):
        self.d = {"duration": duration, "bones": {}, "slots": {}}

    def rot(self, bone, pairs, curve="inOutSine"):
        self.d["bones"].setdefault(bone, {})["rotate"] = keys_rot(pairs, curve)
        return self

    def move(self, bone, triples, curve="inOutSine"):
        self.d["bones"].setdefault(bone, {})["translate"] = keys_xy(triples, curve)
        return self

    def scale(self, bone, triples, curve="inOutSine"):
        self.d["bones"].setdefault(bone, {})["scale"] = keys_xy(triples, curve)
        return self

    def mouth(self, times, duration):
        ks = []
        for i, t in enumerate(times):
            ks.append({"time": round(t, 4), "name": "mouthOpen" if i % 2 == 0 else "mouthClosed"})
        self.d["slots"]["mouth"] = {"attachment": ks}
        self.scale("mouth", [(t, 1, 1.0 + (0.35 if i % 2 == 0 else 0)) for i, t in enumerate(times)] + [(duration, 1, 1)])
        return self

    def json(self):
        if not self.d["slots"]:
            del self.d["slots"]
        return self.d


def swing(period, amplitude, phase=0.0, base=0.0, steps=4):
    """A loop of `period` seconds swinging `amplitude` degrees around `base`."""
    pts = []
    for i in range(steps + 1):
        t = period * i / steps
        sign = [0, 1, 0, -1][(i + int(phase)) % 4]
        pts.append((t, base + amplitude * sign))
    return pts


def animations(m):
    H, head_d, seat = m["H"], m["head_d"], m["seat"]
    A = {}
    breath = [(0, 1, 1), (1.0, 1, 1.03), (2.0, 1, 1)]
    A["Idle1"] = Anim(2.0).scale("torso", breath).rot("head", [(0, 0), (1.0, 2), (2.0, 0)]).rot("armL", [(0, 0), (1, 3), (2, 0)]).rot("armR", [(0, 0), (1, -3), (2, 0)])
    A["Walk"] = (Anim(0.8).rot("legL", swing(0.8, 25)).rot("legR", swing(0.8, 25, phase=2))
                 .rot("armL", swing(0.8, 20, phase=2)).rot("armR", swing(0.8, 20))
                 .move("hip", [(0, 0, 0), (0.2, 0, 0.03 * H), (0.4, 0, 0), (0.6, 0, 0.03 * H), (0.8, 0, 0)]))
    A["run"] = (Anim(0.5).rot("legL", swing(0.5, 40)).rot("legR", swing(0.5, 40, phase=2))
                .rot("armL", swing(0.5, 40, phase=2, base=-20)).rot("armR", swing(0.5, 40, base=-20))
                .rot("torso", [(0, 10), (0.5, 10)])
                .move("hip", [(0, 0, 0), (0.125, 0, 0.05 * H), (0.25, 0, 0), (0.375, 0, 0.05 * H), (0.5, 0, 0)]))
    talk_times = [0, 0.1, 0.2, 0.3]
    A["talk"] = Anim(0.4).mouth(talk_times, 0.4).rot("head", [(0, 0), (0.2, 3), (0.4, 0)])
    A["Say"] = (Anim(0.6).mouth([0, 0.12, 0.24, 0.36, 0.48], 0.6).rot("head", [(0, 0), (0.3, -4), (0.6, 0)])
                .rot("armL", [(0, -70), (0.3, -85), (0.6, -70)]))
    sit_drop = -seat
    sit = Anim(2.0).move("hip", [(0, 0, sit_drop), (2.0, 0, sit_drop)]).rot("legL", [(0, -85), (2, -85)]).rot("legR", [(0, -85), (2, -85)]).scale("torso", breath).rot("armL", [(0, -30), (2, -30)]).rot("armR", [(0, -30), (2, -30)])
    A["cut_scene/babka_sit"] = sit
    A["cut_scene/babka_sit_talk_n_1"] = Anim(0.4).mouth(talk_times, 0.4).rot("head", [(0, 0), (0.2, 2), (0.4, 0)])
    A["cut_scene/babka_sit_talk_n_2"] = (Anim(0.8).mouth([0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7], 0.8)
                                         .rot("head", [(0, -6), (0.4, -10), (0.8, -6)])
                                         .move("EyeL", [(0, -0.04 * head_d, 0.03 * head_d), (0.8, -0.04 * head_d, 0.03 * head_d)])
                                         .move("EyeR", [(0, -0.04 * head_d, 0.03 * head_d), (0.8, -0.04 * head_d, 0.03 * head_d)]))
    A["joy_jump"] = (Anim(0.9).move("hip", [(0, 0, 0), (0.15, 0, -0.05 * H), (0.45, 0, 0.28 * H), (0.75, 0, 0), (0.9, 0, 0)], curve="outQuad")
                     .rot("armL", [(0, 0), (0.3, -160), (0.6, -150), (0.9, 0)]).rot("armR", [(0, 0), (0.3, 160), (0.6, 150), (0.9, 0)])
                     .rot("legL", [(0, 0), (0.45, -30), (0.9, 0)]).rot("legR", [(0, 0), (0.45, 30), (0.9, 0)]))
    A["jump_hook"] = (Anim(0.8).move("hip", [(0, 0, 0), (0.2, 0, -0.06 * H), (0.5, 0, 0.25 * H), (0.8, 0, 0)], curve="outQuad")
                      .rot("armL", [(0, 0), (0.4, -175), (0.8, 0)]).rot("armR", [(0, 0), (0.4, -170), (0.8, 0)]))
    A["jump_hook_idel"] = (Anim(1.0).move("hip", [(0, 0, 0.02 * H), (0.5, 0, 0.04 * H), (1.0, 0, 0.02 * H)])
                           .rot("armL", [(0, -175), (1, -175)]).rot("armR", [(0, -170), (1, -170)])
                           .rot("legL", swing(1.0, 12)).rot("legR", swing(1.0, 12, phase=2)))
    eye = 0.06 * head_d
    A["Idle2"] = (Anim(2.5).scale("torso", [(0, 1, 1), (1.25, 1, 1.03), (2.5, 1, 1)])
                  .move("EyeL", [(0, 0, 0), (0.6, -eye, 0), (1.2, -eye, 0), (1.8, eye, 0), (2.5, 0, 0)])
                  .move("EyeR", [(0, 0, 0), (0.6, -eye, 0), (1.2, -eye, 0), (1.8, eye, 0), (2.5, 0, 0)]))
    A["Idle_3"] = (Anim(2.5).rot("armL", [(0, 0), (0.6, -70), (1.9, -70), (2.5, 0)])
                   .move("EyeL", [(0, 0, 0), (0.6, -eye, -eye), (1.9, -eye, -eye), (2.5, 0, 0)])
                   .move("EyeR", [(0, 0, 0), (0.6, -eye, -eye), (1.9, -eye, -eye), (2.5, 0, 0)]))
    A["idle_2"] = Anim(2.0).rot("head", [(0, 0), (0.6, -12), (1.4, -12), (2.0, 0)]).scale("torso", breath)
    A["look_hook"] = Anim(1.2).rot("head", [(0, 0), (0.4, -18), (0.9, -18), (1.2, 0)]).rot("torso", [(0, 0), (0.4, -5), (0.9, -5), (1.2, 0)])
    A["look_around"] = Anim(1.6).rot("head", [(0, 0), (0.4, 12), (0.8, 0), (1.2, -12), (1.6, 0)])
    A["look_around_Brumo"] = (Anim(2.0).rot("head", [(0, 0), (0.5, 12), (1.0, -12), (1.4, 15), (2.0, 0)])
                              .rot("torso", [(0, 0), (1.0, 0), (1.4, 12), (2.0, 0)]))
    A["reach_out"] = Anim(1.0).rot("armL", [(0, 0), (0.4, -85), (0.7, -90), (1.0, 0)]).rot("torso", [(0, 0), (0.4, 8), (0.7, 8), (1.0, 0)])
    A["take"] = Anim(0.6).rot("armL", [(0, 0), (0.3, -65), (0.6, 0)]).rot("armR", [(0, 0), (0.3, -55), (0.6, 0)])
    A["Ji_bucket"] = (Anim(1.0).rot("armL", [(0, -40), (0.5, -45), (1.0, -40)]).rot("armR", [(0, -35), (0.5, -40), (1.0, -35)]))
    A["water_cactus"] = Anim(1.2).rot("armL", [(0, 0), (0.3, -80), (0.6, -60), (0.9, -80), (1.2, 0)]).rot("armR", [(0, 0), (0.3, -70), (0.9, -70), (1.2, 0)])
    A["draw_water_idel"] = Anim(1.2).rot("armL", [(0, 35), (0.6, 40), (1.2, 35)]).rot("armR", [(0, 30), (0.6, 35), (1.2, 30)]).rot("torso", [(0, -4), (1.2, -4)])
    A["Ji_key"] = Anim(1.0).rot("armL", [(0, 0), (0.3, -150), (0.5, -140), (0.7, -150), (1.0, 0)]).rot("head", [(0, 0), (0.3, -10), (0.7, -10), (1.0, 0)])
    A["Ji_key2"] = Anim(1.0).rot("armL", [(0, 0), (0.3, -90), (0.5, -80), (0.7, -90), (1.0, 0)])
    A["kaktus"] = Anim(1.0).rot("armL", [(0, 0), (0.3, -75), (0.7, -75), (1.0, 0)]).rot("armR", [(0, 0), (0.3, -65), (0.7, -65), (1.0, 0)])
    A["Happy_1"] = (Anim(1.0).rot("armL", [(0, 0), (0.2, -165), (0.4, -145), (0.6, -165), (0.8, -145), (1.0, 0)])
                    .rot("armR", [(0, 0), (0.2, 165), (0.4, 145), (0.6, 165), (0.8, 145), (1.0, 0)]))
    A["cut_scene/ruki"] = Anim(1.2).rot("armL", [(0, 0), (0.4, -170), (0.8, -170), (1.2, 0)]).rot("armR", [(0, 0), (0.4, 170), (0.8, 170), (1.2, 0)])
    A["cut_scene/looking_up"] = Anim(1.2).rot("head", [(0, 0), (0.4, -20), (0.8, -20), (1.2, 0)])
    A["push_away_leg"] = Anim(0.8).rot("legL", [(0, 0), (0.3, -55), (0.5, -55), (0.8, 0)]).rot("torso", [(0, 0), (0.3, -6), (0.8, 0)])
    A["push_back_leg"] = Anim(0.8).rot("legL", [(0, 0), (0.3, 45), (0.5, 45), (0.8, 0)]).rot("torso", [(0, 0), (0.3, 6), (0.8, 0)])
    A["Tuve_key"] = (Anim(1.4).rot("torso", [(0, 0), (0.3, 18), (1.1, 18), (1.4, 0)]).rot("armL", [(0, 0), (0.3, -90), (0.6, -80), (0.9, -90), (1.4, 0)])
                     .rot("head", [(0, 0), (0.3, 8), (1.1, 8), (1.4, 0)]))
    A["Tuve_key2"] = (Anim(1.4).move("hip", [(0, 0, 0), (0.3, 0, -0.08 * H), (1.1, 0, -0.08 * H), (1.4, 0, 0)])
                      .rot("legL", [(0, 0), (0.3, -25), (1.1, -25), (1.4, 0)]).rot("legR", [(0, 0), (0.3, 20), (1.1, 20), (1.4, 0)])
                      .rot("armL", [(0, 0), (0.3, -60), (0.7, -50), (1.1, -60), (1.4, 0)]))
    A["tuva_feed"] = (Anim(1.5).rot("armL", [(0, 0), (0.3, -90), (0.5, -80), (0.7, -95), (0.9, -80), (1.1, -95), (1.5, 0)])
                      .rot("torso", [(0, 0), (0.3, 10), (1.1, 10), (1.5, 0)]))
    step = [(0, 0, 0), (0.2, 0, 0.05 * H), (0.4, 0, 0), (0.6, 0, 0.05 * H), (0.8, 0, 0)]
    A["stairs2"] = Anim(0.8).rot("legL", swing(0.8, 35, base=-10)).rot("legR", swing(0.8, 35, phase=2, base=-10)).rot("armL", swing(0.8, 18, phase=2)).rot("armR", swing(0.8, 18)).move("hip", step)
    A["stairs"] = Anim(0.8).rot("legL", swing(0.8, 30, base=-15)).rot("legR", swing(0.8, 30, phase=2, base=-15)).rot("torso", [(0, 8), (0.8, 8)]).move("hip", step)
    A["stairs_jamp"] = (Anim(0.6).move("hip", [(0, 0, 0), (0.15, 0, -0.07 * H), (0.6, 0, 0.2 * H)], curve="outQuad")
                        .rot("armL", [(0, 0), (0.3, -170), (0.6, -175)]).rot("armR", [(0, 0), (0.3, -165), (0.6, -170)]))
    A["stairs_jamp_idel"] = (Anim(1.0).move("hip", [(0, 0, 0.2 * H), (1.0, 0, 0.2 * H)]).rot("armL", [(0, -175), (1, -175)]).rot("armR", [(0, -170), (1, -170)])
                             .rot("legL", swing(1.0, 10)).rot("legR", swing(1.0, 10, phase=2)))
    A["stairs_jamp_down"] = (Anim(0.6).move("hip", [(0, 0, 0.2 * H), (0.35, 0, -0.06 * H), (0.6, 0, 0)], curve="inQuad")
                             .rot("armL", [(0, -170), (0.35, -40), (0.6, 0)]).rot("armR", [(0, -165), (0.35, -40), (0.6, 0)]))
    A["key2"] = (Anim(0.8).rot("armL", [(0, -165), (0.4, -120), (0.8, -165)]).rot("armR", [(0, -120), (0.4, -165), (0.8, -120)])
                 .rot("legL", [(0, -30), (0.4, 0), (0.8, -30)]).rot("legR", [(0, 0), (0.4, -30), (0.8, 0)]))
    A["key_take2"] = (Anim(0.8).rot("armL", [(0, -120), (0.4, -165), (0.8, -120)]).rot("armR", [(0, -165), (0.4, -120), (0.8, -165)])
                      .rot("legL", [(0, 0), (0.4, -30), (0.8, 0)]).rot("legR", [(0, -30), (0.4, 0), (0.8, -30)]))
    A["stretches"] = (Anim(1.2).rot("armL", [(0, 0), (0.4, -175), (0.8, -175), (1.2, 0)]).rot("armR", [(0, 0), (0.4, 175), (0.8, 175), (1.2, 0)])
                      .scale("torso", [(0, 1, 1), (0.4, 1, 1.06), (0.8, 1, 1.06), (1.2, 1, 1)]))
    A["open_board"] = (Anim(1.5).rot("torso", [(0, 0), (0.4, -14), (1.1, -16), (1.5, 0)]).rot("armL", [(0, 0), (0.4, -90), (1.1, -90), (1.5, 0)])
                       .rot("armR", [(0, 0), (0.4, -85), (1.1, -85), (1.5, 0)]).rot("legL", [(0, 0), (0.4, -20), (1.1, -20), (1.5, 0)]))
    return {name: a.json() for name, a in A.items()}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, c in CHARACTERS.items():
        c = dict(c, name=name)
        bones, slots, m = rig(c)
        data = {
            "name": name,
            "defaultMix": 0.2,
            "mixes": [{"from": "Walk", "to": "run", "duration": 0.1}, {"from": "run", "to": "Walk", "duration": 0.1}],
            "bones": bones,
            "slots": slots,
            "animations": animations(m),
        }
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
        print(name, len(data["animations"]), "animations")


if __name__ == "__main__":
    main()
