// What reaches outside the game has one place each, held here so that a
// second way cannot come back unnoticed: a line on stderr goes through the
// report helper, a variable of the environment is read where the list below
// says (the game's own switches only by the switches' reader), and a file is
// opened by the one open of a player's file or by a writer the list names.
// A new use elsewhere fails the tree's test with its file and line; so does
// an entry of the list that its file no longer needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "source_scan.h"

namespace one_place_test {

using structure_scan::CodeOnly;
using structure_scan::Token;
using structure_scan::Tokens;

enum class Reach { Stderr, Environment, FileOpen };

const char* Named(Reach reach) {
  switch (reach) {
    case Reach::Stderr: return "a write to stderr";
    case Reach::Environment: return "a read of the environment";
    case Reach::FileOpen: return "an open of a file";
  }
  return "";
}

struct Place {
  const char* file;
  Reach reach;
  // For the environment: the variables the file reads, separated by spaces;
  // "environ" for the whole of it.
  const char* reads = "";
  const char* why;
};

// Every file of src/ and tools/ that may do each, and why there.
constexpr Place kPlaces[] = {
    {.file = "src/kit/report.cpp", .reach = Reach::Stderr, .why = "the one writer of the game's lines"},
    {.file = "src/kit/command_line.h", .reach = Reach::Stderr, .why = "a program's usage after a call it refuses"},

    {.file = "src/kit/switches.cpp",
     .reach = Reach::Environment,
     .reads = "environ",
     .why = "the switches' reader: every VORRENDAL_ variable, and only it"},
    // Not the game's switches: the variables of the desktop and of the
    // system that say where things are.
    {.file = "src/kit/dialog_window.cpp",
     .reach = Reach::Environment,
     .reads = "SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY",
     .why = "not switches: the display the desktop names, asked as SDL asks it"},
    {.file = "src/shell/folders.cpp",
     .reach = Reach::Environment,
     .reads = "XDG_DATA_HOME HOME",
     .why = "not switches: where the player's folder is by the desktop's rules"},
    {.file = "src/archive/archive_fuzz.cpp",
     .reach = Reach::Environment,
     .reads = "TMPDIR",
     .why = "not a switch: the fuzz harness's scratch folder"},

    {.file = "src/playerfile/player_file.cpp",
     .reach = Reach::FileOpen,
     .why = "the one open for reading of a file a player may have put in place, and of a folder's listing"},
    {.file = "src/savedata/file_io.cpp",
     .reach = Reach::FileOpen,
     .why = "the save layer's writes, its lock, its syncs and its listings"},
    {.file = "src/savedata/leftover_maker.cpp", .reach = Reach::FileOpen, .why = "a process's /proc entry: does it still run"},
    {.file = "src/kit/kit_core.cpp", .reach = Reach::FileOpen, .why = "the trace file, written"},
    {.file = "src/kit/png.cpp", .reach = Reach::FileOpen, .why = "a dumped frame, written"},
    {.file = "src/kit/sound.cpp", .reach = Reach::FileOpen, .why = "/dev/null, for the sound libraries' own lines"},
    {.file = "src/dungeon/floor_map.cpp",
     .reach = Reach::FileOpen,
     .why = "the data tool's floor maps, written into the game folder"},
    {.file = "src/archive/archive_fuzz.cpp", .reach = Reach::FileOpen, .why = "the fuzz harness's scratch file"},
    {.file = "src/savedata/fuzz_load.cpp", .reach = Reach::FileOpen, .why = "the fuzz harness's own folder"},
    {.file = "tools/dxapack/main.cpp",
     .reach = Reach::FileOpen,
     .why = "the packer's archive, written"},
    {.file = "tools/assetgen/music.cpp", .reach = Reach::FileOpen, .why = "the generated music, written"},
    {.file = "tools/assetgen/sound.cpp", .reach = Reach::FileOpen, .why = "the generated sounds, written"},
};

// One use in a source: where, what kind, and what of it (the name written,
// and for the environment the variable read).
struct Use {
  int line;
  Reach reach;
  std::string what;
  bool operator==(const Use&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Use& u) {
  return out << "line " << u.line << ": " << Named(u.reach) << " (" << u.what << ")";
}

bool OneOf(const std::string& word, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}

// The variable a read of the environment names, from the source itself (the
// scan blanks literals): the literal after the call's parenthesis, or
// "(not a literal)".
std::string VariableAt(const std::string& source, std::size_t paren) {
  std::size_t at = paren + 1;
  while (at < source.size() && source[at] == ' ') ++at;
  if (at >= source.size() || source[at] != '"') return "(not a literal)";
  const std::size_t end = source.find('"', at + 1);
  return end == std::string::npos ? "(not a literal)" : source.substr(at + 1, end - at - 1);
}

std::vector<Use> Uses(const std::string& source) {
  // Most files hold none of the words: they are not scanned.
  constexpr const char* kWords[] = {"stderr", "STDERR", "cerr", "clog", "perror", "getenv", "environ",
                                    "stream", "filebuf", "open", "creat", "mkstemp"};
  if (std::none_of(std::begin(kWords), std::end(kWords),
                   [&](const char* w) { return source.find(w) != std::string::npos; }))
    return {};
  const std::vector<Token> t = Tokens(CodeOnly(source));
  std::vector<Use> out;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const std::string& x = t[k].text;
    const bool called = k + 1 < t.size() && t[k + 1].text == "(";
    // A member of that name (a table's open) opens nothing itself.
    const bool member = k > 0 && (t[k - 1].text == "." || t[k - 1].text == ">");
    const auto line = [&] {
      const auto at = source.begin() + static_cast<std::ptrdiff_t>(t[k].at);
      return 1 + static_cast<int>(std::count(source.begin(), at, '\n'));
    };
    if (OneOf(x, {"stderr", "STDERR_FILENO", "cerr", "clog", "perror"})) {
      out.push_back({line(), Reach::Stderr, x});
    } else if (OneOf(x, {"getenv", "secure_getenv", "SDL_getenv"}) && called) {
      out.push_back({line(), Reach::Environment, VariableAt(source, t[k + 1].at)});
    } else if (x == "environ") {
      out.push_back({line(), Reach::Environment, x});
    } else if (OneOf(x, {"ifstream", "ofstream", "fstream", "filebuf"}) ||
               (OneOf(x, {"fopen", "freopen", "open", "openat", "creat", "opendir", "mkstemp"}) && called &&
                !member)) {
      out.push_back({line(), Reach::FileOpen, x});
    }
  }
  return out;
}

// The uses of a file that the list does not give it, in words.
std::vector<std::string> Misplaced(const std::string& file, const std::string& source) {
  std::vector<std::string> out;
  for (const Use& use : Uses(source)) {
    const Place* place = nullptr;
    for (const Place& p : kPlaces)
      if (file == p.file && use.reach == p.reach) place = &p;
    bool allowed = place != nullptr;
    if (place && use.reach == Reach::Environment) {
      std::istringstream reads(place->reads);
      allowed = false;
      for (std::string name; reads >> name;) allowed = allowed || name == use.what;
    }
    if (!allowed) {
      std::ostringstream line;
      line << file << ":" << use.line << ": " << Named(use.reach) << " (" << use.what << ") outside its place";
      out.push_back(line.str());
    }
  }
  return out;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(OnePlace, TheScanFindsEachReachAndNothingElse) {
  const std::string sample =
      "void F(Table& table) {\n"
      "  std::fprintf(stderr, \"x\\n\");\n"
      "  const char* home = std::getenv(\"HOME\");\n"
      "  std::FILE* f = std::fopen(path, \"rb\");\n"
      "  const int fd = ::open(path, O_RDONLY);\n"
      "  table.open(path);\n"
      "  bool open = SDL_getenv(name) != nullptr;\n"
      "  // std::getenv(\"NOT_READ\") in a comment, stderr too\n"
      "  const char* words = \"stderr, getenv(\\\"X\\\"), fopen(p)\";\n"
      "  std::ifstream in(path);\n"
      "}\n";
  EXPECT_EQ(Uses(sample), (std::vector<Use>{{2, Reach::Stderr, "stderr"},
                                            {3, Reach::Environment, "HOME"},
                                            {4, Reach::FileOpen, "fopen"},
                                            {5, Reach::FileOpen, "open"},
                                            {7, Reach::Environment, "(not a literal)"},
                                            {10, Reach::FileOpen, "ifstream"}}));
  // In the player's folder's place, only HOME is its own.
  EXPECT_EQ(Misplaced("src/shell/folders.cpp", sample),
            (std::vector<std::string>{"src/shell/folders.cpp:2: a write to stderr (stderr) outside its place",
                                      "src/shell/folders.cpp:4: an open of a file (fopen) outside its place",
                                      "src/shell/folders.cpp:5: an open of a file (open) outside its place",
                                      "src/shell/folders.cpp:7: a read of the environment ((not a literal)) outside "
                                      "its place",
                                      "src/shell/folders.cpp:10: an open of a file (ifstream) outside its place"}));
  // A switch read outside the switches' reader is misplaced even where the
  // environment may be read.
  EXPECT_EQ(Misplaced("src/shell/folders.cpp", "auto v = std::getenv(\"VORRENDAL_FRAMES\");\n"),
            (std::vector<std::string>{
                "src/shell/folders.cpp:1: a read of the environment (VORRENDAL_FRAMES) outside its place"}));
}

TEST(OnePlace, EveryReachOfTheGamesSourcesIsInItsPlace) {
  namespace fs = std::filesystem;
  const fs::path root(VORRENDAL_SOURCE_DIR);
  std::vector<std::string> misplaced;
  std::vector<std::string> used;  // "file reach" of every use found
  int files = 0;
  // The build's tools too: their lines are the game's own kind of line.
  for (const char* tree : {"src", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      const std::string source = Read(entry.path());
      for (const std::string& line : Misplaced(file, source)) misplaced.push_back(line);
      for (const Use& use : Uses(source)) used.push_back(file + " " + Named(use.reach));
    }
  }
  EXPECT_GT(files, 500);
  std::sort(misplaced.begin(), misplaced.end());
  EXPECT_EQ(misplaced, std::vector<std::string>{}) << "each belongs in its one place, or in the list with its reason";
  for (const Place& p : kPlaces) {
    EXPECT_NE(std::find(used.begin(), used.end(), std::string(p.file) + " " + Named(p.reach)), used.end())
        << p.file << " no longer needs " << Named(p.reach) << ": its entry goes";
    // The game's own switches are read by their reader alone.
    if (p.reach == Reach::Environment && std::string(p.file) != "src/kit/switches.cpp") {
      EXPECT_EQ(std::string(p.reads).find("VORRENDAL"), std::string::npos) << p.file;
    }
  }
}

}  // namespace one_place_test
