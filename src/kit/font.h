// The default font: a face chosen through fontconfig, rasterized by FreeType,
// every character rendered once and kept until the settings change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::detail {

class AheadTask;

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
  // Opens the faces for the settings as they stand on a worker thread
  // (work_ahead.h), so that the first text drawn does not wait for
  // fontconfig; that first use takes them, or waits for them. Nothing when
  // they are open or being opened; a change of setting drops them.
  void OpenAhead();

 private:
  struct Faces;
  void Invalidate();
  void DropAhead();
  Faces* Open();
  // Touches nothing but what it makes, so that a worker can run it.
  static std::unique_ptr<Faces> Build(int style, int weight, int size, const std::string& face);

  int style_ = 0;
  int weight_ = 6;
  int size_ = 16;
  std::string face_;
  std::unique_ptr<Faces> faces_;
  std::uint64_t generation_ = 0;
  std::shared_ptr<AheadTask> ahead_;
  std::unique_ptr<Faces> aheadFaces_;  // written by ahead_'s work
};

Font& DefaultFont();

}  // namespace kit::detail
