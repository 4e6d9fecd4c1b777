// The content files compile in batches, each batch one translation unit, so
// what a content file defines for itself must not meet another file's names:
// it sits in a namespace named after the file (`namespace event214 { ... }`),
// and the member functions reach it as `event214::kScene` or open it with
// `using namespace event214;` at their top. An anonymous namespace or a
// constant, type or alias at file scope would be shared with the rest of its
// batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "source_scan.h"

namespace content_namespaces_test {

using structure_scan::CodeOnly;
using structure_scan::Token;
using structure_scan::Tokens;

// The file-scope declarations that would be shared with the batch: anonymous
// namespaces, and constants, variables, types and aliases outside every
// namespace and block. Function definitions are not looked at (the member
// functions and the helpers a header declares stand there).
std::vector<std::string> SharedNames(const std::string& path, const std::string& source) {
  const std::vector<Token> t = Tokens(CodeOnly(source));
  std::vector<std::string> out;
  auto report = [&](const Token& at, const std::string& what) {
    const auto line = 1 + std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at.at), '\n');
    out.push_back(path + ":" + std::to_string(line) + ": " + what);
  };
  // One entry per open brace: whether it opened a namespace (names inside a
  // named one are the file's own; an anonymous one is reported on its own).
  std::vector<bool> open;
  bool statementStart = true;
  auto atFileScope = [&] { return open.empty(); };
  for (std::size_t k = 0; k < t.size(); ++k) {
    const std::string& x = t[k].text;
    if (x == "namespace" && k + 1 < t.size()) {
      const bool anonymous = t[k + 1].text == "{";
      if (anonymous && atFileScope()) report(t[k], "anonymous namespace");
      const std::size_t brace = anonymous ? k + 1 : k + 2;
      if (brace < t.size() && t[brace].text == "{") {
        open.push_back(true);
        k = brace;
        statementStart = true;
        continue;
      }
    }
    if (x == "{") {
      open.push_back(false);
    } else if (x == "}") {
      if (!open.empty()) open.pop_back();
      statementStart = true;
      continue;
    }
    if (statementStart && atFileScope()) {
      const bool alias = x == "using" && k + 2 < t.size() && t[k + 2].text == "=";
      if (x == "constexpr" || x == "const" || x == "static" || x == "struct" || x == "class" || x == "enum" ||
          x == "union" || x == "typedef" || x == "[" || alias) {
        report(t[k], x == "[" ? "attribute" : x);
      }
    }
    statementStart = x == ";";
  }
  return out;
}

TEST(ContentNamespaces, TheScanFindsWhatABatchWouldShare) {
  const std::string sample =
      "using namespace script;\n"
      "using fx::Add;\n"
      "namespace {\n"
      "constexpr int kA = 1;\n"
      "}  // namespace\n"
      "namespace event7 {\n"
      "constexpr int kB = 2;\n"
      "struct Light { int x; };\n"
      "}  // namespace event7\n"
      "constexpr int kC = 3;\n"
      "[[maybe_unused]] const bool kChecked = true;\n"
      "using Table = int[4];\n"
      "static int Helper() { static const int kLocal = 1; return kLocal; }\n"
      "int CEvent7::Run() { constexpr int kInside = 4; return event7::kB + kInside; }\n"
      "const char* kText = \"namespace { constexpr\";\n";
  const std::vector<std::string> expected = {"s:3: anonymous namespace", "s:10: constexpr", "s:11: attribute",
                                             "s:12: using", "s:13: static", "s:15: const"};
  EXPECT_EQ(SharedNames("s", sample), expected);
}

TEST(ContentNamespaces, EveryContentFileKeepsItsOwnNamesInItsNamespace) {
  namespace fs = std::filesystem;
  const fs::path root = VORRENDAL_SOURCE_DIR;
  // The content classes, as the build gathers them into batches.
  const std::regex content(
      "src/(spells/spells_|spells/spell_factory_block|enemies/enemy_kinds_|enemies/enemy_factory_block|events/[^/]+/).*\\.cpp");
  std::vector<std::string> shared;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (!entry.is_regular_file() || !std::regex_match(rel, content)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++files;
    for (std::string& s : SharedNames(rel, source)) shared.push_back(s);
  }
  EXPECT_GT(files, 200);
  std::ostringstream list;
  for (const std::string& s : shared) list << s << "\n";
  EXPECT_TRUE(shared.empty()) << "names a content file shares with its batch (docs/building.md):\n" << list.str();
}

}  // namespace content_namespaces_test
