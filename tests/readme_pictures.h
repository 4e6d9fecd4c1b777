// The README's pictures of the game's screens are the game's own frames, as
// a test dumps them: a change to a screen's drawing shows here until the
// dump is copied over the picture in docs/screens/.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/png.h"

namespace readme_pictures {

// A PNG file's pixels; false when it cannot be read or decoded.
inline bool ReadPicture(const std::string& path, PngImage* picture) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  return !bytes.empty() && DecodePng(bytes.data(), bytes.size(), picture);
}

inline std::string ReadmePicture(const char* name) {
  return std::string(VORRENDAL_SOURCE_DIR) + "/docs/screens/" + name;
}

// docs/screens/<shown> against the frame a test dumped at `dumped`: the
// same size and every pixel's colour the same.
inline ::testing::AssertionResult ShowsTheDump(const char* shown, const std::string& dumped) {
  PngImage readme;
  PngImage dump;
  if (!ReadPicture(ReadmePicture(shown), &readme)) {
    return ::testing::AssertionFailure() << "docs/screens/" << shown << " cannot be read";
  }
  if (!ReadPicture(dumped, &dump)) return ::testing::AssertionFailure() << dumped << " cannot be read";
  if (readme.width != dump.width || readme.height != dump.height) {
    return ::testing::AssertionFailure() << "docs/screens/" << shown << " is " << readme.width << " x "
                                         << readme.height << ", the dump " << dump.width << " x " << dump.height;
  }
  int differing = 0;
  int firstX = -1;
  int firstY = -1;
  for (std::size_t i = 0; i < dump.pixels.size(); ++i) {
    if ((readme.pixels[i] & 0xFFFFFFu) == (dump.pixels[i] & 0xFFFFFFu)) continue;
    if (differing++ == 0) {
      firstX = static_cast<int>(i % static_cast<std::size_t>(dump.width));
      firstY = static_cast<int>(i / static_cast<std::size_t>(dump.width));
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels of docs/screens/" << shown
                                       << " differ from the dump " << dumped << ", the first at " << firstX << ", "
                                       << firstY << "; copy the dump over the picture";
}

}  // namespace readme_pictures
