// The crest of floor 1: a seal carved into the grove's old flagstones, seen at
// a slant from where the party stands, its grooves lit from within and its
// power seeping up as light. The scenes draw it opaque from (260, 75), so only
// its left 380 x 275 show above the party panel: the crest lies there, behind
// the portraits.
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"

namespace assetgen {

using assets::Asset;

namespace {

constexpr float kPi = 3.14159265f;

// Where the crest's middle falls in the picture, and how the ground recedes:
// the horizon lies far above the top edge, and at the crest's middle a pixel
// of the picture spans 1 / kSlant pixels of ground in depth.
constexpr float kCentreX = 190, kCentreY = 140;
constexpr float kHorizon = -420;
constexpr float kSlant = 0.58f;
// The ground as seen from straight above, with the crest's middle at
// (kGroundX, kGroundY); it holds every point the picture sees.
constexpr int kGroundW = 600, kGroundH = 620;
constexpr float kGroundX = 260, kGroundY = 330;
constexpr float kRadius = 150;  // the crest's outer ring on the ground

struct Point {
  float x, y;
};

// The ground point under a point of the picture.
Point ToGround(float x, float y) {
  const float depth = (kCentreY - kHorizon) / (y - kHorizon);
  return {kGroundX + (x - kCentreX) * depth, kGroundY - (depth - 1) * (kCentreY - kHorizon) / kSlant};
}

// The picture point over a ground point (the inverse of ToGround).
Point ToPicture(float gx, float gy) {
  const float depth = 1 - (gy - kGroundY) * kSlant / (kCentreY - kHorizon);
  return {kCentreX + (gx - kGroundX) / depth, kHorizon + (kCentreY - kHorizon) / depth};
}

// How large things at a picture row look, against the crest's middle.
float Nearness(float y) { return (y - kHorizon) / (kCentreY - kHorizon); }

Rgba Sample(const Canvas& c, float x, float y) {
  x = std::clamp(x - 0.5f, 0.0f, c.width() - 1.001f);
  y = std::clamp(y - 0.5f, 0.0f, c.height() - 1.001f);
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  const float fx = x - ix, fy = y - iy;
  const int jx = std::min(ix + 1, c.width() - 1), jy = std::min(iy + 1, c.height() - 1);
  return Mix(Mix(c.At(ix, iy), c.At(jx, iy), fx), Mix(c.At(ix, jy), c.At(jx, jy), fx), fy);
}

Sdf Grown(Sdf s, float by) {
  return [=](float x, float y) { return s(x, y) - by; };
}

// Worn flagstones in staggered rows, moss in the joints.
Rgba Flagstone(float x, float y) {
  constexpr float kRowH = 58, kStoneW = 86;
  const float row = std::floor(y / kRowH);
  const int r = static_cast<int>(row);
  const float shifted = x + Hash01(71, r) * kStoneW;
  const float column = std::floor(shifted / kStoneW);
  const float fx = shifted - column * kStoneW, fy = y - row * kRowH;
  const float edge = std::min({fx, kStoneW - fx, fy, kRowH - fy});
  const float tone = Hash01(72, r * 131 + static_cast<int>(column));
  const float grain = Fractal(x / 14.0f, y / 14.0f, 73, 4);
  const Rgba stone = Mix(FromHex(0x5E5C50), FromHex(0x9C9884), 0.35f * tone + 0.55f * grain);
  const float joint = std::clamp(1 - (edge - 1.5f) / 4.0f, 0.0f, 1.0f);
  const Rgba moss = Mix(FromHex(0x1C2214), FromHex(0x3E5E2A), Noise(x / 6.0f, y / 6.0f, 74));
  return Mix(stone, moss, joint);
}

// The grove's floor around the crest: moss spreading over the stones away
// from it, dappled shade of the trees, and fallen leaves.
void PaintGround(Canvas& g) {
  g.Shade(Flagstone);
  g.Shade([](float x, float y) {
    const float away = std::hypot(x - kGroundX, y - kGroundY) / kRadius;
    const float moss = Fractal(x / 60.0f, y / 60.0f, 75, 5);
    const float cover = std::clamp((moss - 0.42f) * 4, 0.0f, 1.0f) * std::clamp((away - 1.05f) * 1.5f, 0.1f, 1.0f);
    const Rgba green = Mix(FromHex(0x3F6A2C), FromHex(0x7DA44A), Fractal(x / 9.0f, y / 9.0f, 76, 3));
    return WithAlpha(green, 0.9f * cover);
  });
  g.Shade([](float x, float y) {
    const float light = Fractal(x / 90.0f, y / 90.0f, 77, 3);
    return Rgba{0.02f, 0.05f, 0.02f, 0.45f * std::clamp((0.62f - light) * 3, 0.0f, 1.0f)};
  });
  for (int i = 0; i < 70; ++i) {
    const float x = Hash01(78, i) * kGroundW, y = Hash01(79, i) * kGroundH;
    if (std::hypot(x - kGroundX, y - kGroundY) < kRadius + 10) continue;
    const float angle = Hash01(80, i) * 2 * kPi, length = 7 + 5 * Hash01(81, i), width = 3 + 2 * Hash01(82, i);
    const float ux = std::cos(angle), uy = std::sin(angle);
    const Sdf leaf = Polygon({x - ux * length, y - uy * length, x - uy * width - ux * length * 0.2f,
                              y + ux * width - uy * length * 0.2f, x + ux * length, y + uy * length,
                              x + uy * width - ux * length * 0.2f, y - ux * width - uy * length * 0.2f});
    const Rgba colour = Mix(FromHex(0x8A6A2A), FromHex(0x6E8A30), Hash01(83, i));
    FillIn(g, leaf, colour, x - length, y - length, x + length, y + length);
    FillIn(g, Segment(x - ux * length * 0.8f, y - uy * length * 0.8f, x + ux * length * 0.8f, y + uy * length * 0.8f, 0.4f),
           Scale(colour, 0.6f), x - length, y - length, x + length, y + length);
  }
}

// The crest's lines on the ground: two rings with a band of runes between
// them, a seven-pointed star with a knot at each point, an inner double ring
// and the eye-shaped sigil in the middle.
std::vector<Sdf> CrestLines() {
  const float cx = kGroundX, cy = kGroundY;
  std::vector<Sdf> lines = {Ring(cx, cy, kRadius, 2.2f), Ring(cx, cy, kRadius - 24, 1.6f),
                            Ring(cx, cy, kRadius - 30, 1.0f), Ring(cx, cy, kRadius * 0.42f, 1.6f),
                            Ring(cx, cy, kRadius * 0.34f, 1.0f)};
  // Runes: strokes between points of a 3 x 3 grid, turned along the band.
  constexpr int kRunes = 30;
  const float band = kRadius - 12;
  for (int i = 0; i < kRunes; ++i) {
    const float a = 2 * kPi * i / kRunes;
    const float ox = cx + band * std::cos(a), oy = cy + band * std::sin(a);
    auto at = [&](int k) {
      const float u = 5.0f * (k % 3 - 1), v = 5.0f * (k / 3 - 1);
      return Point{ox - u * std::sin(a) + v * std::cos(a), oy + u * std::cos(a) + v * std::sin(a)};
    };
    const int strokes = 2 + static_cast<int>(Hash01(84, i) * 2);
    for (int s = 0; s < strokes; ++s) {
      const int from = static_cast<int>(Hash01(85, i * 7 + s) * 9);
      const int to = (from + 1 + static_cast<int>(Hash01(86, i * 7 + s) * 8)) % 9;
      const Point p = at(from), q = at(to);
      lines.push_back(Segment(p.x, p.y, q.x, q.y, 1.1f));
    }
  }
  // The star {7/3} and its knots.
  const float star = kRadius - 30;
  std::vector<Point> tips;
  for (int k = 0; k < 7; ++k) {
    const float a = -kPi / 2 + 2 * kPi * k / 7;
    tips.push_back({cx + star * std::cos(a), cy + star * std::sin(a)});
  }
  for (int k = 0; k < 7; ++k) {
    const Point p = tips[k], q = tips[(k + 3) % 7];
    lines.push_back(Segment(p.x, p.y, q.x, q.y, 1.4f));
    lines.push_back(Ring(p.x, p.y, 8, 1.2f));
    lines.push_back(Circle(p.x, p.y, 2.8f));
  }
  // The sigil: an eye between four rays.
  lines.push_back(Outline(Polygon({cx, cy - 30, cx + 16, cy, cx, cy + 30, cx - 16, cy}), 1.4f));
  lines.push_back(Circle(cx, cy, 6.5f));
  for (int k = 0; k < 4; ++k) {
    const float a = kPi / 4 + kPi / 2 * k;
    lines.push_back(Segment(cx + 24 * std::cos(a), cy + 24 * std::sin(a), cx + 44 * std::cos(a),
                            cy + 44 * std::sin(a), 1.2f));
  }
  return lines;
}

// The crest carved into the ground: dark grooves with light in them, and the
// light's glow spilling over the stones.
void CarveCrest(Canvas& g, Rgba light) {
  const float cx = kGroundX, cy = kGroundY, reach = kRadius + 40;
  const float x0 = cx - reach, y0 = cy - reach, x1 = cx + reach, y1 = cy + reach;
  // The stones inside the outer ring are worn smooth and pale.
  FillIn(g, Circle(cx, cy, kRadius + 3), Rgba{0.85f, 0.9f, 0.9f, 0.12f}, x0, y0, x1, y1);
  Canvas inlay(kGroundW, kGroundH);
  for (const Sdf& line : CrestLines()) {
    FillIn(g, Grown(line, 1.6f), Rgba{0.05f, 0.06f, 0.04f, 0.85f}, x0, y0, x1, y1);
    FillIn(inlay, line, Mix(light, kWhite, 0.45f), x0, y0, x1, y1);
  }
  Canvas glow = inlay;
  glow.Blur(6);
  g.Glow(cx, cy, kRadius * 1.25f, WithAlpha(light, 0.22f), 1.4f);
  g.Draw(glow, 0, 0);
  g.Draw(glow, 0, 0);
  g.Draw(inlay, 0, 0);
}

// The ground seen at a slant: every pixel averages four samples of the
// top-down ground.
void Project(Canvas& c, const Canvas& ground) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      Rgba sum{};
      for (int k = 0; k < 4; ++k) {
        const Point g = ToGround(x + 0.25f + 0.5f * (k % 2), y + 0.25f + 0.5f * (k / 2));
        const Rgba s = Sample(ground, g.x, g.y);
        sum = {sum.r + s.r / 4, sum.g + s.g / 4, sum.b + s.b / 4, 1};
      }
      c.At(x, y) = sum;
    }
  }
}

// Tufts of grass between the stones, away from the crest.
void Grass(Canvas& c) {
  for (int i = 0; i < 60; ++i) {
    const float x = Hash01(87, i) * c.width(), y = 8 + Hash01(88, i) * (c.height() - 8);
    const Point g = ToGround(x, y);
    if (std::hypot(g.x - kGroundX, g.y - kGroundY) < kRadius + 16) continue;
    const float size = Nearness(y);
    for (int b = 0; b < 5; ++b) {
      const float bx = x + (b - 2) * 2.2f * size, h = (9 + 8 * Hash01(89, i * 5 + b)) * size;
      const float tip = bx + (Hash01(90, i * 5 + b) - 0.5f) * 10 * size;
      const Rgba green = Mix(FromHex(0x3A6424), FromHex(0x94BC58), Hash01(91, i * 5 + b));
      FillIn(c, Polygon({bx - 1.3f * size, y, bx + 1.3f * size, y, tip, y - h}), green, bx - 8 * size, y - h, bx + 8 * size,
             y + 1);
    }
  }
}

// The power seeping up: wisps of light rising from the rings, and motes.
void Seep(Canvas& c, Rgba light) {
  Canvas wisps(c.width(), c.height());
  for (int i = 0; i < 18; ++i) {
    const float a = 2 * kPi * (i + Hash01(92, i)) / 18, r = kRadius * (0.4f + 0.6f * Hash01(93, i));
    const Point base = ToPicture(kGroundX + r * std::cos(a), kGroundY + r * std::sin(a));
    const float length = (50 + 70 * Hash01(94, i)) * Nearness(base.y), sway = 4 + 6 * Hash01(95, i);
    constexpr int kPieces = 12;
    for (int k = 0; k < kPieces; ++k) {
      const float t0 = static_cast<float>(k) / kPieces, t1 = static_cast<float>(k + 1) / kPieces;
      const float xa = base.x + sway * std::sin(t0 * 5 + i), xb = base.x + sway * std::sin(t1 * 5 + i);
      const float ya = base.y - length * t0, yb = base.y - length * t1;
      FillIn(wisps, Segment(xa, ya, xb, yb, 2.4f), WithAlpha(Mix(light, kWhite, 0.3f), 0.5f * (1 - t0)),
             std::min(xa, xb) - 3, yb - 3, std::max(xa, xb) + 3, ya + 3);
    }
  }
  wisps.Blur(3);
  c.Draw(wisps, 0, 0);
  for (int i = 0; i < 40; ++i) {
    const float x = kCentreX + (Hash01(96, i) - 0.5f) * 2.3f * kRadius, y = 20 + Hash01(97, i) * 200;
    const float m = Hash01(98, i);
    c.Glow(x, y, 2 + 5 * m, WithAlpha(Mix(light, kWhite, 0.5f), 0.5f + 0.4f * m));
  }
}

}  // namespace

Canvas MakeCrest(const Asset& a) {
  const Rgba light = Hex(a);
  Canvas ground(kGroundW, kGroundH);
  PaintGround(ground);
  CarveCrest(ground, light);
  Canvas c(a.width, a.height);
  Project(c, ground);
  Grass(c);
  c.Glow(kCentreX, kCentreY, kRadius * 1.2f, WithAlpha(light, 0.16f), 1.6f);
  Seep(c, light);
  Vignette(c, 0.55f);
  const float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  c.Fill(Outline(RoundRect(2, 2, w - 2, h - 2, 4), 1.2f), kGoldTrim);
  return c;
}

}  // namespace assetgen
