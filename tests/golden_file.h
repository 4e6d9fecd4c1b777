// Golden files: what the program computes, written a line per item, compared
// with the copy committed beside the test. The replays compare the program
// with the same build and so cannot see a figure that changed; these can.
//
// VORRENDAL_UPDATE_GOLDEN=1 rewrites the committed files instead of comparing
// (the test then passes). A commit that changes one says which figures
// changed and why.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace golden {

inline bool Updating() {
  const char* v = std::getenv("VORRENDAL_UPDATE_GOLDEN");
  return v != nullptr && std::string(v) == "1";
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first space-separated words in which two lines differ ("(end)" for a
// line that ran out first).
inline std::pair<std::string, std::string> FirstDifferentWords(const std::string& a, const std::string& b) {
  std::istringstream ia(a);
  std::istringstream ib(b);
  std::string wa;
  std::string wb;
  while (true) {
    const bool ha = static_cast<bool>(ia >> wa);
    const bool hb = static_cast<bool>(ib >> wb);
    if (!ha && !hb) return {"(end)", "(end)"};
    if (!ha || !hb || wa != wb) return {ha ? wa : "(end)", hb ? wb : "(end)"};
  }
}

inline std::string PathOf(const std::string& relPath) { return std::string(VORRENDAL_SOURCE_DIR) + "/" + relPath; }

// The committed text, or nothing when the file is not there.
inline std::optional<std::string> Committed(const std::string& relPath) {
  std::ifstream in(PathOf(relPath), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// `text` against the committed file, never writing it, whatever the switch
// says. A difference is reported as the first few lines that differ, each
// with its line number, so that a failure names the item and the figure.
inline ::testing::AssertionResult Compare(const std::string& relPath, const std::string& text) {
  const std::optional<std::string> committed = Committed(relPath);
  if (!committed) {
    return ::testing::AssertionFailure()
           << relPath << " is missing; VORRENDAL_UPDATE_GOLDEN=1 writes it";
  }
  const std::string& want = *committed;
  if (want == text) return ::testing::AssertionSuccess();

  const std::vector<std::string> a = SplitLines(want);
  const std::vector<std::string> b = SplitLines(text);
  auto failure = ::testing::AssertionFailure();
  failure << relPath << " differs (VORRENDAL_UPDATE_GOLDEN=1 rewrites it):\n";
  int shown = 0;
  const size_t n = a.size() > b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n && shown < 12; ++i) {
    const std::string* wa = i < a.size() ? &a[i] : nullptr;
    const std::string* wb = i < b.size() ? &b[i] : nullptr;
    if (wa && wb && *wa == *wb) continue;
    failure << "  line " << (i + 1) << ":\n";
    failure << "    committed: " << (wa ? *wa : std::string("(none)")) << "\n";
    failure << "    computed:  " << (wb ? *wb : std::string("(none)")) << "\n";
    if (wa && wb) {
      // In a long line the figure is hard to spot: name its word too.
      const auto [was, now] = FirstDifferentWords(*wa, *wb);
      failure << "    first difference: " << was << " -> " << now << "\n";
    }
    ++shown;
  }
  if (a.size() != b.size()) {
    failure << "  committed " << a.size() << " lines, computed " << b.size() << "\n";
  }
  return failure;
}

// `relPath` is the file's path from the repository's root, e.g.
// "tests/enemies/golden/enemy_kinds.txt".
inline ::testing::AssertionResult Matches(const std::string& relPath, const std::string& text) {
  if (!Updating()) return Compare(relPath, text);
  const std::string path = PathOf(relPath);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
  return ::testing::AssertionSuccess();
}

}  // namespace golden
