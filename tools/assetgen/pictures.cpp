// The interface pictures (system boxes, digits, panels, the title) and the
// dispatch of every kind to its generator.
#include "pictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "paint.h"

namespace assetgen {

using assets::Asset;

// ---- Brushes ------------------------------------------------------------------

std::string Cell(const std::string& label, int i) {
  size_t start = 0;
  for (int k = 0; k < i; ++k) {
    start = label.find('|', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  size_t end = label.find('|', start);
  return label.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

float Hash01(int seed, int i) {
  std::uint32_t h = static_cast<std::uint32_t>(seed) * 2654435761u ^
                    (static_cast<std::uint32_t>(i) + 0x9E3779B9u) * 2246822519u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  h *= 3266489917u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0f;
}

void Panel(Canvas& c, float x0, float y0, float x1, float y1, Rgba base, float radius,
           float opacity) {
  float h = y1 - y0;
  Sdf body = RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius);
  c.Fill(body, [&](float, float y) {
    float t = (y - y0) / h;
    Rgba top = Mix(base, kWhite, 0.18f), bottom = Scale(base, 0.35f);
    return WithAlpha(Mix(top, bottom, std::sqrt(std::clamp(t, 0.0f, 1.0f))), opacity);
  });
  // A gloss along the upper third.
  c.Fill(RoundRect(x0 + 3, y0 + 3, x1 - 3, y0 + std::max(4.0f, h * 0.38f), std::max(1.0f, radius - 2)),
         [&](float, float y) { return Rgba{1, 1, 1, 0.10f * (1 - (y - y0) / (h * 0.38f))}; });
  c.Fill(Outline(RoundRect(x0 + 0.5f, y0 + 0.5f, x1 - 0.5f, y1 - 0.5f, radius), 0.5f),
         Rgba{0, 0, 0, 0.8f});
  c.Fill(Outline(RoundRect(x0 + 1.5f, y0 + 1.5f, x1 - 1.5f, y1 - 1.5f, radius - 1), 0.6f),
         [&](float, float y) { return Mix(kGoldTrim, Rgba{0.55f, 0.40f, 0.18f, 1}, (y - y0) / h); });
}

void Gradient(Canvas& c, Rgba top, Rgba bottom) {
  float h = static_cast<float>(c.height());
  c.Shade([&](float, float y) { return Mix(top, bottom, y / h); });
}

void Stars(Canvas& c, int count, int seed, float maxY) {
  for (int i = 0; i < count; ++i) {
    float x = Hash01(seed, 3 * i) * c.width(), y = Hash01(seed, 3 * i + 1) * maxY;
    float m = Hash01(seed, 3 * i + 2);
    c.Glow(x, y, 1.5f + 3.5f * m * m, Rgba{0.85f, 0.9f, 1.0f, 0.5f + 0.5f * m}, 2.0f);
  }
}

void Ridge(Canvas& c, float baseY, float height, float rough, Rgba colour, int seed) {
  for (int x = 0; x < c.width(); ++x) {
    float top = baseY - height * (0.3f + 1.4f * Fractal(x / rough, 0.5f, seed, 5));
    for (int y = std::max(0, static_cast<int>(top)); y < c.height(); ++y) {
      float cover = std::clamp(y + 1.0f - top, 0.0f, 1.0f);
      float depth = std::clamp((y - top) / (c.height() - top + 1), 0.0f, 1.0f);
      c.Blend(x, y, Mix(colour, Scale(colour, 0.55f), depth), cover);
    }
  }
}

void Emboss(Canvas& c, const Sdf& shape, float depth, float lightX, float lightY, float strength) {
  float len = std::hypot(lightX, lightY);
  lightX /= len, lightY /= len;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = shape(px, py);
      if (d > depth) continue;
      // The surface slopes within `depth` of the edge: its normal is the
      // distance field's gradient, steeper nearer the edge.
      float gx = shape(px + 0.5f, py) - shape(px - 0.5f, py);
      float gy = shape(px, py + 0.5f) - shape(px, py - 0.5f);
      float slope = 1 - std::clamp(std::abs(d) / depth, 0.0f, 1.0f);
      float light = -(gx * lightX + gy * lightY) * slope;  // > 0 faces the light
      if (d > 0) light = -light * 0.6f;  // the shadow the rim casts outside
      Rgba& p = c.At(x, y);
      float k = 1 + strength * light + (d < 0 ? 0.12f * strength : 0);
      p = {std::clamp(p.r * k, 0.0f, 1.0f), std::clamp(p.g * k, 0.0f, 1.0f), std::clamp(p.b * k, 0.0f, 1.0f), p.a};
    }
  }
}

void Vignette(Canvas& c, float strength) {
  float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  float r = std::hypot(cx, cy);
  c.Shade([&](float x, float y) {
    float d = std::hypot(x - cx, y - cy) / r;
    return Rgba{0, 0, 0, strength * d * d};
  });
}

void FadedBand(Canvas& c, Rgba base, float edge, float opacity, bool centred) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Shade([&](float x, float y) {
    float fade = std::clamp(std::min(x, w - x) / edge, 0.0f, 1.0f);
    float t = centred ? std::abs(y / h - 0.5f) * 2 : y / h;
    return WithAlpha(Mix(Mix(base, kWhite, 0.15f), Scale(base, 0.3f), t), opacity * fade);
  });
  for (float y : {1.0f, h - 1.0f}) {
    c.Fill(Segment(0, y, w, y, 0.6f), [&](float x, float) {
      return WithAlpha(kGoldTrim, 0.9f * std::clamp(std::min(x, w - x) / edge, 0.0f, 1.0f));
    });
  }
}

namespace {

// ---- System ---------------------------------------------------------------------

Canvas Solid(const Asset& a) { return Canvas(a.width, a.height, Hex(a)); }

// Digits and the slash: bright glyphs with a dark rim, readable on any panel.
Canvas Digits(const Asset& a) {
  Canvas c(a.width, a.height);
  int cellW = a.width / a.columns, cellH = a.height / a.rows;
  for (int i = 0; i < a.columns * a.rows; ++i) {
    Canvas glyph(cellW, cellH);
    glyph.TextCentred(Cell(a.label, i), cellW / 2.0f, cellH / 2.0f + 0.5f, cellH, Hex(a),
                      Rgba{0.05f, 0.05f, 0.15f, 0.9f}, 1);
    // A touch of warmth at the bottom of each glyph.
    for (int y = 0; y < cellH; ++y) {
      for (int x = 0; x < cellW; ++x) {
        Rgba& p = glyph.At(x, y);
        float t = static_cast<float>(y) / cellH;
        p = Mix(p, Rgba{p.r * 1.0f, p.g * 0.88f, p.b * 0.65f, p.a}, t * (p.r > 0.5f ? 1.0f : 0.0f));
      }
    }
    c.Draw(glyph, (i % a.columns) * cellW, (i / a.columns) * cellH);
  }
  return c;
}

Canvas WallPaper(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba base = Hex(a);
  c.Shade([&](float x, float y) {
    float n = Fractal(x / 90.0f, y / 90.0f, 7, 4);
    // A faint diamond lattice, as of woven cloth.
    float u = std::fmod(std::abs(x + y), 48.0f) / 48.0f, v = std::fmod(std::abs(x - y + 960), 48.0f) / 48.0f;
    float lattice = (std::min(u, 1 - u) < 0.03f || std::min(v, 1 - v) < 0.03f) ? 0.06f : 0.0f;
    Rgba col = Mix(Scale(base, 0.6f), Mix(base, FromHex(0x3050A0), 0.4f), n);
    return Rgba{col.r + lattice, col.g + lattice, col.b + lattice * 1.5f, 1};
  });
  Vignette(c, 0.55f);
  return c;
}

Canvas FadeBlock(const Asset& a) {
  Canvas c(a.width, a.height, Hex(a));
  c.Fill(Outline(RoundRect(1, 1, 31, 31, 3), 0.7f), Rgba{0.35f, 0.45f, 0.8f, 0.8f});
  c.Fill(Polygon({16, 8, 24, 16, 16, 24, 8, 16}), Rgba{0.3f, 0.4f, 0.75f, 0.45f});
  c.Glow(16, 16, 6, Rgba{0.5f, 0.7f, 1.0f, 0.5f});
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) c.At(x, y).a = 1;
  }
  return c;
}

Canvas BoxOf(const Asset& a, float opacity) {
  Canvas c(a.width, a.height);
  Panel(c, 0, 0, static_cast<float>(a.width), static_cast<float>(a.height), Hex(a),
        std::min(6.0f, a.height / 3.0f), opacity);
  return c;
}

Canvas Box(const Asset& a) { return BoxOf(a, 0.88f); }

// A box that texts are read in over a busy screen (the item and spell
// descriptions over the party panel and a balloon): nothing shows through.
Canvas SolidBox(const Asset& a) { return BoxOf(a, 1.0f); }

Canvas SelectFrame(const Asset& a) {
  Canvas c(a.width, a.height);
  Sdf frame = RoundRect(3, 3, a.width - 3.0f, a.height - 3.0f, 6);
  Canvas glow(a.width, a.height);
  glow.Fill(Outline(frame, 2.5f), Hex(a));
  glow.Blur(2);
  c.Draw(glow, 0, 0);
  c.Fill(Outline(frame, 1.0f), Mix(Hex(a), kWhite, 0.6f));
  return c;
}

// A speech balloon with its tail at the lower left; the game mirrors it for
// the other speaker.
// Its body runs from `top` down to `bottom` pixels, its tail's tip is `tip`
// pixels down; `glass` is the inside's opacity.
Canvas BalloonFrom(const Asset& a, float top, float bottom, float tip, float glass) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  Sdf body = RoundRect(4, top, w - 4, bottom, std::min((bottom - top) * 0.36f, 28.0f));
  Sdf shape = Union(body, Polygon({w * 0.12f, bottom - 8, w * 0.24f, bottom - 8, w * 0.07f, tip}));
  Canvas shadow(a.width, a.height);
  shadow.Fill(shape, Rgba{0, 0, 0, 0.45f});
  shadow.Blur(2);
  c.Draw(shadow, 2, 2);
  Rgba paper = Hex(a);
  c.Fill(shape, [&](float, float y) { return Mix(paper, Rgba{0.86f, 0.9f, 1.0f, 1}, y / h * 0.6f); });
  c.Fill(Outline(shape, 1.2f), Rgba{0.25f, 0.3f, 0.5f, 1});
  // The game writes white text on it: darken the inside to a dusk-blue glass.
  c.Fill(Subtract(body, Outline(body, 3.5f)), [&](float, float y) {
    return Mix(Rgba{0.10f, 0.14f, 0.32f, glass}, Rgba{0.05f, 0.07f, 0.18f, glass}, y / h);
  });
  return c;
}

Canvas Balloon(const Asset& a) {
  const float h = static_cast<float>(a.height);
  return BalloonFrom(a, 4, h - h * 0.16f, h - 2, 0.82f);
}

// The town's balloons: the town prints a facility's description just above
// them (down to y 255 of the screen, the balloon's picture starting at y 240),
// so their bodies start below it; the speech inside begins at y 290. The
// keepers' lines lie over the party panel, which the town draws first: the
// glass hides it (the town blends the balloon at 200 of 255). The body holds
// a keeper's third line (y 384 of the screen under the balloon at 300, 402
// under the one at 320); the short tail keeps the main menu's balloon (at
// 240) off the faces of the panel (from y 357).
Canvas TownBalloon(const Asset& a) { return BalloonFrom(a, 20, 108, 116, 1.0f); }

// A wide band (the load and save screens' strip), fading at both ends. Its
// middle is solid: the record house's greeting lies under it, and a glimpse of
// the dimmed words would only muddle the slot's summary.
Canvas Band(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width);
  FadedBand(c, Hex(a), 60, 1.0f, false);
  c.Text(a.label, w - TextWidth(a.label, 22) - 16.0f, 8, 22, Rgba{1, 1, 1, 0.35f});
  return c;
}

Canvas MenuText(const Asset& a) {
  Canvas c(a.width, a.height);
  int cellW = a.width / a.columns, cellH = a.height / a.rows;
  for (int i = 0; i < a.columns * a.rows; ++i) {
    float cx = (i % a.columns) * cellW + cellW / 2.0f, cy = (i / a.columns) * cellH + cellH / 2.0f;
    int size = cellH - 8;
    c.TextCentred(Cell(a.label, i), cx, cy, size, Hex(a), Rgba{0.05f, 0.08f, 0.25f, 0.9f}, 2);
  }
  return c;
}

// ---- Title ----------------------------------------------------------------------

Canvas TitleBack(const Asset& a) {
  Canvas c(a.width, a.height);
  Gradient(c, FromHex(0x05081A), FromHex(0x28305C));
  Stars(c, 220, 11, 300);
  c.Glow(320, 150, 260, Rgba{0.25f, 0.3f, 0.7f, 0.35f}, 1.6f);
  Ridge(c, 380, 70, 140, FromHex(0x141A36), 21);
  // The labyrinth's spire on the horizon.
  c.Fill(Polygon({300, 330, 312, 190, 320, 150, 328, 190, 340, 330}), FromHex(0x0C1028));
  c.Glow(320, 160, 18, Rgba{0.5f, 0.8f, 1.0f, 0.9f});
  Ridge(c, 430, 50, 90, FromHex(0x0A0E22), 22);
  Vignette(c, 0.6f);
  return c;
}

// The colour wash laid over the title's night: dawn-coloured aurora veils.
Canvas TitleColor(const Asset& a) {
  Canvas c(a.width, a.height);
  c.Shade([&](float x, float y) {
    float wave = std::sin(x / 90.0f + 2.0f * Fractal(x / 200.0f, y / 160.0f, 5, 3)) * 40;
    float band = std::exp(-std::pow((y - 170 - wave) / 70.0f, 2.0f));
    float low = std::clamp((y - 300) / 180.0f, 0.0f, 1.0f);
    Rgba aurora = Mix(FromHex(0x40E0C0), FromHex(0x8060FF), x / 640.0f);
    Rgba col = Mix(aurora, FromHex(0xFF9060), low);
    return WithAlpha(col, 0.42f * band + 0.3f * low * low);
  });
  return c;
}

Canvas CircleLogo(const Asset& a) {
  Canvas c(a.width, a.height);
  float h = static_cast<float>(a.height);
  Rgba col = Hex(a);
  c.Fill(Ring(h / 2, h / 2, h / 2 - 6, 2.5f), col);
  c.Fill(Polygon({h / 2, 10, h - 12, h - 14, 12, h - 14}), WithAlpha(col, 0.5f));
  c.Glow(h / 2, h / 2, h / 2, WithAlpha(col, 0.4f));
  c.Text(a.label, h + 6, h / 2 - 12, 20, kWhite, Rgba{0, 0, 0, 0.6f}, 1);
  return c;
}

Canvas TitleLogo(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width);
  Canvas glow(a.width, a.height);
  glow.TextCentred(Cell(a.label, 0), w / 2, 58, 78, Hex(a));
  glow.Blur(6);
  c.Draw(glow, 0, 0);
  Canvas text(a.width, a.height);
  text.TextCentred(Cell(a.label, 0), w / 2, 58, 78, kWhite, Rgba{0.2f, 0.1f, 0.02f, 1}, 3);
  // Gold from pale top to deep bottom, only where the letters are.
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      Rgba& p = text.At(x, y);
      if (p.r > 0.5f) {
        float t = std::clamp((y - 22) / 72.0f, 0.0f, 1.0f);
        Rgba gold = Mix(FromHex(0xFFF4C8), FromHex(0xC8862A), t);
        p = {gold.r * p.r, gold.g * p.g, gold.b * p.b, p.a};
      }
    }
  }
  c.Draw(text, 0, 0);
  c.Fill(Segment(60, 108, w - 60, 108, 0.8f), [&](float x, float) {
    return WithAlpha(kGoldTrim, std::sin((x - 60) / (w - 120) * 3.14159f));
  });
  c.TextCentred(Cell(a.label, 1), w / 2, 124, 20, FromHex(0xE8F0FF), Rgba{0, 0, 0.1f, 0.8f}, 2);
  return c;
}

// The desktop icon: a gold magic circle around the title's initial on a deep
// indigo tile, every measure a share of the size so that the small icons
// stay as readable as the large one.
Canvas AppIcon(const Asset& a) {
  Canvas c(a.width, a.height);
  const float s = static_cast<float>(a.width), r = s / 2;
  const float line = std::max(0.6f, s * 0.012f);
  c.Fill(RoundRect(0.5f, 0.5f, s - 0.5f, s - 0.5f, s * 0.18f),
         [&](float, float y) { return Mix(FromHex(0x283C8C), FromHex(0x0C1030), y / s); });
  Canvas circle(a.width, a.height);
  const Rgba gold = Hex(a);
  circle.Fill(Ring(r, r, r * 0.82f, line * 1.6f), gold);
  circle.Fill(Ring(r, r, r * 0.70f, line), gold);
  std::vector<float> star;
  for (int i = 0; i < 6; ++i) {
    const float t = -1.5708f + 6.28318f * i / 6;
    star.push_back(r + std::cos(t) * r * 0.70f);
    star.push_back(r + std::sin(t) * r * 0.70f);
  }
  for (int i = 0; i < 6; ++i) {
    const int j = (i + 2) % 6;
    circle.Fill(Segment(star[2 * i], star[2 * i + 1], star[2 * j], star[2 * j + 1], line * 0.8f),
                WithAlpha(gold, 0.55f));
  }
  Canvas glow = circle;
  glow.Blur(std::max(1, a.width / 64));
  c.Draw(glow, 0, 0);
  c.Draw(circle, 0, 0);
  c.TextCentred("V", r, r, static_cast<int>(s * 0.5f), FromHex(0xFFF4C8), Rgba{0.2f, 0.1f, 0.02f, 1},
                std::max(1, a.width / 64));
  return c;
}

// A magic circle: rings, a star and rune-like ticks, light on transparency.
Canvas MagicCircle(const Asset& a) {
  Canvas c(a.width, a.height);
  float r = a.width / 2.0f, cx = r, cy = r;
  Rgba col = Hex(a, 0.9f);
  c.Fill(Ring(cx, cy, r - 4, 1.5f), col);
  c.Fill(Ring(cx, cy, r - 16, 1.0f), col);
  c.Fill(Ring(cx, cy, r * 0.55f, 1.2f), col);
  int points = a.seed == 1 ? 6 : 5, step = a.seed == 1 ? 2 : 2;
  std::vector<float> star;
  for (int i = 0; i < points; ++i) {
    float t = -1.5708f + 6.28318f * i / points;
    star.push_back(cx + std::cos(t) * (r - 16));
    star.push_back(cy + std::sin(t) * (r - 16));
  }
  for (int i = 0; i < points; ++i) {
    int j = (i + step) % points;
    c.Fill(Segment(star[2 * i], star[2 * i + 1], star[2 * j], star[2 * j + 1], 0.9f), col);
  }
  for (int i = 0; i < 48; ++i) {
    float t = 6.28318f * i / 48;
    float len = (i % 4 == 0) ? 8 : 4;
    c.Fill(Segment(cx + std::cos(t) * (r - 14), cy + std::sin(t) * (r - 14),
                   cx + std::cos(t) * (r - 14 - len), cy + std::sin(t) * (r - 14 - len), 0.8f),
           col);
  }
  Canvas glow = c;
  glow.Blur(3);
  glow.Draw(c, 0, 0);
  return glow;
}

// A carved stone stele: a raised frame and a winged guardian in relief, lit
// from the outer side, with glowing runes. Relief 2 mirrors relief 1.
Canvas Relief(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  bool mirrored = a.seed == 2;
  auto mx = [&](float x) { return mirrored ? w - x : x; };
  Rgba stone = Hex(a);
  Sdf slab = RoundRect(w * 0.12f, 24, w * 0.88f, h - 16, 14);
  c.Fill(slab, [&](float x, float y) {
    float n = Fractal(x / 16.0f, y / 16.0f, 17, 5);
    return Mix(Scale(stone, 0.18f), Scale(stone, 0.5f), 0.25f + 0.75f * n);
  });
  float lx = mirrored ? -0.7f : 0.7f;  // light from the outer side and above
  Emboss(c, RoundRect(w * 0.18f, 40, w * 0.82f, h - 32, 10), 5, lx, -0.7f, 0.5f);
  Emboss(c, Subtract(RoundRect(w * 0.22f, 50, w * 0.78f, h - 42, 8), RoundRect(w * 0.25f, 56, w * 0.75f, h - 48, 6)),
         2, lx, -0.7f, 0.6f);
  // The guardian: head, wings, a long robe and a blade held upright.
  float fx = w / 2;
  Sdf figure = Union(
      Union(Circle(fx, 120, 20), Polygon({fx - 30, 400, fx - 24, 160, fx, 142, fx + 24, 160, fx + 30, 400})),
      Union(Polygon({mx(fx - 20), 165, mx(fx - 60), 112, mx(fx - 56), 190, mx(fx - 46), 262, mx(fx - 24), 240}),
            Polygon({mx(fx + 20), 165, mx(fx + 56), 128, mx(fx + 52), 200, mx(fx + 40), 256, mx(fx + 24), 240})));
  Sdf blade = Union(Segment(mx(fx + 8), 90, mx(fx + 8), 330, 3), Segment(mx(fx - 8), 300, mx(fx + 24), 300, 3));
  Emboss(c, figure, 7, lx, -0.7f, 0.8f);
  Emboss(c, blade, 3, lx, -0.7f, 0.9f);
  // Runes down the frame, faintly alight.
  for (int i = 0; i < 7; ++i) {
    float y = 90 + i * 46.0f, x = mx(w * 0.2f + 6);
    c.Fill(Segment(x - 3, y, x + 3, y + 8, 0.9f), Rgba{0.5f, 0.8f, 1.0f, 0.8f});
    c.Fill(Segment(x + 3, y, x - 2, y + 12, 0.9f), Rgba{0.5f, 0.8f, 1.0f, 0.8f});
    c.Glow(x, y + 6, 10, Rgba{0.3f, 0.6f, 1.0f, 0.35f});
  }
  c.Glow(fx, 120, 46, Rgba{0.4f, 0.7f, 1.0f, 0.4f});
  // Fade to nothing at the top and bottom so the edges melt into the night.
  for (int y = 0; y < a.height; ++y) {
    float fade = std::clamp(std::min(static_cast<float>(y), h - y) / 60.0f, 0.0f, 1.0f);
    for (int x = 0; x < a.width; ++x) c.At(x, y).a *= fade;
  }
  return c;
}

// ---- Party ----------------------------------------------------------------------

// Drawn with the multiply blend: light where the scene shows through, darker
// towards the bottom of the strip.
Canvas PanelShade(const Asset& a) {
  Canvas c(a.width, a.height);
  Rgba tint = Hex(a);
  float h = static_cast<float>(a.height);
  c.Shade([&](float, float y) { return Mix(Mix(tint, kWhite, 0.25f), Scale(tint, 0.35f), y / h); });
  return c;
}

// The strip's trim: a gold rule along the top, the info plate at the left.
Canvas PanelTrim(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width);
  c.Fill(Segment(0, 4.5f, w, 4.5f, 1.2f), [&](float x, float) {
    return Mix(kGoldTrim, FromHex(0xFFF0C0), 0.5f + 0.5f * std::sin(x / 50.0f));
  });
  c.Fill(Segment(0, 7, w, 7, 0.5f), Rgba{0, 0, 0, 0.6f});
  // Solid: an event frame lays the strip over the dungeon's once more, and
  // hides the encounter figure whole instead of leaving it dimmed.
  Panel(c, 4, 10, 178, a.height - 4.0f, FromHex(0x283C8C), 6, 1.0f);
  // Ends well left of x 74, where the dungeon prints the gauge figure.
  c.Text("ENCOUNT", 10, 14, 11, Rgba{0.8f, 0.85f, 1, 0.8f});
  c.Text("Vorrendal", 64, a.height - 28.0f, 18, Rgba{1, 0.9f, 0.6f, 0.5f});
  return c;
}

// A slot frame: the face window above, the TP/HP/SP plate below.
Canvas SlotFrame(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  c.Fill(RoundRect(2, 70, w - 2, h - 1, 4), [&](float, float y) {
    return Mix(Rgba{0.16f, 0.2f, 0.42f, 0.92f}, Rgba{0.05f, 0.06f, 0.16f, 0.92f}, (y - 70) / (h - 70));
  });
  const char* labels[] = {"TP", "HP", "SP"};
  const float rows[] = {72, 88, 102};
  // The battle lays the active-time gauge over x 3-62 of the TP row: its
  // label sits right of the gauge, just before the figure.
  const float columns[] = {66, 6, 6};
  for (int i = 0; i < 3; ++i) {
    c.Text(labels[i], columns[i], rows[i] + 1, 11, FromHex(i == 0 ? 0xFFE080 : i == 1 ? 0x90FF90 : 0x80C8FF));
  }
  c.Fill(Outline(RoundRect(1, 1, w - 1, 70, 3), 1.0f), Hex(a));
  c.Fill(Outline(RoundRect(1, 1, w - 1, h - 1, 4), 0.9f), Hex(a));
  c.Fill(Segment(4, 86.5f, w - 4, 86.5f, 0.4f), Rgba{1, 1, 1, 0.15f});
  c.Fill(Segment(4, 100.5f, w - 4, 100.5f, 0.4f), Rgba{1, 1, 1, 0.15f});
  return c;
}

// The status page: the labels of the values the game prints beside them.
Canvas StatusPage(const Asset& a) {
  Canvas c(a.width, a.height);
  Panel(c, 0, 0, static_cast<float>(a.width), static_cast<float>(a.height), Hex(a), 6, 0.9f);
  // Value positions (the page is drawn one pixel up and left of them).
  const struct {
    float x, y;
  } kValues[] = {{52, 88},  {112, 88},  {58, 108},  {118, 108}, {122, 128}, {190, 88},
                 {266, 88}, {195, 108}, {271, 108}, {200, 128}, {276, 128}, {120, 151}};
  for (int i = 0; i < 12; ++i) {
    std::string label = Cell(a.label, i);
    int size = 13;
    float x = kValues[i].x + 1 - TextWidth(label, size) - 4, y = kValues[i].y + 2;
    c.Text(label, x, y, size, i < 5 ? FromHex(0xFFC8A0) : i < 11 ? FromHex(0xA8D8FF) : FromHex(0xB0FFB0));
  }
  c.Fill(Segment(8, 80, a.width - 8.0f, 80, 0.5f), Rgba{1, 1, 1, 0.25f});
  c.Fill(Segment(150, 86, 150, 145, 0.5f), Rgba{1, 1, 1, 0.2f});
  // Right of the agility and evasion row, which the game prints at x 24-214.
  c.Text("耐性", a.width - TextWidth("耐性", 12) - 10.0f, 66, 12, Rgba{1, 1, 1, 0.5f});
  return c;
}

// ---- Battle and shared plates ---------------------------------------------------

Canvas Banner(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  FadedBand(c, Hex(a), w * 0.15f, 0.85f, true);
  if (!a.label.empty()) {
    int size = static_cast<int>(h * 0.55f);
    c.TextCentred(a.label, w / 2, h / 2, size, FromHex(0xFFF4D0), Rgba{0.3f, 0.15f, 0, 0.9f}, 3);
  }
  return c;
}

Canvas GameOver(const Asset& a) {
  Canvas c(a.width, a.height);
  Gradient(c, FromHex(0x080004), FromHex(0x300810));
  c.Glow(320, 220, 300, Rgba{0.5f, 0.05f, 0.1f, 0.6f}, 1.5f);
  Ridge(c, 470, 60, 80, FromHex(0x100004), 99);
  Canvas glow(a.width, a.height);
  glow.TextCentred(a.label, 320, 210, 64, Hex(a));
  glow.Blur(8);
  c.Draw(glow, 0, 0);
  c.TextCentred(a.label, 320, 210, 64, FromHex(0xF0D0D0), Rgba{0.2f, 0, 0, 1}, 3);
  c.TextCentred("冒険はここで途絶えた……", 320, 280, 20, FromHex(0xC0A0A0));
  Vignette(c, 0.7f);
  return c;
}

Canvas Arrow(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  Sdf shape = Polygon({1, h * 0.3f, w * 0.55f, h * 0.3f, w * 0.55f, 1, w - 1, h / 2, w * 0.55f, h - 1,
                       w * 0.55f, h * 0.7f, 1, h * 0.7f});
  c.Fill(shape, [&](float, float y) { return Mix(FromHex(0xFFF0B0), Hex(a), y / h); });
  c.Fill(Outline(shape, 0.6f), Rgba{0.3f, 0.15f, 0, 1});
  return c;
}

Canvas Triangle(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  Sdf shape = Polygon({3, 3, w - 3, h / 2, 3, h - 3});
  Canvas glow(a.width, a.height);
  glow.Fill(shape, Hex(a));
  glow.Blur(2);
  c.Draw(glow, 0, 0);
  c.Fill(shape, [&](float x, float) { return Mix(FromHex(0xFFF8D8), Hex(a), x / w); });
  return c;
}

Canvas TextPlate(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
  if (h < 30) Panel(c, 0, 0, w, h, Hex(a), 4, 0.9f);
  int size = static_cast<int>(h * (h < 30 ? 0.7f : 0.75f));
  Canvas glow(a.width, a.height);
  glow.TextCentred(a.label, w / 2, h / 2, size, Hex(a));
  glow.Blur(3);
  if (h >= 30) c.Draw(glow, 0, 0);
  c.TextCentred(a.label, w / 2, h / 2, size, kWhite, Rgba{0.25f, 0.12f, 0, 0.9f}, h < 30 ? 1 : 2);
  return c;
}

Canvas Star(const Asset& a) {
  Canvas c(a.width, a.height);
  float r = a.width / 2.0f;
  std::vector<float> pts;
  for (int i = 0; i < 10; ++i) {
    float t = -1.5708f + 3.14159f * i / 5, rr = (i % 2 ? 0.42f : 1.0f) * (r - 2);
    pts.push_back(r + std::cos(t) * rr);
    pts.push_back(r + std::sin(t) * rr);
  }
  c.Glow(r, r, r, Hex(a, 0.6f));
  c.Fill(Polygon(pts), [&](float, float y) { return Mix(FromHex(0xFFFFE0), Hex(a), y / a.height); });
  return c;
}

Canvas Treasure(const Asset& a) {
  Canvas c(a.width, a.height);
  float w = static_cast<float>(a.width);
  c.Fill(Ellipse(w / 2, 72, 40, 7), Rgba{0, 0, 0, 0.4f});
  Sdf box = RoundRect(14, 34, w - 14, 72, 3);
  Sdf lid = RoundRect(14, 14, w - 14, 38, 12);
  Rgba wood = FromHex(0x8A4A22);
  c.Fill(box, [&](float x, float y) { return Mix(wood, Scale(wood, 0.5f), (y - 34) / 38 + 0.1f * Noise(x / 4, y, 3)); });
  c.Fill(lid, [&](float, float y) { return Mix(Mix(wood, kWhite, 0.15f), wood, (y - 14) / 24); });
  for (float x : {22.0f, w - 22}) c.Fill(RoundRect(x - 3, 14, x + 3, 72, 1), Hex(a));
  c.Fill(RoundRect(w / 2 - 6, 32, w / 2 + 6, 46, 2), Hex(a));
  c.Fill(Outline(Union(box, lid), 0.7f), Rgba{0.2f, 0.08f, 0.02f, 1});
  c.Glow(w / 2, 38, 18, Rgba{1, 0.9f, 0.5f, 0.5f});
  return c;
}

Canvas Ring_(const Asset& a) {
  Canvas c(a.width, a.height);
  float r = a.width / 2.0f;
  c.Fill(Ring(r, r, r * 0.8f, r * 0.08f), Hex(a, 0.8f));
  c.Blur(static_cast<int>(r * 0.06f));
  c.Fill(Ring(r, r, r * 0.8f, 1.2f), WithAlpha(kWhite, 0.9f));
  return c;
}

}  // namespace

Canvas MakePicture(const Asset& a) {
  using Maker = std::function<Canvas(const Asset&)>;
  static const std::map<std::string, Maker> kMakers = {
      {"solid", Solid},
      {"digits", Digits},
      {"wallpaper", WallPaper},
      {"fadeblock", FadeBlock},
      {"box", Box},
      {"selectframe", SelectFrame},
      {"balloon", Balloon},
      {"solidbox", SolidBox},
      {"townballoon", TownBalloon},
      {"band", Band},
      {"menutext", MenuText},
      {"titleback", TitleBack},
      {"titlecolor", TitleColor},
      {"circlelogo", CircleLogo},
      {"titlelogo", TitleLogo},
      {"magiccircle", MagicCircle},
      {"appicon", AppIcon},
      {"relief", Relief},
      {"panelshade", PanelShade},
      {"paneltrim", PanelTrim},
      {"slotframe", SlotFrame},
      {"statuspage", StatusPage},
      {"banner", Banner},
      {"gameover", GameOver},
      {"arrow", Arrow},
      {"triangle", Triangle},
      {"textplate", TextPlate},
      {"star", Star},
      {"treasure", Treasure},
      {"ring", Ring_},
      {"lface", [](const Asset& a) { return MakeFace(a, true); }},
      {"sface", [](const Asset& a) { return MakeFace(a, false); }},
      {"stand", MakeStand},
      {"emptyface", MakeEmptyFace},
      {"charasymbol", MakeCharaSymbol},
      {"enemy", MakeEnemy},
      {"ending", MakeEnding},
  };
  if (a.kind.rfind("effect:", 0) == 0) return MakeEffect(a);
  auto it = kMakers.find(a.kind);
  if (it != kMakers.end()) return it->second(a);
  return MakeScenery(a);
}

}  // namespace assetgen
