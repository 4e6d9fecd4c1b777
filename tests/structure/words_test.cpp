// The project says what this game does: no text file of the tree (sources,
// tests, golden files, docs, scripts, data, CI) points at another program or
// at a written source of the game's figures. The words are built from
// pieces, so that this file does not hold them either.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace words_test {

namespace fs = std::filesystem;

// One pattern, so that each line is searched once.
std::regex PointingWords() {
  return std::regex(
      "the orig" "inal|we po" "rt|\\b(by|the|per) des" "ign\\b|sp" "ecification|\\bsp" "ecs?\\b|"
      // A numbered heading of it, whatever space stands before the number.
      "\\bpa" "rts?(\\s|\xC2\xA0)+[0-9]+\\.[0-9]+|\\bsect" "ions? [0-9]+\\.[0-9]+|\xC2" "\xA7|"
      // The written source's files by name, by number or by a mark for
      // one (but not a piece of music, nor piece-by-piece).
      "\\bpie" "ce([-_]?[0-9]|-[a-z*?#]+\\.md)|over" "view\\.md|"
      "refer" "ence (game|program|implementation|version|executable|binary)|sou" "rce doc|\\bups" "tream|"
      "\\bsou" "rce[-_ ]?ports?\\b|\\bsou" "rce (game|program|title|release|version|executable|binary)s?\\b|"
      "\\bwe('|\xE2\x80\x99| a)re po" "rt|\xE5\x8E\x9F" "\xE4\xBD\x9C|"
      // A label or a name for what the code was taken from.
      "\\borig" "inal:|\\borig" "inal (game|program|version|release|code|source|implementation|engine|executable|"
      "binary|title|rom)s?\\b|\\bpo" "rted\\b|\\bpo" "rt(ing)? (from|of)\\b|\\bret" "ail|"
      // The same in Japanese: the game, program or work it came from (but
      // not a world or a king of the game's own), and where it was brought
      // from (but not a rumour of a port in a line of the game's). A
      // character is three bytes here: one to be left out is a group.
      "元(の)?(ゲ" "ーム|プログラム|作品|版)|移植" "(元|版)|本" "家|オリジナル(版|(の)?ゲ" "ーム)",
      std::regex::icase | std::regex::ECMAScript | std::regex::optimize);
}

// Whether the line holds a stem of one of the words: the pattern is slow,
// and nearly no line does.
bool MayPoint(std::string line) {
  std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* stem : {"the orig", "we po", "by des", "the des", "per des", "sp" "ec", "part ", "parts ",
                           "part\t", "parts\t", "part\xC2\xA0", "parts\xC2\xA0", "pie" "ce", "overview.",
                           "section", "\xC2\xA7", "reference ", "sou" "rce doc", "ups" "tream", "sou" "rce po",
                           "sou" "rce-po", "sou" "rce_po", "sou" "rcepo", "sou" "rce game", "sou" "rce program",
                           "sou" "rce title", "sou" "rce release", "sou" "rce version", "sou" "rce executable",
                           "sou" "rce binar", "we're po", "we\xE2\x80\x99re po", "we are po",
                           "\xE5\x8E\x9F" "\xE4\xBD\x9C", "orig" "inal", "po" "rted", "po" "rt of", "po" "rt from",
                           "po" "rting of", "po" "rting from", "ret" "ail", "元", "移植", "本" "家", "オリジナル"}) {
    if (line.find(stem) != std::string::npos) return true;
  }
  return false;
}

// Text files only: a picture or an archive holds no words.
bool Text(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

// The lines of the file `file` (its path from the top of the tree) that
// hold one of the words, each as "file:line: text".
std::vector<std::string> PointingLines(const std::string& file, const std::string& bytes, const std::regex& words) {
  std::vector<std::string> found;
  // Most files hold no stem at all: they are not cut into lines.
  if (!Text(bytes) || !MayPoint(bytes)) return found;
  int number = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    const std::string line = bytes.substr(at, end - at);
    ++number;
    if (MayPoint(line) && std::regex_search(line, words)) {
      found.push_back(file + ":" + std::to_string(number) + ": " + line);
    }
    at = end + 1;
  }
  return found;
}

// Whether a file's path from the top of the tree names one of the words,
// its words parted by '_' too (a name gives a space no room).
bool PointingName(const std::string& file, const std::regex& words) {
  std::string spaced = file;
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  return (MayPoint(file) && std::regex_search(file, words)) || (MayPoint(spaced) && std::regex_search(spaced, words));
}

// The lines found, one to a line as written: gtest would show a string's
// bytes past ASCII as \x escapes, and a line in Japanese could not be read.
std::string Listed(const std::vector<std::string>& found) {
  std::string out;
  for (const std::string& line : found) out += line + "\n";
  return out;
}

// One line of .gitignore: a pattern, for a folder alone when it ends in a
// slash, and matched against the path from the top when a slash starts or
// splits it (against the name alone otherwise). Negations are read as
// nothing: they only bring back what the tree's own list does not leave out.
struct Ignored {
  std::string pattern;
  bool folderOnly;
  bool fromTop;
};

std::vector<Ignored> IgnoreList(const fs::path& root) {
  std::vector<Ignored> out;
  std::ifstream in(root / ".gitignore");
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty() || line[0] == '#' || line[0] == '!') continue;
    Ignored rule{.pattern = line, .folderOnly = line.back() == '/', .fromTop = false};
    if (rule.folderOnly) rule.pattern.pop_back();
    rule.fromTop = rule.pattern.find('/') != std::string::npos;
    if (rule.pattern[0] == '/') rule.pattern.erase(0, 1);
    out.push_back(rule);
  }
  return out;
}

bool IsIgnored(const std::vector<Ignored>& rules, const std::string& relative, bool folder) {
  const std::string name = relative.substr(relative.rfind('/') + 1);
  return std::any_of(rules.begin(), rules.end(), [&](const Ignored& rule) {
    if (rule.folderOnly && !folder) return false;
    return rule.fromTop ? fnmatch(rule.pattern.c_str(), relative.c_str(), FNM_PATHNAME) == 0
                        : fnmatch(rule.pattern.c_str(), name.c_str(), 0) == 0;
  });
}

// The files a clone of the tree holds, git or no git: every file but those
// of .git, of a build tree (a folder with a CMakeCache.txt, whatever its
// name) and of what .gitignore leaves out.
std::vector<fs::path> TreeFiles(const fs::path& root) {
  const std::vector<Ignored> rules = IgnoreList(root);
  std::vector<fs::path> files;
  const std::size_t top = (root / "").generic_string().size();
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = it->path().generic_string().substr(top);
    const bool folder = it->is_directory();
    if (it->path().filename() == ".git" || IsIgnored(rules, relative, folder) ||
        (folder && fs::exists(it->path() / "CMakeCache.txt"))) {
      if (folder) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(it->path());
  }
  return files;
}

TEST(Words, TheTreeIsReadWholeButForWhatAGitCloneLeavesOut) {
  const std::vector<Ignored> rules = {{.pattern = "build", .folderOnly = true, .fromTop = true},
                                      {.pattern = "build-*", .folderOnly = true, .fromTop = true},
                                      {.pattern = "*.swp", .folderOnly = false, .fromTop = false}};
  const struct {
    const char* relative;
    bool folder;
    bool ignored;
  } cases[] = {
      {"build", true, true},     {"build-asan", true, true}, {"src/build", true, false},
      {"build", false, false},   {"a.swp", false, true},     {"src/kit/.draw.cpp.swp", false, true},
      {".ci", true, false},      {".ci/run", false, false},  {"data/floors/DD01.map", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsIgnored(rules, c.relative, c.folder), c.ignored) << c.relative;
  // The tree's own list leaves out its build trees.
  const fs::path root(VORRENDAL_SOURCE_DIR);
  EXPECT_TRUE(IsIgnored(IgnoreList(root), "build", true));
  // What git leaves in is read: the CI's script and the floors' data.
  const std::vector<fs::path> files = TreeFiles(root);
  for (const char* file : {".ci/run", ".gitignore", "README.md", "data/floors/DD01.map"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), root / file), files.end()) << file;
  }
  EXPECT_EQ(std::find_if(files.begin(), files.end(),
                         [&](const fs::path& f) { return f.filename() == "CMakeCache.txt"; }),
            files.end());
}

TEST(Words, NothingPointsAtAnotherProgramOrASourceOfTheFigures) {
  const fs::path root(VORRENDAL_SOURCE_DIR);
  const std::regex words = PointingWords();
  const std::vector<fs::path> files = TreeFiles(root);
  std::vector<std::string> found;
  for (const fs::path& file : files) {
    const std::string relative = fs::relative(file, root).generic_string();
    if (PointingName(relative, words)) found.push_back(relative + ": its name");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    for (std::string& line : PointingLines(relative, std::move(whole).str(), words)) found.push_back(std::move(line));
  }
  EXPECT_GT(files.size(), 500u);
  EXPECT_TRUE(found.empty()) << Listed(found) << "say what this game does instead";
}

TEST(Words, TheWordsAreFoundWhereTheyStand) {
  const std::regex words = PointingWords();
  const auto caught = [&](const std::string& line) { return MayPoint(line) && std::regex_search(line, words); };
  for (const char* line : {"// the failures that the orig" "inal reported", "Where the game we po" "rt lets",
                           "// NOLINT: converts by des" "ign", "as Pa" "rt 5.103 asks", "(pie" "ce-01.md)",
                           "the spe" "c says", "// as the refer" "ence game draws it", "see the sou" "rce document",
                           "as ups" "tream does", "(over" "view.md)", "// \xC2" "\xA7 5.103", "\xC2" "\xA7" "5.103",
                           "in sect" "ion 5.103", "The Refer" "ence Program", "a sou" "rce po" "rt of it",
                           "Sou" "rce Ports", "the game we're po" "rting", "the game we\xE2\x80\x99re po" "rting",
                           "the game we are po" "rting", "\xE5\x8E\x9F" "\xE4\xBD\x9C\xE3\x81\xAE\xE5\x8F\xB0\xE8\xA9\x9E",
                           "// Orig" "inal: DrawPanelSlot", "ORIG" "INAL: 0x4010", "as in the orig" "inal game",
                           "Orig" "inal version: 3 frames", "po" "rted from the old draw",
                           "the first po" "rt of the game", "po" "rting from the old engine", "a source-po" "rt",
                           "sou" "rce_po" "rts", "Sou" "rcePo" "rt", "the ret" "ail version", "Ret" "ail build", "元の" "ゲームでは", "元" "ゲームの台詞",
                           "元の" "プログラム", "移植" "元の値", "オリジナル" "版", "オリジナルの" "ゲーム",
                           "// Per des" "ign, the list is sorted", "as the sou" "rce game draws it",
                           "The Sou" "rce Program waits", "移植" "版では", "本" "家の仕様", "as Pa" "rt\t5.103 asks",
                           "Pa" "rt\xC2\xA0" "20.106", "Pa" "rts \t 5.1 and 5.2", "(pie" "ce-07.md)",
                           "see pie" "ce-NN.md", "in pie" "ce-*.md", "pie" "ce_07", "over" "view.md"}) {
    EXPECT_TRUE(caught(line)) << line;
  }
  for (const char* line : {"designated initializers", "a part of the line", "the special case",
                           "reported to its log", "ports p0 and p5", "one pixel at a time: the reference",
                           "the source's alpha", "the streams upstairs", "int section = 0;", "an overview of the kit",
                           "--gc-sections", "the source portion", "a resource port", "they were porting",
                           "\xE5\x8E\x9F\xE5\x9B\xA0\xE3\x81\xAE\xE5\x8B\x95\xE4\xBD\x9C", "the origin: top left",
                           "an original_ copy", "supported by the kit", "the imported names", "it reports from its log",
                           "the details", "a port for each", "portable",
                           // Words of the game's own.
                           "こいつのゲームが移植されるって噂、", "目が覚めたら、元の世界よ。", "六元の覇王",
                           "四元の指輪", "元気を出して", "本当に", "家に帰る", "a piece of music", "piece 1 of the table",
                           "copied piece-by-piece", "two sparks apiece", "the source code", "the upper design",
                           "a part\tof it", "int part = 5;"}) {
    EXPECT_FALSE(caught(line)) << line;
  }
}

// A file's name points as its lines do, its words parted by '_' too.
TEST(Words, AFilesNameIsReadAsItsLinesAre) {
  const std::regex words = PointingWords();
  for (const char* file : {"docs/pie" "ce-07-notes.md", "tests/sp" "ec_test.cpp", "tests/shell/over" "view.md",
                           "src/kit/orig" "inal_game_draw.cpp", "docs/移植" "版.md"}) {
    EXPECT_TRUE(PointingName(file, words)) << file;
  }
  for (const char* file : {"src/assets/manifest.cpp", "docs/spells.md", "tests/structure/words_test.cpp",
                           "src/dungeon/floor_piece.cpp", "docs/overview_of_the_kit.md"}) {
    EXPECT_FALSE(PointingName(file, words)) << file;
  }
}

// A line caught is shown as it is written, Japanese too, one to a line.
TEST(Words, ALineCaughtIsShownAsWritten) {
  const std::regex words = PointingWords();
  const std::vector<std::string> found = PointingLines("docs/a.md", "one\n// 元の" "ゲームでは一行\n", words);
  EXPECT_EQ(Listed(found), "docs/a.md:2: // 元の" "ゲームでは一行\n");
  EXPECT_EQ(Listed({"a", "b"}), "a\nb\n");
}

// A file that holds the words has each of their lines named with its path
// and number, whatever else the file holds; a file with a zero byte is no
// text and is not read.
TEST(Words, EachLineIsNamedWithItsFileAndNumber) {
  const std::regex words = PointingWords();
  const std::string lines[] = {
      "// Draws the party's panel.",
      "// Orig" "inal: DrawPanelSlot",
      "void DrawPanel() {",
      "  int x = 184;  // po" "rted from the old draw",
      "# sou" "rce-po" "rt notes",
      "",
      "the ret" "ail version waits a frame",
      "// 元の" "ゲームでは一行",
      "}",
  };
  std::string file;
  for (const std::string& line : lines) file += line + "\n";
  EXPECT_EQ(PointingLines("src/kit/panel.cpp", file, words),
            (std::vector<std::string>{"src/kit/panel.cpp:2: " + lines[1], "src/kit/panel.cpp:4: " + lines[3],
                                      "src/kit/panel.cpp:5: " + lines[4], "src/kit/panel.cpp:7: " + lines[6],
                                      "src/kit/panel.cpp:8: " + lines[7]}));
  // The last line needs no newline.
  EXPECT_EQ(PointingLines("docs/kit.md", "one\ntwo " + lines[1], words),
            (std::vector<std::string>{"docs/kit.md:2: two " + lines[1]}));
  EXPECT_EQ(PointingLines("data/x.png", std::string("\x89PNG\0", 5) + lines[1], words), std::vector<std::string>{});
  EXPECT_EQ(PointingLines("src/kit/panel.cpp", lines[0] + "\n" + lines[2] + "\n", words), std::vector<std::string>{});
}

}  // namespace words_test
