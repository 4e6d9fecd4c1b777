// Characters: faces, standing pictures and the party's map sprite. Every
// character is the same painted figure in its own colours and hair style, so
// the forty read as one cast while each stays recognisable at 48 pixels.
#include <cmath>

#include "paint.h"

namespace assetgen {

using assets::Asset;

namespace {

struct Look {
  Rgba hair, eyes, skin, cloth, trim, back;
  int hairStyle;  // 0 short, 1 long, 2 tied back, 3 twin tails
  bool asleep = false;
};

Rgba Shift(Rgba c, float k) {  // rotates the channels partly: a related hue
  return {c.g * k + c.r * (1 - k), c.b * k + c.g * (1 - k), c.r * k + c.b * (1 - k), c.a};
}

Look LookOf(const Asset& a) {
  Rgba main = FromHex(a.colour);
  Look l;
  // A third of the cast wear natural hair colours; their own colour goes to
  // their eyes and clothes.
  static const std::uint32_t kNatural[] = {0x2A2430, 0x5A3A24, 0xE8D080, 0xC8CCD8, 0x8A4020};
  bool natural = a.seed % 3 == 1;
  l.hair = natural ? FromHex(kNatural[a.seed % 5]) : Mix(main, Scale(main, 0.55f), 0.3f);
  l.eyes = Mix(Shift(main, 0.6f), kWhite, 0.1f);
  float tone = Hash01(a.seed, 7);
  l.skin = Mix(FromHex(0xFFE4D0), FromHex(0xE8B898), tone * 0.6f);
  l.cloth = Mix(Shift(main, 1.0f), FromHex(0x202040), 0.45f);
  l.trim = Mix(kGoldTrim, main, 0.25f);
  l.back = Mix(main, FromHex(0x101830), 0.55f);
  l.hairStyle = a.seed % 4;
  return l;
}

// The head and shoulders, centred on the face at (cx, cy); r is the head's radius.
void Bust(Canvas& c, float cx, float cy, float r, const Look& l, bool shoulders) {
  Rgba hairDark = Scale(l.hair, 0.6f);
  // Hair behind the head.
  if (l.hairStyle == 1) {
    c.Fill(RoundRect(cx - r * 1.2f, cy - r * 0.9f, cx + r * 1.2f, cy + r * 2.6f, r), [&](float, float y) {
      return Mix(l.hair, hairDark, std::clamp((y - cy) / (r * 2.6f), 0.0f, 1.0f));
    });
  } else if (l.hairStyle == 3) {
    for (float side : {-1.0f, 1.0f}) {
      c.Fill(Ellipse(cx + side * r * 1.25f, cy + r * 1.2f, r * 0.38f, r * 1.2f),
             [&](float, float y) { return Mix(l.hair, hairDark, std::clamp((y - cy) / (r * 2.4f), 0.0f, 1.0f)); });
    }
  } else if (l.hairStyle == 2) {
    c.Fill(Ellipse(cx + r * 0.9f, cy - r * 0.2f, r * 0.45f, r * 0.6f), hairDark);
  }
  c.Fill(Ellipse(cx, cy - r * 0.12f, r * 1.16f, r * 1.08f), l.hair);
  if (shoulders) {
    c.Fill(RoundRect(cx - r * 0.25f, cy + r * 0.6f, cx + r * 0.25f, cy + r * 1.3f, r * 0.1f), Scale(l.skin, 0.85f));
    Sdf body = Polygon({cx - r * 1.7f, cy + r * 3.2f, cx - r * 1.3f, cy + r * 1.45f, cx - r * 0.4f, cy + r * 1.1f,
                        cx + r * 0.4f, cy + r * 1.1f, cx + r * 1.3f, cy + r * 1.45f, cx + r * 1.7f, cy + r * 3.2f});
    c.Fill(body, [&](float x, float y) {
      float shade = 0.75f + 0.25f * std::cos((x - cx) / (r * 1.7f) * 1.5f);
      return Scale(Mix(l.cloth, Scale(l.cloth, 0.6f), std::clamp((y - cy - r) / (r * 2), 0.0f, 1.0f)), shade);
    });
    c.Fill(Polygon({cx - r * 0.45f, cy + r * 1.1f, cx, cy + r * 1.75f, cx + r * 0.45f, cy + r * 1.1f}), l.trim);
    c.Fill(Polygon({cx - r * 0.3f, cy + r * 1.12f, cx, cy + r * 1.55f, cx + r * 0.3f, cy + r * 1.12f}), Scale(l.skin, 0.9f));
  }
  // The face: round above, a soft chin below.
  Sdf face = Union(Ellipse(cx, cy, r * 0.86f, r * 0.9f),
                   Polygon({cx - r * 0.8f, cy + r * 0.1f, cx, cy + r * 1.0f, cx + r * 0.8f, cy + r * 0.1f}));
  c.Fill(face, [&](float x, float y) {
    float light = 1.0f - 0.12f * std::clamp((x - cx) / r + (y - cy) / r * 0.5f, 0.0f, 1.0f);
    return Scale(l.skin, light);
  });
  for (float side : {-1.0f, 1.0f}) c.Glow(cx + side * r * 0.5f, cy + r * 0.38f, r * 0.22f, Rgba{1, 0.4f, 0.4f, 0.25f});
  // Eyes: white, iris, pupil, highlight, and a lash line; shut, a lash arc.
  for (float side : {-1.0f, 1.0f}) {
    if (l.asleep) {
      float ex = cx + side * r * 0.36f, ey = cy + r * 0.16f, lid = r * 0.035f + 0.35f;
      Rgba lash{0.15f, 0.08f, 0.08f, 1};
      c.Fill(Segment(ex - r * 0.2f, ey - r * 0.02f, ex, ey + r * 0.07f, lid), lash);
      c.Fill(Segment(ex, ey + r * 0.07f, ex + r * 0.2f, ey - r * 0.02f, lid), lash);
      continue;
    }
    float ex = cx + side * r * 0.36f, ey = cy + r * 0.12f;
    c.Fill(Ellipse(ex, ey, r * 0.2f, r * 0.24f), FromHex(0xFFFFFF));
    c.Fill(Ellipse(ex + side * r * 0.02f, ey + r * 0.03f, r * 0.15f, r * 0.2f),
           [&](float, float y) { return Mix(Scale(l.eyes, 0.5f), l.eyes, std::clamp((y - ey) / (r * 0.2f) + 0.5f, 0.0f, 1.0f)); });
    c.Fill(Ellipse(ex + side * r * 0.02f, ey + r * 0.05f, r * 0.07f, r * 0.1f), Rgba{0.05f, 0.05f, 0.1f, 1});
    c.Fill(Circle(ex - r * 0.05f, ey - r * 0.05f, r * 0.045f + 0.3f), kWhite);
    // The upper lid, arched, thicker at the outer corner; a soft brow above.
    Rgba lash{0.15f, 0.08f, 0.08f, 1};
    float lid = r * 0.03f + 0.35f;
    c.Fill(Segment(ex - side * r * 0.2f, ey - r * 0.12f, ex, ey - r * 0.25f, lid), lash);
    c.Fill(Segment(ex, ey - r * 0.25f, ex + side * r * 0.24f, ey - r * 0.1f, lid * 1.4f), lash);
    c.Fill(Segment(ex - side * r * 0.18f, ey - r * 0.42f, ex + side * r * 0.16f, ey - r * 0.44f, lid * 0.8f),
           WithAlpha(Scale(l.hair, 0.6f), 0.9f));
  }
  // A small smile.
  Rgba lips{0.65f, 0.3f, 0.3f, 0.9f};
  c.Fill(Segment(cx - r * 0.12f, cy + r * 0.58f, cx, cy + r * 0.64f, r * 0.022f + 0.35f), lips);
  c.Fill(Segment(cx, cy + r * 0.64f, cx + r * 0.12f, cy + r * 0.58f, r * 0.022f + 0.35f), lips);
  // Bangs: a cap cut into points over the brow.
  std::vector<float> bangs = {cx - r * 1.05f, cy + (l.hairStyle == 1 ? r * 0.7f : r * 0.2f), cx - r * 1.0f, cy - r * 0.6f,
                              cx, cy - r * 1.22f, cx + r * 1.0f, cy - r * 0.6f,
                              cx + r * 1.05f, cy + (l.hairStyle == 1 ? r * 0.7f : r * 0.2f)};
  int points = 5;
  for (int i = 0; i <= points; ++i) {
    float t = 1.0f - static_cast<float>(i) / points;
    float x = cx + (t * 2 - 1) * r * 0.95f;
    bangs.push_back(x);
    bangs.push_back(cy - r * 0.55f + (i % 2 ? r * 0.05f : r * 0.42f) * (1 - std::abs(t * 2 - 1) * 0.5f));
  }
  c.Fill(Polygon(bangs), [&](float x, float y) {
    float sheen = std::exp(-std::pow((y - (cy - r * 0.7f)) / (r * 0.12f), 2.0f)) * 0.35f *
                  (0.5f + 0.5f * std::sin(x / r * 6));
    return Mix(l.hair, kWhite, sheen);
  });
}

Canvas Backing(int w, int h, const Look& l) {
  Canvas c(w, h);
  c.Shade([&](float x, float y) {
    float t = y / h;
    float ring = 0.08f * std::sin(std::hypot(x - w * 0.65f, y - h * 0.4f) / 6.0f);
    return Mix(Mix(l.back, kWhite, 0.18f + ring), Scale(l.back, 0.45f), t);
  });
  return c;
}

}  // namespace

Canvas MakeFace(const Asset& a, bool large) {
  Look l = LookOf(a);
  Canvas c = Backing(a.width, a.height, l);
  if (large) {
    Bust(c, a.width * 0.62f, 34, 24, l, true);
    c.Text(a.label, 4, a.height - 17.0f, 12, kWhite, Rgba{0, 0, 0, 0.85f}, 1);
  } else {
    Bust(c, a.width / 2.0f, 24, 15, l, true);
  }
  c.Fill(Outline(RoundRect(0.5f, 0.5f, a.width - 0.5f, a.height - 0.5f, 2), 0.5f), Rgba{0, 0, 0, 0.7f});
  return c;
}

Canvas MakeEmptyFace(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba grey = FromHex(a.colour);
  c.Shade([&](float, float y) { return Mix(Scale(grey, 0.8f), Scale(grey, 0.35f), y / a.height); });
  c.Fill(Ellipse(a.width * 0.5f, 30, 15, 17), Scale(grey, 0.5f));
  c.Fill(Ellipse(a.width * 0.5f, 70, 34, 22), Scale(grey, 0.5f));
  c.TextCentred("EMPTY", a.width / 2.0f, a.height - 12.0f, 11, Rgba{1, 1, 1, 0.6f});
  return c;
}

namespace {

// The body below the bust: cape, robe, legs and arms, for a head of radius
// r centred at (cx, headY); the feet stand 7.75 r below the head's centre.
void Body(Canvas& c, float cx, float headY, float r, const Look& l, Pose pose) {
  const float foot = headY + r * 7.75f;
  c.Fill(Polygon({cx - r * 1.6f, headY + r * 1.5f, cx + r * 1.6f, headY + r * 1.5f, cx + r * 2.6f, foot, cx - r * 2.6f, foot}),
         [&](float, float y) { return Mix(l.trim, Scale(l.trim, 0.35f), (y - headY) / (foot + r - headY)); });
  for (float side : {-1.0f, 1.0f}) {
    c.Fill(Segment(cx + side * r * 0.55f, foot - r * 2.75f, cx + side * r * 0.7f, foot - r * 0.2f, r * 0.22f), Scale(l.cloth, 0.5f));
    c.Fill(RoundRect(cx + side * r * 0.7f - r * 0.32f, foot - r * 0.45f, cx + side * r * 0.7f + r * 0.32f, foot, r * 0.125f),
           Rgba{0.2f, 0.12f, 0.08f, 1});
  }
  c.Fill(Polygon({cx - r * 1.3f, headY + r * 1.4f, cx + r * 1.3f, headY + r * 1.4f, cx + r * 1.9f, foot - r * 2.0f, cx - r * 1.9f, foot - r * 2.0f}),
         [&](float x, float y) {
           float shade = 0.7f + 0.3f * std::cos((x - cx) / (r * 1.9f) * 1.4f);
           return Scale(Mix(l.cloth, Scale(l.cloth, 0.55f), (y - headY) / (foot + r - headY)), shade);
         });
  c.Fill(RoundRect(cx - r * 1.4f, headY + r * 4.0f, cx + r * 1.4f, headY + r * 4.35f, r * 0.075f), l.trim);
  Rgba sleeve = Scale(l.cloth, 0.85f);
  auto arm = [&](float side, float ex, float ey, float hx, float hy) {  // elbow and hand, from the shoulder
    c.Fill(Segment(cx + side * r * 1.3f, headY + r * 1.6f, cx + side * ex, headY + ey, r * 0.3f), sleeve);
    c.Fill(Segment(cx + side * ex, headY + ey, cx + side * hx, headY + hy, r * 0.26f), sleeve);
    c.Fill(Circle(cx + side * (hx - 0.05f * r), headY + hy, r * 0.22f), l.skin);
  };
  switch (pose) {
    case Pose::Folded:  // the hands folded before the belt
      for (float side : {-1.0f, 1.0f}) arm(side, r * 1.45f, r * 3.4f, r * 0.35f, r * 3.9f);
      break;
    case Pose::Cheer:  // the right hand raised high, the left at the side
      arm(-1, r * 1.55f, r * 3.2f, r * 1.5f, r * 4.3f);
      arm(1, r * 2.2f, r * 0.9f, r * 2.3f, r * -0.6f);
      break;
    case Pose::Broom: {  // both hands on a broom held slanting across the body
      float tx = cx - r * 1.6f, ty = headY + r * 2.2f, bx = cx + r * 2.4f, by = foot - r * 0.3f;
      c.Fill(Segment(tx, ty, bx, by, r * 0.14f), Rgba{0.72f, 0.5f, 0.26f, 1});
      c.Fill(Polygon({bx - r * 0.5f, by - r * 0.9f, bx + r * 0.3f, by - r * 1.2f, bx + r * 1.4f, by + r * 0.2f, bx - r * 0.3f, by + r * 0.25f}),
             [&](float, float y) { return Mix(Rgba{0.85f, 0.72f, 0.4f, 1}, Rgba{0.6f, 0.48f, 0.25f, 1}, std::clamp((y - by + r) / (r * 1.4f), 0.0f, 1.0f)); });
      // The hands grip the handle: the one high, the other low.
      arm(-1, r * 1.7f, r * 2.9f, r * 0.8f, r * 3.3f);
      arm(1, r * 1.45f, r * 3.7f, r * 0.55f, r * 4.95f);
      break;
    }
    case Pose::Down:  // the arms at the sides
      for (float side : {-1.0f, 1.0f}) arm(side, r * 1.55f, r * 3.2f, r * 1.5f, r * 4.3f);
      break;
  }
}

Canvas PaintFigure(const Asset& chara, float r, Pose pose, float* headX, float* headY) {
  Look l = LookOf(chara);
  // Room for the cape, a raised hand and the hair above the head.
  const float margin = r * 2.4f;
  Canvas c(static_cast<int>(std::ceil(r * 6.0f)), static_cast<int>(std::ceil(margin + r * 8.0f)));
  *headX = c.width() / 2.0f;
  *headY = margin;
  Body(c, *headX, *headY, r, l, pose);
  Bust(c, *headX, *headY, r, l, true);
  return c;
}

}  // namespace

void DrawFigure(Canvas& c, const Asset& chara, float footX, float footY, float r, Pose pose) {
  float hx = 0, hy = 0;
  Canvas figure = PaintFigure(chara, r, pose, &hx, &hy);
  c.Draw(figure, static_cast<int>(std::lround(footX - hx)), static_cast<int>(std::lround(footY - (hy + r * 7.75f))));
}

void DrawBustOnly(Canvas& c, const Asset& chara, float cx, float cy, float r, bool asleep) {
  Look l = LookOf(chara);
  l.asleep = asleep;
  Bust(c, cx, cy, r, l, true);
}

// A standing figure on transparency with its name on a plate above the head.
Canvas MakeStand(const Asset& a) {
  Look l = LookOf(a);
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  float cx = w / 2, r = 40, headY = 100;
  // A soft aura in the character's colour to lift the figure from any scene.
  Canvas aura(a.width, a.height);
  aura.Glow(cx, h * 0.45f, w * 0.55f, WithAlpha(FromHex(a.colour), 0.35f), 1.8f);
  c.Draw(aura, 0, 0);
  Body(c, cx, headY, r, l, Pose::Folded);
  Bust(c, cx, headY, r, l, true);
  // The name plate above the head: the lower part of the picture is usually
  // hidden under the party panel. Scenes draw the picture at y 30, and the
  // dungeon's header band (floor number and name) ends at y 52 of the
  // screen, so the plate starts 26 pixels down and the two never cover each
  // other's text.
  int size = 18;
  float tw = static_cast<float>(TextWidth(a.label, size));
  Panel(c, cx - tw / 2 - 12, 26, cx + tw / 2 + 12, 52, l.back, 8, 0.85f);
  c.TextCentred(a.label, cx, 39, size, kWhite, Rgba{0, 0, 0, 0.8f}, 1);
  return c;
}

// The party's sprite on the map: rows face left, down, right and up; the three
// columns stand, step with one foot and step with the other.
Canvas MakeCharaSymbol(const Asset& a) {
  Look l = LookOf(a);
  Canvas c(a.width, a.height);
  const int cell = 50;
  for (int facing = 0; facing < 4; ++facing) {
    for (int frame = 0; frame < 3; ++frame) {
      Canvas s(cell, cell);
      float cx = 25, bob = frame == 0 ? 0.0f : -1.5f;
      s.Fill(Ellipse(cx, 46, 12, 3.5f), Rgba{0, 0, 0, 0.35f});
      float step = frame == 0 ? 0.0f : frame == 1 ? 3.0f : -3.0f;
      for (float side : {-1.0f, 1.0f}) {
        float lift = side * step;
        s.Fill(Segment(cx + side * 4, 36 + bob, cx + side * 4 + (facing % 2 == 0 ? lift : 0), 44 + (facing % 2 ? lift * 0.5f : 0), 2.6f),
               Scale(l.cloth, 0.5f));
      }
      s.Fill(Polygon({cx - 9, 38 + bob, cx - 7, 24 + bob, cx + 7, 24 + bob, cx + 9, 38 + bob}), l.cloth);
      s.Fill(Segment(cx - 8, 37 + bob, cx + 8, 37 + bob, 1.2f), l.trim);
      float hy = 16 + bob;
      if (facing == 3) {  // seen from behind: all hair
        s.Fill(Circle(cx, hy, 10), l.hair);
      } else {
        Look side = l;
        Canvas head(cell, cell);
        Bust(head, cx + (facing == 0 ? -2.0f : facing == 2 ? 2.0f : 0.0f), hy, 9, side, false);
        s.Draw(head, 0, 0);
      }
      s.Fill(Outline(Circle(cx, hy - 1, 10.5f), 0.5f), Rgba{0, 0, 0, 0.35f});
      c.Draw(s, frame * cell, facing * cell);
    }
  }
  return c;
}

}  // namespace assetgen
