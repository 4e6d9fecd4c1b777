// The figures README.md gives of a played run, checked by the test that
// plays it, so that the README cannot keep a figure the game no longer
// gives: a failure names the words the README should hold. The lines a page
// of docs/ quotes are held the same way by the test that prints them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace readme_figures {

// Runs of spaces and line breaks as one space: the README wraps its lines
// anywhere.
inline std::string Folded(const std::string& s) {
  std::string out;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

// A page of the sources (its path from their folder), folded.
inline std::string Page(const std::string& page) {
  std::ifstream in(std::string(VORRENDAL_SOURCE_DIR) + "/" + page, std::ios::binary);
  return Folded(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// A count as the README writes it: 48104 -> "48,104".
inline std::string Grouped(long long v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return (v < 0 ? "-" : "") + digits;
}

// Frames of 1/60 second as the README writes them in minutes, to a tenth,
// a half rounded up: 42587 -> "11.8".
inline std::string Minutes(long long frames) {
  constexpr long long kFramesPerTenth = 360;
  const long long tenths = (frames + kFramesPerTenth / 2) / kFramesPerTenth;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The page holds `words`, however its lines are wrapped.
inline ::testing::AssertionResult PageSays(const std::string& page, const std::string& words) {
  if (Page(page).find(Folded(words)) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << page << " does not say \"" << words
                                       << "\": correct it to what the test plays";
}

// README.md holds `words`.
inline ::testing::AssertionResult Says(const std::string& words) { return PageSays("README.md", words); }

}  // namespace readme_figures
