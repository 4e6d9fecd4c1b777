// PNG files written with libpng directly, for the picture tests to read back:
// any colour type and depth, rows of raw samples, and the filter chosen.
#pragma once

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace png_writer {

// Rows of raw samples as `colourType` at `depth`, with a palette and a
// transparency chunk where given; `filter` (PNG_FILTER_...) where not -1,
// else libpng's choice. False where the file cannot be written.
inline bool WriteRawPng(const std::string& path, int w, int h, int depth, int colourType,
                        const std::vector<std::vector<png_byte>>& rows,
                        const std::vector<png_color>& palette = {}, const std::vector<png_byte>& trns = {},
                        const png_color_16* trnsColour = nullptr, int filter = -1) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, w, h, depth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (filter >= 0) png_set_filter(png, 0, filter);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!trns.empty() || trnsColour)
    png_set_tRNS(png, info, trns.empty() ? nullptr : trns.data(), static_cast<int>(trns.size()),
                 trnsColour);
  png_write_info(png, info);
  for (const auto& row : rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

}  // namespace png_writer
