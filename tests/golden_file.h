// Golden files: what the program computes, written a line per item, compared
// with the copy committed beside the test. The replays compare the program
// with the same build and so cannot see a figure that changed; these can.
//
// scripts/update-golden rewrites the committed files: it runs the tests that
// make them with VORRENDAL_UPDATE_GOLDEN=1, under which Matches writes its
// text instead of comparing (the test then passes) and prints the file with
// the count of its lines that changed. A commit that changes one says which
// figures changed and why.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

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

// Names in the order a reader looks for them: numbers first, by their value
// (event state 9 before 12), then other names as spelled. Numbers of one
// value spelled apart ("09", "9") stay apart, by their spelling.
struct FigureOrder {
  static bool Number(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
  }
  bool operator()(const std::string& a, const std::string& b) const {
    const bool na = Number(a);
    const bool nb = Number(b);
    if (na != nb) return na;
    if (na) {
      const std::string_view va = Digits(a);
      const std::string_view vb = Digits(b);
      if (va.size() != vb.size()) return va.size() < vb.size();
      if (va != vb) return va < vb;
    }
    return a < b;
  }

 private:
  // The digits without their leading zeros.
  static std::string_view Digits(const std::string& s) {
    const size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string_view() : std::string_view(s).substr(first);
  }
};
using Figures = std::map<std::string, std::string, FigureOrder>;

// A word of a line that is no figure of its own name: its place among the
// line's space-separated words (from 1) and the word before it.
struct PlainWord {
  size_t place = 0;
  std::string text;
  std::string after;
};

// A line's words: its `name=value` figures by name, the first of a name (an
// '=' after a word's first character makes it one), and every other word in
// order, a later figure of a name seen before among them.
struct Words {
  Figures named;
  std::vector<PlainWord> plain;
};

inline Words SplitWords(const std::string& line) {
  Words out;
  std::istringstream in(line);
  std::string before;
  size_t place = 0;
  for (std::string w; in >> w; before = w) {
    ++place;
    const size_t eq = w.find('=');
    if (eq == std::string::npos || eq == 0 || !out.named.emplace(w.substr(0, eq), w.substr(eq + 1)).second) {
      out.plain.push_back({place, w, before});
    }
  }
  return out;
}

inline Figures NamedFigures(const std::string& line) { return SplitWords(line).named; }

// Every word in which two lines differ: first each `name=value` figure,
// "name: committed A, computed B" ("none" for a name one line lacks), in
// the names' order; then the other words, paired in their order, "word N
// (after W): committed A, computed B", N and W of the committed line where
// it has the word. Empty where the lines differ in their spaces alone.
inline std::vector<std::string> DifferentWords(const std::string& committed, const std::string& computed) {
  const Words a = SplitWords(committed);
  const Words b = SplitWords(computed);
  std::vector<std::string> out;
  auto ia = a.named.begin();
  auto ib = b.named.begin();
  const auto note = [&out](const std::string& name, const std::string* was, const std::string* now) {
    out.push_back(name + ": committed " + (was ? *was : "none") + ", computed " + (now ? *now : "none"));
  };
  const FigureOrder before;
  while (ia != a.named.end() || ib != b.named.end()) {
    if (ib == b.named.end() || (ia != a.named.end() && before(ia->first, ib->first))) {
      note(ia->first, &ia->second, nullptr);
      ++ia;
    } else if (ia == a.named.end() || before(ib->first, ia->first)) {
      note(ib->first, nullptr, &ib->second);
      ++ib;
    } else {
      if (ia->second != ib->second) note(ia->first, &ia->second, &ib->second);
      ++ia;
      ++ib;
    }
  }
  for (size_t k = 0; k < std::max(a.plain.size(), b.plain.size()); ++k) {
    const PlainWord* was = k < a.plain.size() ? &a.plain[k] : nullptr;
    const PlainWord* now = k < b.plain.size() ? &b.plain[k] : nullptr;
    if (was && now && was->text == now->text) continue;
    const PlainWord& at = was ? *was : *now;
    std::string name = "word " + std::to_string(at.place);
    if (!at.after.empty()) name += " (after " + at.after + ")";
    note(name, was ? &was->text : nullptr, now ? &now->text : nullptr);
  }
  return out;
}

// One step of the way from the committed lines to the computed ones: a
// line that changed in place, one only the committed file has, or one only
// the computed text has. Indices count from 0.
struct Edit {
  enum Kind { Changed, Removed, Added } kind;
  size_t committed;  // Changed and Removed
  size_t computed;   // Changed and Added
};

// The edits that turn `a` into `b`, lines that both hold kept in step: a
// line inserted or removed is one edit, the lines after it paired again with
// their like. Between two kept lines the removed and added lines pair up in
// order as changed ones, so a figure that moved shows beside its old value.
// Beyond kLongestCells of comparison (a file all new) the lines pair by
// their numbers instead.
inline std::vector<Edit> Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  constexpr size_t kLongestCells = size_t{1} << 22;
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  const size_t n = a.size() - head - tail;
  const size_t m = b.size() - head - tail;

  // Pairs of (committed, computed) indices kept as common lines, in order.
  std::vector<std::pair<size_t, size_t>> kept;
  if ((n + 1) * (m + 1) <= kLongestCells) {
    // The longest common run of lines, from the end, so that the walk
    // below goes forward.
    std::vector<unsigned> len((n + 1) * (m + 1), 0);
    const auto at = [&len, m](size_t i, size_t j) -> unsigned& { return len[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;) {
      for (size_t j = m; j-- > 0;) {
        at(i, j) = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
      }
    }
    for (size_t i = 0, j = 0; i < n && j < m;) {
      if (a[head + i] == b[head + j]) {
        kept.emplace_back(head + i, head + j);
        ++i, ++j;
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  kept.emplace_back(a.size() - tail, b.size() - tail);

  std::vector<Edit> edits;
  size_t i = head;
  size_t j = head;
  for (const auto& [ki, kj] : kept) {
    while (i < ki && j < kj) edits.push_back({Edit::Changed, i++, j++});
    while (i < ki) edits.push_back({Edit::Removed, i++, 0});
    while (j < kj) edits.push_back({Edit::Added, 0, j++});
    i = ki + 1;
    j = kj + 1;
  }
  return edits;
}

// A line as a report shows it: whole up to a screenful, else cut at a word
// with the count of what was left out.
inline std::string Shown(const std::string& line) {
  constexpr size_t kWidest = 1000;
  if (line.size() <= kWidest) return line;
  size_t cut = line.rfind(' ', kWidest);
  if (cut == std::string::npos || cut == 0) cut = kWidest;
  return line.substr(0, cut) + " ... (" + std::to_string(line.size() - cut) + " more bytes)";
}

// The report of how `text` differs from `want`: the first few edits, each
// with its line numbers, a changed line with the words that changed.
inline std::string Describe(const std::string& want, const std::string& text) {
  constexpr int kShown = 12;
  constexpr size_t kWordsShown = 20;
  const std::vector<std::string> a = SplitLines(want);
  const std::vector<std::string> b = SplitLines(text);
  const std::vector<Edit> edits = Diff(a, b);
  std::ostringstream out;
  int shown = 0;
  for (const Edit& e : edits) {
    if (shown++ == kShown) {
      out << "  ... and " << edits.size() - kShown << " more\n";
      break;
    }
    switch (e.kind) {
      case Edit::Removed:
        out << "  line " << e.committed + 1 << " only committed:\n    " << Shown(a[e.committed]) << "\n";
        break;
      case Edit::Added:
        out << "  line " << e.computed + 1 << " only computed:\n    " << Shown(b[e.computed]) << "\n";
        break;
      case Edit::Changed: {
        out << "  line " << e.committed + 1;
        if (e.computed != e.committed) out << " (computed line " << e.computed + 1 << ")";
        out << ":\n    committed: " << Shown(a[e.committed]) << "\n    computed:  " << Shown(b[e.computed]) << "\n";
        // In a long line a figure is hard to spot: each word that changed is named.
        const std::vector<std::string> words = DifferentWords(a[e.committed], b[e.computed]);
        if (words.empty()) out << "    the lines differ in their spaces alone\n";
        for (size_t k = 0; k < words.size() && k < kWordsShown; ++k) out << "    " << words[k] << "\n";
        if (words.size() > kWordsShown) out << "    ... and " << words.size() - kWordsShown << " more words\n";
        break;
      }
    }
  }
  if (a.size() != b.size()) out << "  committed " << a.size() << " lines, computed " << b.size() << "\n";
  return out.str();
}

// The first line of a golden file, "# " and three parts: what its lines
// hold, the test whose comment says how the code makes them, and which of
// its figures a person checked by hand (or why none could be). The figures
// themselves are always what the code computed: the file is never written
// by hand, so the heading says where a person looked.
inline std::string Heading(std::string_view holds, std::string_view madeBy, std::string_view checked) {
  std::string line = "# ";
  line.append(holds).append(": what the game's own code computed (").append(madeBy);
  line.append(" says how); checked by hand: ").append(checked).append("\n");
  return line;
}

inline std::string PathOf(const std::string& relPath) { return std::string(VORRENDAL_SOURCE_DIR) + "/" + relPath; }

// What reading a committed file found. A file that stands there but is no
// regular file or cannot be read is damage, not absence: `damage` says what.
struct Read {
  bool present = false;
  std::string text;
  std::string damage;
};

inline Read ReadFile(const std::string& path) {
  Read r;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return r;
  if (ec) {
    r.damage = "cannot be looked at (" + ec.message() + ")";
    return r;
  }
  if (!std::filesystem::is_regular_file(status)) {
    r.damage = "is no regular file";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (in) r.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in || in.bad()) {
    r.damage = "cannot be read";
    r.text.clear();
    return r;
  }
  r.present = true;
  return r;
}

// The committed text, or nothing when the file is not there or is damaged
// (Compare names the damage).
inline std::optional<std::string> Committed(const std::string& relPath) {
  Read r = ReadFile(PathOf(relPath));
  if (!r.present) return std::nullopt;
  return std::move(r.text);
}

// `text` against the file at `path` (named `label` in the report), never
// writing it.
inline ::testing::AssertionResult CompareFile(const std::string& path, const std::string& label,
                                              const std::string& text) {
  const Read r = ReadFile(path);
  if (!r.damage.empty()) return ::testing::AssertionFailure() << label << " " << r.damage;
  if (!r.present) return ::testing::AssertionFailure() << label << " is missing; scripts/update-golden writes it";
  if (r.text == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << label << " differs (scripts/update-golden rewrites it):\n"
                                       << Describe(r.text, text);
}

// `text` against the committed file, never writing it, whatever the switch
// says. A difference is reported as the first few lines that differ, each
// with its line number, so that a failure names the item and the figure.
inline ::testing::AssertionResult Compare(const std::string& relPath, const std::string& text) {
  return CompareFile(PathOf(relPath), relPath, text);
}

// Writes `text` to `path` unless it holds that already: through a temporary
// file beside it and a rename, so that a reader (or a write that fails half
// way) never sees half a file; a file that is there but damaged is left as
// it stands. A file changed is reported on `log` as "[golden] LABEL: N lines
// changed" (scripts/update-golden collects those lines).
inline ::testing::AssertionResult Rewrite(const std::string& path, const std::string& label, const std::string& text,
                                          std::ostream& log) {
  const Read r = ReadFile(path);
  if (!r.damage.empty()) return ::testing::AssertionFailure() << label << " " << r.damage << "; not rewritten";
  if (r.present && r.text == text) return ::testing::AssertionSuccess();
  const size_t changed = Diff(SplitLines(r.text), SplitLines(text)).size();

  const std::string temporary = path + ".new-" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return ::testing::AssertionFailure() << "cannot write " << temporary;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return ::testing::AssertionFailure() << "cannot put " << temporary << " in place of " << path << ": "
                                         << ec.message();
  }
  log << "[golden] " << label << ": " << changed << (changed == 1 ? " line" : " lines") << " changed" << std::endl;
  return ::testing::AssertionSuccess();
}

// `relPath` is the file's path from the repository's root, e.g.
// "tests/enemies/golden/enemy_kinds.txt".
inline ::testing::AssertionResult Matches(const std::string& relPath, const std::string& text) {
  if (!Updating()) return Compare(relPath, text);
  return Rewrite(PathOf(relPath), relPath, text, std::cout);
}

// For a file that many tests fill, a line each: the committed line that
// starts with `key` against `line` (which starts with it too). Updating,
// that line alone is rewritten, or added where there is none: at the end,
// or first for a heading (a key that starts with '#'); the others stay as
// they stand, so the tests that share a file must run
// one after another (scripts/update-golden runs each program once).
inline ::testing::AssertionResult MatchesLine(const std::string& relPath, const std::string& key,
                                              const std::string& line) {
  const std::string path = PathOf(relPath);
  const Read r = ReadFile(path);
  if (!r.damage.empty()) return ::testing::AssertionFailure() << relPath << " " << r.damage;
  std::vector<std::string> lines = SplitLines(r.text);
  const auto mine = std::find_if(lines.begin(), lines.end(), [&key](const std::string& l) { return l.starts_with(key); });
  if (!Updating()) {
    if (!r.present) return ::testing::AssertionFailure() << relPath << " is missing; scripts/update-golden writes it";
    if (mine == lines.end()) {
      return ::testing::AssertionFailure() << relPath << " has no line \"" << key
                                           << "...\"; scripts/update-golden writes it; computed:\n  " << line;
    }
    if (*mine == line) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << relPath << " line " << mine - lines.begin() + 1 << " differs (scripts/update-golden rewrites it):\n"
            << "    committed: " << *mine << "\n    computed:  " << line << "\n";
    for (const std::string& word : DifferentWords(*mine, line)) failure << "    " << word << "\n";
    return failure;
  }
  if (mine == lines.end()) {
    lines.insert(key.starts_with('#') ? lines.begin() : lines.end(), line);
  } else {
    *mine = line;
  }
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return Rewrite(path, relPath, text, std::cout);
}

}  // namespace golden
