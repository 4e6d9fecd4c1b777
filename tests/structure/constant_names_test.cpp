// Constants are spelled kName everywhere: a constexpr (or static/inline const)
// whose name is PascalCase reads as a type or a function at its uses. Names of
// one letter and ALL-CAPS names are not PascalCase; enumerators are not
// declared this way and stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "source_scan.h"

namespace constant_names_test {

using structure_scan::CodeOnly;
using structure_scan::Token;
using structure_scan::Tokens;

// Upper-case start and a lower-case letter somewhere: Name, not N or NAME.
bool PascalCase(const std::string& name) {
  if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (std::islower(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

bool Identifier(const std::string& t) { return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_'); }

// The names declared by the statement that starts after token `k` (the
// constexpr or const): the identifier before each top-level `=`, `{` or `[`
// of the first declarator and of every one after a top-level comma. A
// function (a `(` first) declares none.
std::vector<Token> DeclaredNames(const std::vector<Token>& t, std::size_t k) {
  std::vector<Token> names;
  int depth = 0;
  bool inDeclarator = true;
  const Token* last = nullptr;
  for (std::size_t i = k + 1; i < t.size(); ++i) {
    const std::string& x = t[i].text;
    if (depth == 0 && (x == ";" || (inDeclarator && x == "("))) break;
    if (depth == 0 && inDeclarator && (x == "=" || x == "{" || x == "[")) {
      if (last != nullptr) names.push_back(*last);
      inDeclarator = false;
    }
    if (x == "(" || x == "[" || x == "{") {
      ++depth;
    } else if (x == ")" || x == "]" || x == "}") {
      --depth;
      if (depth < 0) break;
    } else if (depth == 0 && x == ",") {
      inDeclarator = true;
      last = nullptr;
    } else if (inDeclarator && Identifier(x)) {
      last = &t[i];
    }
  }
  return names;
}

std::vector<std::string> Offenders(const std::string& path, const std::string& source) {
  const std::string code = CodeOnly(source);
  const std::vector<Token> t = Tokens(code);
  std::vector<std::string> out;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const bool constant = t[k].text == "constexpr" ||
                          (t[k].text == "const" && k > 0 && (t[k - 1].text == "static" || t[k - 1].text == "inline"));
    if (!constant || (k + 1 < t.size() && t[k + 1].text == "(")) continue;  // if constexpr (...)
    for (const Token& name : DeclaredNames(t, k)) {
      if (!PascalCase(name.text)) continue;
      const auto line = 1 + std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(name.at), '\n');
      out.push_back(path + ":" + std::to_string(line) + ": " + name.text);
    }
  }
  return out;
}

TEST(ConstantNames, TheScanFindsEveryFormOfDeclaration) {
  const std::string sample =
      "constexpr int Good = 1;\n"
      "inline constexpr int kFine = 2, Bad = 3;\n"
      "static constexpr Page Pages[Count] = {{Calvessa, 0}};\n"
      "constexpr const TargetTable& Front = kFrontWeighted;\n"
      "static const char* const Title = \"constexpr int Quoted = 1;\";\n"
      "// constexpr int Commented = 1;\n"
      "constexpr int Twice(int x) { constexpr int kIn = 2; return x * kIn; }\n"
      "if constexpr (Flag) {}\n"
      "constexpr int N = 4, MAX = 5;\n"
      "constexpr std::array<int, 2> Pair = {1'000, 2};\n";
  const std::vector<std::string> expected = {"s:1: Good", "s:2: Bad", "s:3: Pages", "s:4: Front", "s:5: Title",
                                             "s:10: Pair"};
  EXPECT_EQ(Offenders("s", sample), expected);
}

TEST(ConstantNames, NoConstantOfTheGameToolsOrTestsIsPascalCase) {
  namespace fs = std::filesystem;
  const fs::path root = VORRENDAL_SOURCE_DIR;
  std::vector<std::string> offenders;
  int files = 0;
  for (const char* dir : {"src", "tools", "bench", "tests", "fuzz"}) {
    if (!fs::exists(root / dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
      if (entry.path().filename() == "constant_names_test.cpp") continue;  // its own samples
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ++files;
      for (std::string& o : Offenders(fs::relative(entry.path(), root).string(), source)) offenders.push_back(o);
    }
  }
  EXPECT_GT(files, 100);
  std::ostringstream list;
  for (const std::string& o : offenders) list << o << "\n";
  EXPECT_TRUE(offenders.empty()) << "constants to spell kName:\n" << list.str();
}

}  // namespace constant_names_test
