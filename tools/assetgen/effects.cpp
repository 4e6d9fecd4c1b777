// Spell effects. Spells draw these with the additive blend (sometimes also
// with alpha), so each is light on transparency whose colour also fades to
// black where its alpha does: it reads the same under either blend.
#include <cmath>
#include <stdexcept>

#include "paint.h"

namespace assetgen {

using assets::Asset;

namespace {

constexpr float kPi = 3.14159265f;

// Multiplies colour by alpha once: {1, 0.5, 0, 0.5} becomes {0.5, 0.25, 0, 0.5}. A second run
// would darken it again, so this belongs after all other drawing.
void DarkenToAlpha(Canvas& c) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      Rgba& p = c.At(x, y);
      p = {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
    }
  }
}

// A wide tinted halo, then a small white core added on top, which pushes the middle towards white.
void SoftGlow(Canvas& c, Rgba col, float radius) {
  float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  c.Glow(cx, cy, radius, WithAlpha(col, 0.8f), 2.2f);
  c.Glow(cx, cy, radius * 0.35f, Rgba{1, 1, 1, 0.9f}, 1.5f);
}

void Rays(Canvas& c, Rgba col, int count, float inner, float outer, int seed) {
  float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  for (int i = 0; i < count; ++i) {
    float t = 2 * kPi * i / count + Hash01(seed, i) * 0.3f;
    // The offset of 40 keeps the lengths from reusing the angles' hash inputs as long as count is
    // at most 40.
    float len = outer * (0.55f + 0.45f * Hash01(seed, i + 40));
    float ex = cx + std::cos(t) * len, ey = cy + std::sin(t) * len;
    float sx = cx + std::cos(t) * inner, sy = cy + std::sin(t) * inner;
    c.Fill(Segment(sx, sy, ex, ey, 1.6f), [&](float x, float y) {
      // Runs from near white at the centre to the full colour at zero alpha at the tip. In the
      // round cap beyond the tip alpha turns negative, and Blend drops it.
      float d = std::hypot(x - cx, y - cy) / len;
      return WithAlpha(Mix(kWhite, col, d), 1 - d);
    });
  }
}

// A sheet the spells cut into cells: one effect of the sheet's shape per
// cell, each with its own seed, so the cells of a particle's turn differ.
Canvas Sheet(const Asset& a) {
  Canvas c(a.width, a.height);
  // Whole-pixel cells: any remainder of the division stays transparent at the right and bottom.
  const int cellW = a.width / a.columns, cellH = a.height / a.rows;
  for (int i = 0; i < a.columns * a.rows; ++i) {
    Asset cell = a;
    cell.width = cellW;
    cell.height = cellH;
    // Makes MakeEffect draw a single effect instead of coming back here, so the recursion ends
    // after one level.
    cell.columns = cell.rows = 1;
    cell.seed = a.seed + 7 * i;
    // Cells arrive already darkened, and drawing them onto transparent pixels keeps their colour
    // and alpha, so the sheet needs no darkening of its own. With four columns, cell 5 goes to
    // column 1, row 1.
    c.Draw(MakeEffect(cell), (i % a.columns) * cellW, (i / a.columns) * cellH);
  }
  return c;
}

}  // namespace

Canvas MakeEffect(const Asset& a) {
  if (a.columns * a.rows > 1) return Sheet(a);
  Canvas c(a.width, a.height);
  Rgba col = FromHex(a.colour);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  float cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  // Drops a seven-character prefix; a shorter kind makes substr throw std::out_of_range.
  const std::string shape = a.kind.substr(7);
  if (shape == "glow") {
    SoftGlow(c, col, r);
  } else if (shape == "flash") {
    c.Glow(cx, cy, r, Rgba{1, 1, 1, 0.9f}, 1.6f);
    c.Glow(cx, cy, r * 0.5f, WithAlpha(col, 0.6f), 1.2f);
  } else if (shape == "ring") {
    c.Fill(Ring(cx, cy, r * 0.72f, r * 0.07f), WithAlpha(col, 0.9f));
    // Only the broad band is softened; the thin white line comes after the blur to stay crisp. The
    // + 1 keeps the radius from being zero on small images: r = 64 gives 3 + 1 = 4.
    c.Blur(static_cast<int>(r * 0.06f) + 1);
    c.Fill(Ring(cx, cy, r * 0.72f, 1.0f), kWhite);
    c.Glow(cx, cy, r * 0.9f, WithAlpha(col, 0.15f), 1.0f);
  } else if (shape == "spark") {
    Rays(c, col, 8 + a.seed % 5, 2, r * 0.95f, a.seed);
    c.Fill(Segment(cx - r * 0.95f, cy, cx + r * 0.95f, cy, 1.2f), [&](float x, float) {
      return WithAlpha(kWhite, 1 - std::abs(x - cx) / (r * 0.95f));
    });
    c.Fill(Segment(cx, cy - r * 0.95f, cx, cy + r * 0.95f, 1.2f), [&](float, float y) {
      return WithAlpha(kWhite, 1 - std::abs(y - cy) / (r * 0.95f));
    });
    c.Glow(cx, cy, r * 0.45f, WithAlpha(col, 0.9f), 2.0f);
  } else if (shape == "beam") {
    c.Shade([&](float x, float y) {
      // Zero at both ends and 1 in the middle, so the beam tapers along its length. On the axis
      // the two profiles add up to 1.8, hence the cap at 1.
      float along = std::sin(x / w * kPi);
      float across = std::exp(-std::pow((y - cy) / (h * 0.22f), 2.0f));
      float core = std::exp(-std::pow((y - cy) / (h * 0.07f), 2.0f));
      return WithAlpha(Mix(col, kWhite, core), std::min(1.0f, (across * 0.8f + core) * along));
    });
  } else if (shape == "orb") {
    c.Fill(Circle(cx, cy, r * 0.6f), [&](float x, float y) {
      // Measured from a point up and to the left of the centre, which places the highlight there.
      // At the lower right rim d reaches about 1.1, so it is capped.
      float d = std::hypot(x - cx + r * 0.2f, y - cy + r * 0.2f) / (r * 0.8f);
      return WithAlpha(Mix(kWhite, col, std::min(1.0f, d)), 0.85f);
    });
    c.Fill(Outline(Circle(cx, cy, r * 0.6f), 1.5f), WithAlpha(Mix(col, kWhite, 0.5f), 0.9f));
    c.Glow(cx, cy, r, WithAlpha(col, 0.4f), 1.5f);
  } else if (shape == "shard") {
    for (int i = 0; i < 5; ++i) {
      float t = 2 * kPi * i / 5 + Hash01(a.seed, i);
      float len = r * (0.5f + 0.4f * Hash01(a.seed, i + 9)), wide = r * 0.12f;
      float ex = cx + std::cos(t) * len, ey = cy + std::sin(t) * len;
      float nx = -std::sin(t) * wide, ny = std::cos(t) * wide;
      float mx = cx + std::cos(t) * len * 0.4f, my = cy + std::sin(t) * len * 0.4f;
      // A kite from the centre to the tip, widest at 40% of its length.
      c.Fill(Polygon({cx, cy, mx + nx, my + ny, ex, ey, mx - nx, my - ny}), [&](float x, float y) {
        float d = std::hypot(x - cx, y - cy) / len;
        return WithAlpha(Mix(kWhite, col, d), 0.9f);
      });
    }
    c.Glow(cx, cy, r * 0.5f, WithAlpha(col, 0.7f), 2.0f);
  } else if (shape == "strip") {
    // Fragments side by side along a strip, which spells cut at spans of
    // their own.
    for (int i = 0; i < 8; ++i) {
      // The middle of one of eight equal slots, shifted by the seed: for w = 256 the first slot is
      // centred on 16 before the shift.
      float fx = (i + 0.5f) * w / 8 + (Hash01(a.seed, i) - 0.5f) * w / 16;
      float fr = h * (0.25f + 0.2f * Hash01(a.seed, i + 20));
      c.Fill(Ellipse(fx, cy, fr * 0.55f, fr), [&](float x, float y) {
        // Equals 1 on the ellipse's rim, so alpha falls from 0.9 in the middle to 0.4 there.
        float d = std::hypot((x - fx) / (fr * 0.55f), (y - cy) / fr);
        return WithAlpha(Mix(kWhite, col, d), 0.9f - 0.5f * d);
      });
      c.Glow(fx, cy, fr * 1.4f, WithAlpha(col, 0.35f), 2.0f);
    }
  } else if (shape == "slash") {
    // A crescent: the space between two offset circles, bright along its edge.
    Sdf crescent = Subtract(Circle(cx, cy, r * 0.85f), Circle(cx + r * 0.25f, cy - r * 0.2f, r * 0.8f));
    c.Fill(crescent, [&](float x, float y) {
      float t = std::clamp((x - y + r) / (2.5f * r), 0.0f, 1.0f);
      return WithAlpha(Mix(kWhite, col, t), 1 - 0.6f * t);
    });
    c.Blur(1, 1);
  } else {
    throw std::runtime_error("no generator for effect " + a.kind + " (" + a.path + ")");
  }
  // Has to come last: the drawing and blurring above work on straight alpha.
  DarkenToAlpha(c);
  return c;
}

}  // namespace assetgen
