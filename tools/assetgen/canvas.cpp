/*
 * Rasterises distance functions, light and text into one buffer of straight-alpha floats, then
 * writes that buffer out as a PNG. The shape builders return closures that hold copies of their
 * operands; Fill evaluates them at pixel centres, turns distance into coverage and hands the
 * paint's colour to Blend, which also composites Shade, Draw and Text. Glow, Blur, Mask and Clear
 * change the pixels directly. Text goes from UTF-8 to code points to a coverage map, with font
 * paths found once per process and faces held per thread. Each call works on what earlier ones
 * left, so drawing order matters.
 */
#include "canvas.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "kit/png.h"

namespace assetgen {

// Reads 0xRRGGBB and ignores the top byte: 0xFF8000 gives r = 1, g = 128 / 255 = 0.502, b = 0.
Rgba FromHex(std::uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

Rgba Scale(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// ---- Shapes -------------------------------------------------------------------

Sdf Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// Zero falls exactly on the ellipse, but distances along the longer axis come out too small. With
// rx = 10 and ry = 5, a point 12 to the right of the centre gives (1.2 - 1) * 5 = 1, not 2, so
// that end gets a softer edge. Both radii must be non-zero.
Sdf Ellipse(float cx, float cy, float rx, float ry) {
  // Scaled circle distance: exact enough for the soft edges we need.
  float k = std::min(rx, ry);
  return [=](float x, float y) {
    float u = (x - cx) / rx, v = (y - cy) / ry;
    return (std::sqrt(u * u + v * v) - 1.0f) * k;
  };
}

Sdf RoundRect(float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // The half extents of the core left after taking the radius off each side; adding it back as
  // distance rounds the corners. For (0, 0, 10, 10) with radius 2, hx is 3, and the point (10, 5)
  // has dx = 2, giving 2 + 0 - 2 = 0, right on the edge. The radius should not exceed half the
  // shorter side.
  float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return [=](float x, float y) {
    float dx = std::abs(x - cx) - hx, dy = std::abs(y - cy) - hy;
    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    // Outside the core the hypot term counts and the min is 0; inside it the hypot is 0 and the
    // min gives the negative distance to the nearest side.
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
  };
}

Sdf Segment(float ax, float ay, float bx, float by, float halfWidth) {
  return [=](float x, float y) {
    float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    float len2 = vx * vx + vy * vy;
    // t is the nearest point's place along the segment; clamping it to the ends makes round caps.
    // Coinciding ends would divide by zero, so they take t = 0 and the shape becomes a circle.
    float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - vx * t, py - vy * t) - halfWidth;
  };
}

// Combines the distance to the nearest edge with an even-odd inside test, so the winding of the
// points does not matter and self-overlapping areas can count as outside. With no points the loop
// is skipped and everything is far outside.
Sdf Polygon(std::vector<float> xy) {
  return [pts = std::move(xy)](float x, float y) {
    size_t n = pts.size() / 2;
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
      float vx = xj - xi, vy = yj - yi, px = x - xi, py = y - yi;
      float len2 = vx * vx + vy * vy;
      float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
      best = std::min(best, std::hypot(px - vx * t, py - vy * t));
      // Counts the edges crossed by a ray going right from the point. The first test holds only
      // when yi and yj differ, which keeps the division from hitting zero; its half-open
      // comparison counts a vertex shared by two edges consistently.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -best : best;
  };
}

Sdf Ring(float cx, float cy, float r, float halfWidth) {
  return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf Union(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Inside the cut, -cut is positive and wins the max, which puts the point outside the result.
Sdf Subtract(Sdf a, Sdf cut) {
  return [=](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}

// The band is as even as a's distances are true: around a flat Ellipse it widens at the long ends,
// where distances are understated.
Sdf Outline(Sdf a, float halfWidth) {
  return [=](float x, float y) { return std::abs(a(x, y)) - halfWidth; };
}

// ---- Noise --------------------------------------------------------------------

namespace {

// Hashes a lattice point to a fixed value in 0..1, both ends included. The arithmetic is unsigned
// so that overflow wraps, and negative coordinates convert to well-defined values. The 24 bits
// kept fit a float exactly.
float Lattice(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777215.0f;
}

// Has zero slope at t = 0 and t = 1, so neighbouring noise cells join without visible creases.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Noise(float x, float y, int seed) {
  // floor, not a plain cast, keeps cells continuous below zero: x = -0.25 belongs to cell -1 at
  // fraction 0.75, where truncation would give cell 0 and a negative fraction.
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = Smooth(x - ix), fy = Smooth(y - iy);
  float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave halves the weight, roughly doubles the frequency and uses its own seed. Dividing by
// the summed weights, 0.9375 for four octaves, brings the result back to 0..1. octaves must be at
// least 1, or that sum is zero.
float Fractal(float x, float y, int seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + i * 101) * amp;
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// ---- Canvas -------------------------------------------------------------------

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Ignores points off the canvas, so callers such as Draw and Text need not clip. The colour is
// weighted by alpha and divided by the new alpha because pixels are stored straight: half-covered
// white over opaque black gives 0.5 grey at alpha 1, while over a transparent pixel the colour
// stays pure white at alpha 0.5.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  Rgba& d = At(x, y);
  float oa = sa + d.a * (1 - sa);
  if (oa <= 0) {
    d = {};
    return;
  }
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void Canvas::Shade(const Paint& p) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Blend(x, y, p(x + 0.5f, y + 0.5f), 1.0f);
  }
}

void Canvas::Fill(const Sdf& shape, const Paint& p, int x0, int y0, int x1, int y1) {
  // A negative right or bottom bound stands for the canvas edge, which is how the default
  // arguments cover everything.
  if (x1 < 0) x1 = width_;
  if (y1 < 0) y1 = height_;
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Spreads the edge over one pixel: a centre on the boundary gets 0.5, one half a pixel
      // inside gets 1, and one half a pixel outside gets 0. The paint is evaluated only where
      // something shows.
      float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, p(px, py), coverage);
    }
  }
}

void Canvas::Fill(const Sdf& shape, Rgba c, int x0, int y0, int x1, int y1) {
  Fill(shape, [c](float, float) { return c; }, x0, y0, x1, y1);
}

// The bounds are clipped here because At does no checking. Strength falls from c.a at the centre
// to 0 at the radius: halfway out, a falloff of 2 leaves a quarter. Sums are capped at 1, so
// overlapping glows saturate.
void Canvas::Glow(float cx, float cy, float radius, Rgba c, float falloff) {
  int x0 = std::max(0, static_cast<int>(cx - radius)), x1 = std::min(width_, static_cast<int>(cx + radius) + 1);
  int y0 = std::max(0, static_cast<int>(cy - radius)), y1 = std::min(height_, static_cast<int>(cy + radius) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      if (d >= 1) continue;
      float k = std::pow(1 - d, falloff) * c.a;
      Rgba& p = At(x, y);
      p.r = std::min(1.0f, p.r + c.r * k);
      p.g = std::min(1.0f, p.g + c.g * k);
      p.b = std::min(1.0f, p.b + c.b * k);
      p.a = std::min(1.0f, p.a + k);
    }
  }
}

void Canvas::Draw(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j) {
    for (int i = 0; i < src.width(); ++i) Blend(x + i, y + j, src.At(i, j), 1.0f);
  }
}

void Canvas::Blur(int radius, int passes) {
  if (radius <= 0) return;
  // Blur premultiplied colour so transparent pixels do not darken edges.
  std::vector<Rgba> tmp(pixels_.size());
  for (Rgba& p : pixels_) p = {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
  // One sliding-window pass along rows or columns, so the cost does not grow with the radius. It
  // reads pixels_, writes each element of tmp, then swaps them, and the next pass may overwrite
  // the old data.
  auto pass = [&](bool horizontal) {
    int n = horizontal ? width_ : height_, lines = horizontal ? height_ : width_;
    for (int l = 0; l < lines; ++l) {
      auto at = [&](int i) -> Rgba& {
        // Repeats the edge pixel beyond the ends, which keeps the window at 2 * radius + 1 samples
        // everywhere.
        i = std::clamp(i, 0, n - 1);
        return horizontal ? pixels_[static_cast<size_t>(l) * width_ + i]
                          : pixels_[static_cast<size_t>(i) * width_ + l];
      };
      Rgba sum{};
      for (int i = -radius; i <= radius; ++i) {
        Rgba q = at(i);
        sum = {sum.r + q.r, sum.g + q.g, sum.b + q.b, sum.a + q.a};
      }
      float k = 1.0f / (2 * radius + 1);
      for (int i = 0; i < n; ++i) {
        size_t idx = horizontal ? static_cast<size_t>(l) * width_ + i
                                : static_cast<size_t>(i) * width_ + l;
        tmp[idx] = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
        // Moves the window from i to i + 1: with radius 2 at i = 5 it covers 3..7, so pixel 8
        // enters and pixel 3 leaves.
        Rgba in = at(i + radius + 1), out = at(i - radius);
        sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b,
               sum.a + in.a - out.a};
      }
    }
    pixels_.swap(tmp);
  };
  for (int i = 0; i < passes; ++i) {
    pass(true);
    pass(false);
  }
  // Back to straight alpha. Nearly transparent pixels are zeroed, since dividing by so small an
  // alpha would blow up rounding residue.
  for (Rgba& p : pixels_) {
    if (p.a > 1e-6f) p = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
    else p = {};
  }
}

// Scales alpha by the same one-pixel edge ramp as Fill and leaves the colour as it is.
void Canvas::Mask(const Sdf& keep) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      At(x, y).a *= std::clamp(0.5f - keep(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
    }
  }
}

void Canvas::Clear(int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) At(x, y) = {};
  }
}

// ---- Text ---------------------------------------------------------------------

namespace {

// Finds an installed font file through fontconfig, one that covers Japanese.
std::string FindFont(const char* pattern) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  // Matching returns the closest font even when the named one is not installed, so the result is
  // checked for Japanese coverage before it is accepted.
  FcPattern* match = FcFontMatch(nullptr, p, &result);
  std::string file;
  if (match) {
    FcLangSet* langs = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual &&
        FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
      // Copied here because the string belongs to match, which is destroyed below. Without an
      // accepted match the result stays empty, which callers test for.
      file = reinterpret_cast<const char*>(name);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(p);
  return file;
}

// The two faces of the pictures: the rounded Japanese face for texts with
// kana or kanji, a proportional gothic for plain Latin (the rounded face's
// Latin letters are monospaced). Found once; each thread opens its own copy,
// since FreeType faces are not shared between threads.
struct FontFiles {
  std::string japanese, latin;
};

const FontFiles& Files() {
  // The language guarantees that one thread runs this while others wait. If it throws, the next
  // call tries again.
  static const FontFiles files = [] {
    FcInit();
    FontFiles f;
    f.japanese = FindFont("MotoyaLMaru");
    if (f.japanese.empty()) f.japanese = FindFont(":lang=ja");
    f.latin = FindFont("IPAPGothic");
    if (f.latin.empty()) f.latin = f.japanese;
    FcFini();  // only the file names are needed from here on
    if (f.japanese.empty()) throw std::runtime_error("no Japanese font installed (fonts-motoya-l-maruberi)");
    return f;
  }();
  return files;
}

class Font {
 public:
  // The face is shared by all callers on a thread, and each call changes its size, so use its
  // metrics and glyphs before asking for another size.
  static FT_Face Face(bool latin, int pixelSize) {
    thread_local Font font;
    FT_Face face = latin ? font.latin_ : font.japanese_;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    return face;
  }
  ~Font() {
    // Faces go before the library that owns them, since closing the library frees any that remain.
    FT_Done_Face(japanese_);
    FT_Done_Face(latin_);
    FT_Done_FreeType(library_);
  }

 private:
  Font() {
    if (FT_Init_FreeType(&library_) || FT_New_Face(library_, Files().japanese.c_str(), 0, &japanese_) ||
        FT_New_Face(library_, Files().latin.c_str(), 0, &latin_)) {
      throw std::runtime_error("cannot open the fonts");
    }
  }
  FT_Library library_ = nullptr;
  FT_Face japanese_ = nullptr, latin_ = nullptr;
};

// A single non-ASCII byte sends the whole string to the Japanese face, so a line is not split
// between faces.
bool IsLatin(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

FT_Face FaceFor(const std::string& text, int pixelSize) { return Font::Face(IsLatin(text), pixelSize); }

std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte gives the sequence length, and the mask below strips its length bits: for
    // 0xE3, n is 3 and 0x7F >> 3 keeps the low four. A sequence cut off by the end of the string
    // yields what was read.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// A line of text rendered as coverage, its origin at the line box's top left.
struct Coverage {
  int width = 0, height = 0, advance = 0;
  std::vector<float> a;
};

Coverage Render(const std::string& utf8, int pixelSize, int pad) {
  FT_Face face = FaceFor(utf8, pixelSize);
  int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
  int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
  std::vector<char32_t> text = Decode(utf8);
  int advance = 0;
  // Measures first because the buffer needs its width before drawing. Both loops skip failed
  // glyphs and drop the same fraction of a pixel, so the pen ends exactly at pad + advance.
  for (char32_t cp : text) {
    if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT)) continue;
    advance += static_cast<int>(face->glyph->advance.x >> 6);
  }
  Coverage c;
  c.advance = advance;
  c.width = advance + 2 * pad;
  c.height = lineHeight + 2 * pad;
  c.a.assign(static_cast<size_t>(c.width) * c.height, 0.0f);
  int pen = pad;
  for (char32_t cp : text) {
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) continue;
    FT_GlyphSlot g = face->glyph;
    for (unsigned row = 0; row < g->bitmap.rows; ++row) {
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        int x = pen + g->bitmap_left + static_cast<int>(col);
        // bitmap_top counts upwards from the baseline, which lies at pad + ascender.
        int y = pad + ascender - g->bitmap_top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= c.width || y >= c.height) continue;
        float v = g->bitmap.buffer[row * g->bitmap.pitch + col] / 255.0f;
        float& dst = c.a[static_cast<size_t>(y) * c.width + x];
        // Taking the maximum keeps overlapping glyph boxes from erasing each other or adding up
        // past full coverage.
        dst = std::max(dst, v);
      }
    }
    pen += static_cast<int>(g->advance.x >> 6);
  }
  return c;
}

}  // namespace

int TextWidth(const std::string& utf8, int pixelSize) { return Render(utf8, pixelSize, 0).advance; }

int Canvas::Text(const std::string& utf8, float x, float y, int pixelSize, Rgba colour,
                 Rgba outline, int outlineWidth) {
  int pad = std::max(outlineWidth, 0);
  Coverage c = Render(utf8, pixelSize, pad);
  // Moves back by the padding so that the letters land in the same place with or without an
  // outline.
  int ox = static_cast<int>(std::lround(x)) - pad, oy = static_cast<int>(std::lround(y)) - pad;
  if (outlineWidth > 0) {
    std::vector<float> grown(c.a.size(), 0.0f);
    for (int j = 0; j < c.height; ++j) {
      for (int i = 0; i < c.width; ++i) {
        float m = 0;
        for (int dy = -pad; dy <= pad; ++dy) {
          for (int dx = -pad; dx <= pad; ++dx) {
            // Grows the letters by a round brush with a soft rim. With pad = 2, an offset of (2,
            // 0) weighs 0.5 and (2, 2) falls outside. The grown shape includes the letters
            // themselves, so the fill drawn afterwards leaves no gap.
            float reach = pad + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            int u = i + dx, v = j + dy;
            if (reach <= 0 || u < 0 || v < 0 || u >= c.width || v >= c.height) continue;
            m = std::max(m, c.a[static_cast<size_t>(v) * c.width + u] * std::min(reach, 1.0f));
          }
        }
        grown[static_cast<size_t>(j) * c.width + i] = m;
      }
    }
    for (int j = 0; j < c.height; ++j) {
      for (int i = 0; i < c.width; ++i) Blend(ox + i, oy + j, outline, grown[j * c.width + i]);
    }
  }
  for (int j = 0; j < c.height; ++j) {
    for (int i = 0; i < c.width; ++i) Blend(ox + i, oy + j, colour, c.a[j * c.width + i]);
  }
  return c.advance;
}

void Canvas::TextCentred(const std::string& utf8, float cx, float cy, int pixelSize, Rgba colour,
                         Rgba outline, int outlineWidth) {
  FT_Face face = FaceFor(utf8, pixelSize);
  // The descender is negative below the baseline, so subtracting it adds its depth. This height
  // leaves out any extra line gap, which centres the letters rather than the line spacing.
  float lineHeight = static_cast<float>(face->size->metrics.ascender >> 6) -
                     static_cast<float>(face->size->metrics.descender >> 6);
  Text(utf8, cx - TextWidth(utf8, pixelSize) / 2.0f, cy - lineHeight / 2.0f, pixelSize, colour,
       outline, outlineWidth);
}

// ---- PNG ------------------------------------------------------------------------

bool Canvas::WritePng(const std::string& path) const {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  std::vector<std::uint32_t> argb(pixels_.size());
  bool opaque = true;
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    std::uint32_t a = byte(p.a);
    // Tested on the rounded byte, so an alpha of 0.999 still counts as opaque; one pixel below 255
    // keeps the alpha channel.
    opaque &= a == 255;
    argb[i] = a << 24 | byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
  }
  return WritePngFile(path.c_str(), argb.data(), width_, height_, !opaque);
}

}  // namespace assetgen
