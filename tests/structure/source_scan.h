// Reading source files as code: comments and literals blanked, then split
// into identifiers and single punctuation characters.
#pragma once

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace structure_scan {

// The source with comments, string literals and character literals blanked,
// newlines kept so that offsets still give line numbers.
inline std::string CodeOnly(const std::string& s) {
  std::string out = s;
  const std::size_t n = s.size();
  std::size_t i = 0;
  auto blank = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < n; ++k) {
      if (out[k] != '\n') out[k] = ' ';
    }
  };
  while (i < n) {
    if (s.compare(i, 2, "//") == 0) {
      std::size_t j = s.find('\n', i);
      if (j == std::string::npos) j = n;
      blank(i, j);
      i = j;
    } else if (s.compare(i, 2, "/*") == 0) {
      std::size_t j = s.find("*/", i + 2);
      j = j == std::string::npos ? n : j + 2;
      blank(i, j);
      i = j;
    } else if (s[i] == 'R' && i + 1 < n && s[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      const std::size_t open = s.find('(', i);
      if (open == std::string::npos) break;
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      std::size_t j = s.find(close, open);
      j = j == std::string::npos ? n : j + close.size();
      blank(i, j);
      i = j;
    } else if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
      // A quote after a hex digit is a digit separator (1'000, 0xFF'FF).
      const char q = s[i];
      std::size_t j = i + 1;
      while (j < n && s[j] != q && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      j = j < n ? j + 1 : n;
      blank(i, j);
      i = j;
    } else {
      ++i;
    }
  }
  return out;
}

// Whether a path names a C or C++ source or header by any extension a
// compiler or an #include takes, so that a new kind of file is read too.
inline bool CodeFile(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  for (const char* code : {".c", ".cc", ".cpp", ".cxx", ".c++", ".C", ".cp", ".CPP", ".h", ".hh", ".hpp", ".hxx",
                           ".h++", ".H", ".ipp", ".inl", ".inc", ".tpp", ".txx", ".tcc", ".ixx", ".cppm", ".ccm",
                           ".cxxm", ".c++m", ".mpp"}) {
    if (ext == code) return true;
  }
  return false;
}

inline bool IdChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Token {
  std::string text;
  std::size_t at;
};

inline std::vector<Token> Tokens(const std::string& code) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < code.size();) {
    const char c = code[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (IdChar(c)) {
      std::size_t j = i;
      while (j < code.size() && IdChar(code[j])) ++j;
      out.push_back({code.substr(i, j - i), i});
      i = j;
    } else {
      out.push_back({std::string(1, c), i});
      ++i;
    }
  }
  return out;
}

}  // namespace structure_scan
