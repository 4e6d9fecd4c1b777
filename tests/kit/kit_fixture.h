// Shared by the kit tests: a fresh headless kit per test and pictures made on
// the fly as PNG files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/png.h"

inline constexpr double kPi = 3.14159265358979323846;

// Pixels with every alpha from opaque to clear, different for each `seed`.
inline std::vector<std::uint32_t> PatternPixels(int w, int h, std::uint32_t seed) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  std::uint32_t v = seed * 2654435761u + 1;
  for (std::uint32_t& p : px) {
    v = v * 1664525u + 1013904223u;
    p = v;
  }
  return px;
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    ClearScreen();
  }
  void TearDown() override {
    kit::test::ClearInput();
    kit::test::StopScriptingRandom();
  }

  static std::string TempPath(const std::string& name) {
    // ctest runs every test in a process of its own, many at once.
    return ::testing::TempDir() + "vorrendal_kit_" + std::to_string(getpid()) + "_" + name;
  }

  // Writes the pixels (0xAARRGGBB) as an RGBA PNG and loads it.
  static int MakePicture(int w, int h, const std::vector<std::uint32_t>& argb) {
    static int serial = 0;
    std::string path = TempPath("pic" + std::to_string(++serial) + ".png");
    if (!WritePngFile(path.c_str(), argb.data(), w, h, true)) return -1;
    return LoadImageFile(path.c_str());
  }

  static void FillScreen(unsigned int rgb) {
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    DrawRect(0, 0, kScreenWidth, kScreenHeight, rgb, 1);
  }

  static std::uint32_t At(int x, int y) { return kit::test::ScreenPixel(x, y); }

  // The back screen copied whole into `out`, and the first pixel where two
  // screens differ (-1: nowhere). By memcpy and memcmp, which the sanitizers
  // check once a call: a copy or a compare by elements is checked a pixel at
  // a time, and AddressSanitizer's memmove copies a byte at a time.
  static void CopyScreen(std::vector<std::uint32_t>* out) {
    out->resize(kScreenWidth * kScreenHeight);
    std::memcpy(out->data(), kit::test::BackScreen(), out->size() * sizeof(std::uint32_t));
  }
  static int FirstDifference(const std::vector<std::uint32_t>& a, const std::uint32_t* b) {
    if (std::memcmp(a.data(), b, a.size() * sizeof(std::uint32_t)) == 0) return -1;
    return static_cast<int>(std::mismatch(a.begin(), a.end(), b).first - a.begin());
  }
  // How many pixels of two screens differ, the first of them in `first`.
  static int DifferentPixels(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b, int* first) {
    *first = FirstDifference(a, b.data());
    int wrong = 0;
    for (std::size_t i = *first < 0 ? a.size() : *first; i < a.size(); ++i) wrong += a[i] != b[i];
    return wrong;
  }
};

// For tests that write the same files again, or count the work of loading:
// nothing an earlier test decoded or read is kept for them.
class ColdKitTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    kit::test::StartCold();
  }
};
