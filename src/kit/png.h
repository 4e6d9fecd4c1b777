// PNG reading and writing for the kit's pictures, the frame dump and the
// content tools. Pixels are 0xAARRGGBB words, row by row, no padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/kit.h"

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, straight (not premultiplied) alpha
};

// Decodes a whole PNG file held in memory: RGB(A), grey(+alpha), palette, 1 to
// 16 bits per channel. A tRNS colour key or palette alpha becomes the alpha
// channel; 16-bit channels keep their high byte. False for anything that is not
// a complete, sane PNG (and for pictures past kit.h's kMostPictureSide and
// kMostPicturePixels).
bool DecodePng(const std::uint8_t* data, std::size_t size, PngImage* out);

// What can be known of a PNG file without inflating it: the signature, a sane
// header (the size limits above, a valid depth for the colour type), and a
// chunk list that runs whole to IEND, with a palette where one is needed, image
// data, and every critical chunk's CRC right (libpng drops an ancillary chunk
// with a bad CRC and reads on). False when DecodePng would refuse the file for
// any of these; otherwise the picture's size. A file that passes can still fail
// to decode, but only through its compressed data. A file refused for its size
// alone, whole otherwise, sets *tooLarge (when given), its size given all the
// same.
bool ReadPngSize(const std::uint8_t* data, std::size_t size, int* width, int* height,
                 bool* tooLarge = nullptr);

// DecodePng into the caller's width x height pixels, which it overwrites whole
// (they need no clearing first). False, with the pixels left in any state,
// when the file does not decode or is of another size. A wrong zlib checksum
// of the image data that shows only after the last row (in an IDAT chunk of
// its own) is no error to libpng: the picture decodes, and *badChecksum (when
// given) is set. Before it, it fails the decode as any damage does.
bool DecodePngInto(const std::uint8_t* data, std::size_t size, int width, int height,
                   std::uint32_t* pixels, bool* badChecksum = nullptr);

// Writes w x h pixels as an 8-bit RGBA (alpha true) or RGB (alpha false; the
// top byte is ignored) PNG into the file open for writing at `fd`, which it
// closes: the file at `path`, made or emptied by the caller. False when it
// cannot be written whole, with the reason in *why (when given: "No space
// left on device"); what was cut short of it is removed while it is still
// the regular file at `path`.
bool WritePng(int fd, const char* path, const std::uint32_t* pixels, int w, int h, bool alpha,
              std::string* why = nullptr);
// WritePng of the file at `path`, made or emptied: never through a link at
// that name, nor waiting on a FIFO there. For the tools and the tests; a
// dumped frame is opened as a record of the run (kit::records::OpenRecord).
bool WritePngFile(const char* path, const std::uint32_t* pixels, int w, int h, bool alpha,
                  std::string* why = nullptr);
