// A small software painter for the generated pictures: straight-alpha RGBA in
// floats, shapes given as signed distance functions (so every edge is
// antialiased the same way), value noise, and text through FreeType.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba FromHex(std::uint32_t rgb, float a = 1.0f);
Rgba Mix(Rgba x, Rgba y, float t);
Rgba Scale(Rgba c, float k);  // colour times k, alpha kept
Rgba WithAlpha(Rgba c, float a);

// Signed distance in pixels: negative inside the shape.
using Sdf = std::function<float(float x, float y)>;
// The paint of a point inside a shape.
using Paint = std::function<Rgba(float x, float y)>;

Sdf Circle(float cx, float cy, float r);
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf RoundRect(float x0, float y0, float x1, float y1, float radius);
Sdf Segment(float ax, float ay, float bx, float by, float halfWidth);
Sdf Polygon(std::vector<float> xy);  // x0, y0, x1, y1, ...
Sdf Ring(float cx, float cy, float r, float halfWidth);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf cut);
Sdf Outline(Sdf a, float halfWidth);  // the band of halfWidth around a's edge

// Deterministic smooth noise in 0..1 (value noise on an integer lattice).
float Noise(float x, float y, int seed);
// Sum of octaves, 0..1.
float Fractal(float x, float y, int seed, int octaves = 4);

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Paints every pixel (p(x + 0.5, y + 0.5)) over what is there.
  void Shade(const Paint& p);
  // Paints the inside of a shape over what is there; bounds limit the work.
  void Fill(const Sdf& shape, const Paint& p, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1);
  void Fill(const Sdf& shape, Rgba c, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1);
  // Adds light: colour times strength is added and alpha raised, as a glow.
  void Glow(float cx, float cy, float radius, Rgba c, float falloff = 2.0f);
  // Source-over of one colour with a coverage weight.
  void Blend(int x, int y, Rgba c, float coverage);
  // Draws another canvas over this one at (x, y).
  void Draw(const Canvas& src, int x, int y);
  // Box blur of every channel, n passes (three approach a Gaussian).
  void Blur(int radius, int passes = 3);
  // Clears pixels outside a shape (for cut-outs and windows).
  void Mask(const Sdf& keep);
  // Cuts the rectangle out to fully transparent.
  void Clear(int x0, int y0, int x1, int y1);

  // Text, top-left at (x, y) of its line box; returns the advance width.
  // The outline is drawn first in `outline` when outlineWidth > 0.
  int Text(const std::string& utf8, float x, float y, int pixelSize, Rgba colour,
           Rgba outline = {}, int outlineWidth = 0);
  // Text centred on (cx, cy).
  void TextCentred(const std::string& utf8, float cx, float cy, int pixelSize, Rgba colour,
                   Rgba outline = {}, int outlineWidth = 0);

  // Writes an 8-bit RGBA (or RGB when fully opaque) PNG. False on failure.
  bool WritePng(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

// Width in pixels of a text at a size.
int TextWidth(const std::string& utf8, int pixelSize);

}  // namespace assetgen
