// The default font: a face chosen through fontconfig, rasterized by FreeType,
// every character rendered once and kept until the settings change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::detail {

// One rendered character. The body's top-left lies at (left, top) from the
// pen on the baseline; the edge, present with an edged style, is the body
// grown by one pixel each way, so it starts one pixel up and left of it.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<std::uint8_t> body;  // width x height coverage
  std::vector<std::uint8_t> edge;  // (width + 2) x (height + 2), or empty
};

// Style bits of SetFontStyle.
inline constexpr int kFontEdge = 1;
inline constexpr int kFontAntialias = 2;

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  void SetStyle(int style);
  void SetWeight(int weight);
  void SetPixelSize(int size);
  void SetFace(const char* face);

  bool edged() const { return (style_ & kFontEdge) != 0; }
  // Changes whenever a setting does, so that renderings of texts can expire.
  std::uint64_t generation() const { return generation_; }
  int pixelSize() const { return size_; }
  // Pixels from the top of a line down to its baseline; -1 without any face.
  int Ascent();
  // The file of the face used first; empty without any face.
  std::string PrimaryFile();
  // Null when no face could be opened at all.
  const Glyph* Get(char32_t c);
  // Drops every face and rendered glyph (they come back on the next use).
  void Close();

 private:
  struct Faces;
  void Invalidate();
  Faces* Open();

  int style_ = 0;
  int weight_ = 6;
  int size_ = 16;
  std::string face_;
  std::unique_ptr<Faces> faces_;
  std::uint64_t generation_ = 0;
};

Font& DefaultFont();

}  // namespace kit::detail
