// What reaches outside the game has one place each, held here so that a
// second way cannot come back unnoticed: a line on stderr goes through the
// report helper, and stdout is written by a program's usage and the build
// tool's tally alone; a variable of the environment is read where the list
// below says (the game's own switches only by the switches' reader), a file
// is opened by the one open of a player's file or by a writer the list
// names, a folder is listed by the one listing and made by the one maker of
// folders, and what is on the disk is removed, moved, copied over or emptied
// in place by the save layer's file layer alone, but for the few files the
// list names with their reasons; no other program is run. A function that
// writes at a path its caller gives (a listed writer) reaches the disk for
// each caller, which is listed too; a name a #define spells is used where
// the macro is; an alias of the file system namespace holds in every file,
// wherever it is declared; a name pasted together or a system call given
// by a number is no use the scan can read, and refused. Each entry names
// the calls its file may make, each as many times as the file makes it. A
// new use elsewhere, or of another call in a listed file, fails the tree's
// test with its file and line; a call made more often than its entry names
// it fails with every line that makes it, as the scan cannot tell the new
// one from the old; so does a call an entry names that its file no longer
// makes as often.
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

namespace one_place_test {

using structure_scan::CodeOnly;
using structure_scan::Token;
using structure_scan::Tokens;

enum class Reach {
  Stderr,
  Stdout,
  Environment,
  FileOpen,
  Listing,
  Removal,
  Move,
  Program,
  Folder,
  Emptying,
  Writer,
  Unread
};

const char* Named(Reach reach) {
  switch (reach) {
    case Reach::Stderr: return "a write to stderr";
    case Reach::Stdout: return "a write to stdout";
    case Reach::Environment: return "a read of the environment";
    case Reach::FileOpen: return "an open of a file";
    case Reach::Listing: return "a listing of a folder";
    case Reach::Removal: return "a removal from the disk";
    case Reach::Move: return "a move on the disk";
    case Reach::Program: return "a run of another program";
    case Reach::Folder: return "a folder made";
    case Reach::Emptying: return "a file emptied in place";
    case Reach::Writer: return "a call of a listed writer";
    case Reach::Unread: return "a call the scan cannot read";
  }
  return "";
}

struct Place {
  const char* file;
  Reach reach;
  // What of it the file may use, separated by spaces, each once for each
  // use: for the environment the variables it reads ("environ" for the
  // whole of it), for the others the names it calls. Anything else is
  // misplaced, so a second open in a file that may open one thing fails as
  // one in a file not listed.
  const char* uses;
  const char* why;
};

// Every file of src/ and tools/ that may do each, and why there.
constexpr Place kPlaces[] = {
    {.file = "src/kit/report.cpp",
     .reach = Reach::Stderr,
     .uses = "stderr",
     .why = "the one writer of the game's lines"},
    {.file = "src/kit/command_line.h",
     .reach = Reach::Stderr,
     .uses = "stderr stderr",
     .why = "a program's usage after a call it refuses, written and flushed"},
    {.file = "src/kit/command_line.h",
     .reach = Reach::Stdout,
     .uses = "stdout stdout stdout stdout",
     .why = "a program's usage, asked for, held whole until its flush, and whether it reached stdout"},
    {.file = "tools/assetgen/main.cpp",
     .reach = Reach::Stdout,
     .uses = "printf",
     .why = "the build's tally of the assets made"},

    {.file = "src/kit/switches.cpp",
     .reach = Reach::Environment,
     .uses = "environ environ",
     .why = "the switches' reader: every VORRENDAL_ variable, and only it"},
    // Not the game's switches: the variables of the desktop and of the
    // system that say where things are.
    {.file = "src/kit/dialog_window.cpp",
     .reach = Reach::Environment,
     .uses = "SDL_VIDEODRIVER SDL_HINT_VIDEODRIVER DISPLAY DISPLAY WAYLAND_DISPLAY WAYLAND_DISPLAY",
     .why = "not switches: the display the desktop names, asked as SDL asks it"},
    {.file = "src/shell/folders.cpp",
     .reach = Reach::Environment,
     .uses = "XDG_DATA_HOME HOME",
     .why = "not switches: where the player's folder is by the desktop's rules"},
    {.file = "src/archive/archive_fuzz.cpp",
     .reach = Reach::Environment,
     .uses = "TMPDIR",
     .why = "not a switch: the fuzz harness's scratch folder"},

    {.file = "src/playerfile/player_file.cpp",
     .reach = Reach::FileOpen,
     .uses = "open opendir",
     .why = "the one open for reading of a file a player may have put in place, and of a folder's listing"},
    {.file = "src/playerfile/player_file.cpp",
     .reach = Reach::Listing,
     .uses = "readdir",
     .why = "the one listing, which tells a failed read from the end of a folder"},
    {.file = "src/savedata/file_io.cpp",
     .reach = Reach::FileOpen,
     .uses = "open open open",
     .why = "the save layer's writes, its lock and its syncs"},
    {.file = "src/savedata/file_io.cpp",
     .reach = Reach::Removal,
     .uses = "rmdir rmdir rmdir unlink unlink unlink unlink",
     .why = "the one removal, which enters no link and no other file system and removes only what it was given, "
            "an empty folder no sign tells from a mount point by the kernel's own refusal"},
    {.file = "src/savedata/file_io.cpp",
     .reach = Reach::Move,
     .uses = "rename renameat2 renameat2",
     .why = "the one move, by which a save's file is put in place whole, or kept beside the one it would replace"},
    // Below the save layer, or no part of the game: each removes only a file
    // it made itself a moment before.
    {.file = "src/kit/new_folders.cpp",
     .reach = Reach::Removal,
     .uses = "unlink",
     .why = "a folder's check before the run makes anything: a file of its own, made with O_EXCL and removed at once"},
    {.file = "src/kit/png.cpp",
     .reach = Reach::Removal,
     .uses = "remove",
     .why = "a dumped frame cut short, and only while it is still the regular file this write made"},
    {.file = "tools/dxapack/main.cpp",
     .reach = Reach::Removal,
     .uses = "unlink",
     .why = "the packer's own temporary file, when writing it failed"},
    {.file = "tools/dxapack/main.cpp",
     .reach = Reach::Move,
     .uses = "rename",
     .why = "the packer's archive put in place whole, over the one it replaces"},
    {.file = "tools/assetgen/main.cpp",
     .reach = Reach::Removal,
     .uses = "unlink",
     .why = "a generated file's temporary name: what a cut run left there, or a write that failed"},
    {.file = "tools/assetgen/main.cpp",
     .reach = Reach::Move,
     .uses = "rename",
     .why = "a generated file put in place whole, over the one it replaces, never written through"},
    {.file = "src/archive/archive_fuzz.cpp",
     .reach = Reach::Removal,
     .uses = "unlink",
     .why = "the fuzz harness's scratch file, which it made"},
    {.file = "src/savedata/fuzz_load.cpp",
     .reach = Reach::Removal,
     .uses = "unlink",
     .why = "the fuzz harness's slot files, in the scratch save folder it made"},
    {.file = "src/savedata/file_copy.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "a save's file copied where the file system makes no second name"},
    {.file = "src/savedata/leftover_maker.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "a process's /proc entry: does it still run"},
    {.file = "src/kit/records.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "the trace file and a dumped frame, checked on what is opened, at the start and as each is written"},
    {.file = "src/kit/records.cpp",
     .reach = Reach::Emptying,
     .uses = "ftruncate",
     .why = "the trace file and a dumped frame, emptied only once the open has found them the game's own"},
    {.file = "src/kit/new_folders.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "a folder's new entry, tried before the run makes anything"},
    {.file = "src/kit/png.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "a picture a tool or a test writes, never through a link"},
    {.file = "src/kit/png.cpp",
     .reach = Reach::Emptying,
     .uses = "O_TRUNC",
     .why = "a picture a tool or a test writes anew, never through a link"},
    {.file = "src/kit/sound.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "/dev/null, for the sound libraries' own lines"},
    {.file = "src/archive/archive_fuzz.cpp",
     .reach = Reach::FileOpen,
     .uses = "mkstemp open",
     .why = "the fuzz harness's scratch file, made and written"},
    {.file = "src/archive/archive_fuzz.cpp",
     .reach = Reach::Emptying,
     .uses = "O_TRUNC",
     .why = "the fuzz harness's scratch file, which it made, written anew for each input"},
    {.file = "src/savedata/fuzz_load.cpp",
     .reach = Reach::FileOpen,
     .uses = "open",
     .why = "the fuzz harness's way back to the caller's folder"},
    {.file = "src/savedata/fuzz_load.cpp",
     .reach = Reach::Folder,
     .uses = "mkdtemp",
     .why = "the fuzz harness's scratch save folder"},

    // The one maker of folders and the save layer's: every other folder is
    // made through MakeFolders.
    {.file = "src/kit/new_folders.cpp",
     .reach = Reach::Folder,
     .uses = "mkdir",
     .why = "MakeFolders, by which the game and its tools make the player's, the record's and the assets' folders"},
    {.file = "src/savedata/file_io.cpp",
     .reach = Reach::Folder,
     .uses = "mkdir mkdir mkdir",
     .why = "the save layer's folders, each made new or found standing, as its files are"},
    {.file = "tools/dxapack/main.cpp",
     .reach = Reach::FileOpen,
     .uses = "mkstemp",
     .why = "the packer's archive, written"},
    {.file = "tools/assetgen/music.cpp",
     .reach = Reach::FileOpen,
     .uses = "fopen",
     .why = "the generated music, written"},
    {.file = "tools/assetgen/sound.cpp",
     .reach = Reach::FileOpen,
     .uses = "fopen",
     .why = "the generated sounds, written"},

    // The callers of the writers below: each reaches the disk as the
    // writer's own calls do.
    {.file = "tools/assetgen/canvas.cpp",
     .reach = Reach::Writer,
     .uses = "WritePngFile",
     .why = "a generated picture, written at its temporary name"},
    {.file = "src/kit/png.cpp",
     .reach = Reach::Writer,
     .uses = "WritePng",
     .why = "a picture written at a path, by the writer of an open file"},
    {.file = "src/kit/kit_core.cpp",
     .reach = Reach::Writer,
     .uses = "OpenRecord OpenRecord WritePng",
     .why = "the trace opened, and a dumped frame opened and written, as a record of the run"},
    {.file = "src/shell/folders.cpp",
     .reach = Reach::Writer,
     .uses = "RemoveFile RemoveFile WriteNew LinkNew RenameNew",
     .why = "the player's copy of a file, made where nothing stands by the save layer's writes"},
};

// The functions that write, empty, remove or move a file at a path their
// caller gives: a new caller reaches the disk as a listed call does, so
// that each caller is on the list too (Reach::Writer). The save layer's
// own files call its file layer freely: the layer is that place.
struct Writer {
  const char* name;
  const char* layer;  // the folder whose files call it freely, or ""
};

constexpr Writer kWriters[] = {
    {.name = "WritePngFile", .layer = ""},          {.name = "WritePng", .layer = ""},
    {.name = "OpenRecord", .layer = ""},            {.name = "WriteNew", .layer = "src/savedata/"},
    {.name = "RemoveFile", .layer = "src/savedata/"}, {.name = "Rename", .layer = "src/savedata/"},
    {.name = "RenameNew", .layer = "src/savedata/"},  {.name = "MoveNew", .layer = "src/savedata/"},
    {.name = "Exchange", .layer = "src/savedata/"},   {.name = "RemoveFolder", .layer = "src/savedata/"},
    {.name = "MakeDir", .layer = "src/savedata/"},    {.name = "MakeNewDir", .layer = "src/savedata/"},
    {.name = "LinkOrCopy", .layer = "src/savedata/"}, {.name = "LinkNew", .layer = "src/savedata/"},
};

const Writer* WriterNamed(const std::string& name) {
  for (const Writer& w : kWriters) {
    if (name == w.name) return &w;
  }
  return nullptr;
}

std::vector<Place> AllPlaces() {
  std::vector<Place> out(std::begin(kPlaces), std::end(kPlaces));
  return out;
}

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
// scan blanks literals): the literal after the call's parenthesis, or SDL's
// name of a hint, or "(not a literal)".
std::string VariableAt(const std::string& source, std::size_t paren) {
  std::size_t at = paren + 1;
  while (at < source.size() && source[at] == ' ') ++at;
  if (source.compare(at, 9, "SDL_HINT_") == 0) {
    std::size_t end = at;
    while (end < source.size() && structure_scan::IdChar(source[end])) ++end;
    return source.substr(at, end - at);
  }
  if (at >= source.size() || source[at] != '"') return "(not a literal)";
  const std::size_t end = source.find('"', at + 1);
  return end == std::string::npos ? "(not a literal)" : source.substr(at + 1, end - at - 1);
}

// The code with its #include lines blanked: <fstream> names a header, not
// a stream.
std::string WithoutIncludes(std::string code) {
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t end = std::min(code.find('\n', at), code.size());
    const std::size_t first = code.find_first_not_of(" \t", at);
    if (first < end && code[first] == '#' && code.find("include", first) < end) {
      code.replace(first, end - first, end - first, ' ');
    }
    at = end + 1;
  }
  return code;
}

// How many arguments the call whose parenthesis is t[open] is given: its
// commas outside inner brackets, plus one unless it is empty.
std::size_t Arguments(const std::vector<Token>& t, std::size_t open) {
  std::size_t commas = 0;
  int depth = 0;
  for (std::size_t k = open; k < t.size(); ++k) {
    const std::string& x = t[k].text;
    if (OneOf(x, {"(", "[", "{"})) ++depth;
    if (OneOf(x, {")", "]", "}"}) && --depth == 0) return k == open + 1 ? 0 : commas + 1;
    if (x == "," && depth == 1) ++commas;
  }
  return commas + 1;
}

// The names the file system namespace goes by: its own, the usual alias,
// the `known` ones and any alias the code declares for one of them
// (`namespace stdfs = std::filesystem;`).
std::vector<std::string> FileSystemNames(const std::vector<Token>& t, const std::vector<std::string>& known = {}) {
  std::vector<std::string> names = {"fs", "filesystem"};
  for (const std::string& name : known) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  for (std::size_t k = 0; k + 3 < t.size(); ++k) {
    if (t[k].text != "namespace" || t[k + 2].text != "=") continue;
    std::size_t end = k + 3;
    while (end < t.size() && t[end].text != ";") ++end;
    if (end < t.size() && std::find(names.begin(), names.end(), t[end - 1].text) != names.end() &&
        std::find(names.begin(), names.end(), t[k + 1].text) == names.end()) {
      names.push_back(t[k + 1].text);
    }
  }
  return names;
}

// Which bytes of the code stand in the text of a #define, its continued
// lines too: a name there is spelt for every place the macro is used, as
// if called there (`#define DROP unlink` makes `DROP(path)` a removal).
std::vector<bool> InDefines(const std::string& code) {
  std::vector<bool> in(code.size(), false);
  for (std::size_t at = 0; at < code.size();) {
    std::size_t end = std::min(code.find('\n', at), code.size());
    const std::size_t first = code.find_first_not_of(" \t", at);
    const std::size_t word = first < end && code[first] == '#' ? code.find_first_not_of(" \t", first + 1) : end;
    if (word < end && code.compare(word, 6, "define") == 0) {
      // A line that ends in a backslash goes on in the next.
      while (end < code.size() && code[end - 1] == '\\') end = std::min(code.find('\n', end + 1), code.size());
      const auto from = in.begin() + static_cast<std::ptrdiff_t>(word + 6);
      std::fill(from, in.begin() + static_cast<std::ptrdiff_t>(end), true);
    }
    at = end + 1;
  }
  return in;
}

// The uses of a source; `aliases` are the names the rest of the tree gives
// the file system namespace (in a header it includes).
std::vector<Use> Uses(const std::string& source, const std::vector<std::string>& aliases = {}) {
  const std::string code = WithoutIncludes(CodeOnly(source));
  const std::vector<Token> t = Tokens(code);
  const std::vector<bool> inDefine = InDefines(code);
  const std::vector<std::string> fileSystem = FileSystemNames(t, aliases);
  std::vector<Use> out;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const std::string& x = t[k].text;
    const bool spelt = inDefine[t[k].at];
    const bool paren = k + 1 < t.size() && t[k + 1].text == "(";
    const bool called = paren || spelt;
    // A member of that name (a table's open, a stream's write) is none of
    // these itself.
    const bool member = k > 0 && (t[k - 1].text == "." || t[k - 1].text == ">");
    const auto line = [&] {
      const auto at = source.begin() + static_cast<std::ptrdiff_t>(t[k].at);
      return 1 + static_cast<int>(std::count(source.begin(), at, '\n'));
    };
    const auto use = [&](Reach reach, const std::string& what) { out.push_back({line(), reach, what}); };
    // A write to descriptor 1 or 2 by number.
    const auto onDescriptor = [&](const char* number) {
      return called && k + 3 < t.size() && t[k + 2].text == number && OneOf(t[k + 3].text, {",", ")"});
    };
    const auto of = [&](std::initializer_list<const char*> spaces) {
      return k >= 3 && t[k - 1].text == ":" && t[k - 2].text == ":" && OneOf(t[k - 3].text, spaces);
    };
    // Named in the global or the standard namespace: std::system and
    // ::system are the C library's, whatever a class calls a member.
    const bool qualified = k >= 2 && t[k - 1].text == ":" && t[k - 2].text == ":";
    // Named in the standard library's file system namespace: fs::copy is
    // no std::copy.
    const bool ofFileSystem =
        qualified && k >= 3 && std::find(fileSystem.begin(), fileSystem.end(), t[k - 3].text) != fileSystem.end();
    const bool ofLibrary = of({"std"}) || (qualified && (k < 3 || !structure_scan::IdChar(t[k - 3].text[0])));
    if (member) continue;
    // After a type, the name is declared, not called: a member function
    // `int error() const` is not glibc's error(). A keyword before it is
    // no type: `else warnx(...)` calls.
    const bool declared =
        !spelt && k > 0 &&
        !OneOf(t[k - 1].text, {"return", "else", "do", "case", "throw", "co_return", "co_yield", "co_await", "and",
                               "or", "not"}) &&
        (std::isalpha(static_cast<unsigned char>(t[k - 1].text[0])) || t[k - 1].text[0] == '_');
    // A member given its first value in a constructor's list (`: system(nullptr),`)
    // is not called: after ':' or ',', its ')' followed by ',' or '{'.
    const auto initialized = [&] {
      if (!paren || k == 0 || !OneOf(t[k - 1].text, {":", ","}) || (k >= 2 && t[k - 2].text == ":")) return false;
      int depth = 0;
      for (std::size_t c = k + 1; c < t.size(); ++c) {
        if (t[c].text == "(") ++depth;
        if (t[c].text == ")" && --depth == 0) return c + 1 < t.size() && OneOf(t[c + 1].text, {",", "{"});
      }
      return false;
    };
    // Unqualified, a copy of that name is the file system's: after `using
    // namespace std::filesystem`, or given a path (found by its namespace).
    // The algorithms are spelt std::copy and std::ranges::copy.
    const auto fileSystemCall = [&] {
      return ofFileSystem || (called && !qualified && !declared && !initialized());
    };
    // A definition of a member of a class (`bool Canvas::WritePng(`): the
    // type before the qualified name declares it.
    const auto definesMember = [&] {
      std::size_t j = k;
      while (j >= 3 && t[j - 1].text == ":" && t[j - 2].text == ":" && structure_scan::IdChar(t[j - 3].text[0])) j -= 3;
      return j != k && j > 0 && structure_scan::IdChar(t[j - 1].text[0]) &&
             !OneOf(t[j - 1].text, {"return", "else", "do", "case", "throw", "co_return", "co_await"});
    };
    // Pasted, a name is made that no token holds: the scan cannot read it.
    if (x == "#" && k + 1 < t.size() && t[k + 1].text == "#" && t[k + 1].at == t[k].at + 1) {
      use(Reach::Unread, "##");
      ++k;
      continue;
    }
    if (OneOf(x, {"stderr", "STDERR_FILENO", "cerr", "clog", "wcerr", "wclog", "perror", "psignal", "psiginfo"}) ||
        x.starts_with("SDL_Log")) {
      use(Reach::Stderr, x.starts_with("SDL_Log") ? "SDL_Log" : x);
    } else if (OneOf(x, {"write", "dprintf", "vdprintf", "pwrite", "writev", "fdopen"}) && onDescriptor("2")) {
      use(Reach::Stderr, x + "(2)");
    } else if (OneOf(x, {"stdout", "STDOUT_FILENO", "cout", "wcout"}) ||
               (OneOf(x, {"printf", "vprintf", "wprintf", "vwprintf", "puts", "putchar", "putwchar"}) && called &&
                !declared)) {
      use(Reach::Stdout, x);
    } else if (OneOf(x, {"print", "println", "vprint_unicode", "vprint_nonunicode"}) && called && !declared) {
      // Given a stream first, the stream's own name is the use; given
      // none, the standard output is.
      if (k + 2 < t.size() && !OneOf(t[k + 2].text, {"stderr", "stdout"})) use(Reach::Stdout, x);
    } else if (OneOf(x, {"write", "dprintf", "vdprintf", "pwrite", "writev", "fdopen"}) && onDescriptor("1")) {
      use(Reach::Stdout, x + "(1)");
    } else if ((OneOf(x, {"remove_all", "rmdir", "unlink", "unlinkat", "nftw", "nftw64"}) && !declared) ||
               OneOf(x, {"SYS_unlink", "SYS_unlinkat", "SYS_rmdir", "__NR_unlink", "__NR_unlinkat", "__NR_rmdir"})) {
      use(Reach::Removal, x);
    } else if (x == "remove" && called && !declared &&
               (ofFileSystem || ((!paren || Arguments(t, k + 1) <= 2) && !of({"ranges"})))) {
      // The C library's and the file system's remove take a path (and an
      // error code); the algorithm of that name takes a range and a value,
      // or two iterators and a value.
      use(Reach::Removal, x);
    } else if ((OneOf(x, {"rename", "renameat", "renameat2"}) && !declared) ||
               OneOf(x, {"SYS_rename", "SYS_renameat", "SYS_renameat2", "__NR_rename", "__NR_renameat",
                         "__NR_renameat2"})) {
      // A move puts a file where another may stand: it removes that one.
      use(Reach::Move, x);
    } else if (OneOf(x, {"err", "errx", "verr", "verrx", "warn", "warnx", "vwarn", "vwarnx", "error",
                         "error_at_line"}) &&
               called && !declared) {
      use(Reach::Stderr, x);
    } else if (OneOf(x, {"getenv", "secure_getenv", "__secure_getenv", "SDL_getenv"}) || x.starts_with("SDL_GetHint")) {
      // Not called here, its address is taken to be called elsewhere.
      use(Reach::Environment, called ? VariableAt(source, t[k + 1].at) : "(its address)");
    } else if (OneOf(x, {"environ", "__environ", "_environ"})) {
      use(Reach::Environment, x);
    } else if (x == "main" && paren && declared && !qualified && Arguments(t, k + 1) >= 3) {
      // main's third parameter is the whole environment, as environ is.
      use(Reach::Environment, "envp");
    } else if (OneOf(x, {"system", "execl", "execle", "execlp", "execv", "execve", "execvp", "execvpe", "fexecve",
                         "posix_spawn", "posix_spawnp"}) &&
               !declared && (ofLibrary || (called && !qualified && !initialized()))) {
      use(Reach::Program, x);
    } else if ((OneOf(x, {"mkdir", "mkdirat", "mkdtemp", "create_directory", "create_directories"}) && !declared) ||
               OneOf(x, {"SYS_mkdir", "SYS_mkdirat", "__NR_mkdir", "__NR_mkdirat"})) {
      use(Reach::Folder, x);
    } else if ((OneOf(x, {"truncate", "truncate64", "ftruncate", "ftruncate64", "resize_file"}) && !declared) ||
               OneOf(x, {"O_TRUNC", "SYS_truncate", "SYS_ftruncate", "__NR_truncate", "__NR_ftruncate"})) {
      // What the file held is lost, as by a removal, under the same name.
      use(Reach::Emptying, x);
    } else if (OneOf(x, {"overwrite_existing", "update_existing"})) {
      // A copy told to write over what stands removes that file, as a move
      // does, wherever the option is spelt.
      use(Reach::Removal, x);
    } else if (x.ends_with("fstream") || x.ends_with("filebuf") ||
               (OneOf(x, {"fopen", "fopen64", "freopen", "freopen64", "open", "open64", "openat", "openat64",
                          "openat2", "open_by_handle_at", "creat", "creat64", "opendir", "mkstemp", "mkstemp64",
                          "mkstemps", "mkostemp", "mkostemps", "tmpfile", "tmpfile64", "popen", "SDL_RWFromFile",
                          "SDL_LoadFile"}) &&
                called) ||
               OneOf(x, {"SYS_open", "SYS_openat", "SYS_openat2", "SYS_creat", "SYS_open_by_handle_at", "__NR_open",
                         "__NR_openat", "__NR_openat2", "__NR_creat", "__NR_open_by_handle_at"})) {
      use(Reach::FileOpen, x);
    } else if (OneOf(x, {"directory_iterator", "recursive_directory_iterator"}) ||
               (OneOf(x, {"readdir", "readdir64", "readdir_r", "scandir", "scandir64", "scandirat", "ftw",
                          "fts_open", "glob", "getdents", "getdents64"}) &&
                called) ||
               (x == "is_empty" && called && !declared) || (x == "copy" && fileSystemCall())) {
      // A copy of a folder lists it, and so does asking if it is empty.
      use(Reach::Listing, x);
    } else if (x == "copy_file" && fileSystemCall()) {
      use(Reach::FileOpen, x);
    } else if (x == "syscall" && called && !declared && !qualified &&
               !(paren && k + 2 < t.size() &&
                 (t[k + 2].text.starts_with("SYS_") || t[k + 2].text.starts_with("__NR_")))) {
      // Given a number or a variable for the call, it may be any of them.
      use(Reach::Unread, x);
    } else if (WriterNamed(x) && !declared && !definesMember()) {
      // Named anywhere, called or its address taken.
      use(Reach::Writer, x);
    }
  }
  return out;
}

// How many times the words name the word.
int Listed(const char* words, const std::string& word) {
  std::istringstream in(words);
  int times = 0;
  for (std::string w; in >> w;) times += w == word;
  return times;
}

// How many uses of a kind the list gives a file.
int Given(const std::vector<Place>& places, const std::string& file, Reach reach, const std::string& what) {
  int times = 0;
  for (const Place& p : places) {
    if (file == p.file && reach == p.reach) times += Listed(p.uses, what);
  }
  return times;
}

// The uses of a file that the list does not give it, in words. A call made
// more often than the entry names it is given with each of its lines: which
// of them is the new one, the order in the file does not tell.
std::vector<std::string> Misplaced(const std::string& file, const std::string& source,
                                    const std::vector<std::string>& aliases = {}) {
  const std::vector<Place> places = AllPlaces();
  const std::vector<Use> uses = Uses(source, aliases);
  std::vector<std::string> out;
  for (const Use& use : uses) {
    if (use.reach == Reach::Writer && *WriterNamed(use.what)->layer != '\0' &&
        file.starts_with(WriterNamed(use.what)->layer)) {
      continue;
    }
    const int given = Given(places, file, use.reach, use.what);
    const auto same = [&](const Use& u) { return u.reach == use.reach && u.what == use.what; };
    const int made = static_cast<int>(std::count_if(uses.begin(), uses.end(), same));
    if (made <= given) continue;
    std::ostringstream line;
    line << file << ":" << use.line << ": " << Named(use.reach) << " (" << use.what << ") outside its place";
    if (given > 0) line << ": " << made << " in the file where its entry names " << given;
    out.push_back(line.str());
  }
  return out;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of the tree: its path from the top, and what it holds.
struct Source {
  std::string file;
  std::string text;
};

// The names the tree's files give the file system namespace, in whichever
// file (a header declares one for every file that includes it), an alias
// of an alias too.
std::vector<std::string> TreeAliases(const std::vector<Source>& sources) {
  std::vector<std::string> names;
  for (std::size_t before = 1; before != names.size();) {
    before = names.size();
    for (const Source& s : sources) {
      if (s.text.find("namespace") != std::string::npos) names = FileSystemNames(Tokens(CodeOnly(s.text)), names);
    }
  }
  return names;
}

// What of the files is out of its place, in the files' order.
std::vector<std::string> MisplacedInTree(const std::vector<Source>& sources) {
  const std::vector<std::string> aliases = TreeAliases(sources);
  std::vector<std::string> out;
  for (const Source& s : sources) {
    for (std::string& line : Misplaced(s.file, s.text, aliases)) out.push_back(std::move(line));
  }
  return out;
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

// Each way round the one place, a line of code each, and what the scan
// makes of it (nothing, for the ones that reach nothing).
TEST(OnePlace, TheScanFindsTheWaysRoundItsWords) {
  const struct {
    const char* code;
    std::vector<Use> uses;
  } cases[] = {
      {"SDL_Log(\"x\");", {{1, Reach::Stderr, "SDL_Log"}}},
      {"SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, \"x\");", {{1, Reach::Stderr, "SDL_Log"}}},
      {"SDL_LogSetOutputFunction(Out, nullptr);", {{1, Reach::Stderr, "SDL_Log"}}},
      {"::write(2, text, size);", {{1, Reach::Stderr, "write(2)"}}},
      {"dprintf(2, \"%s\", text);", {{1, Reach::Stderr, "dprintf(2)"}}},
      {"write(fd, text, size);", {}},
      {"::write(20, text, size);", {}},
      {"out.write(2, size);", {}},
      {"std::wcerr << L\"x\";", {{1, Reach::Stderr, "wcerr"}}},
      {"warnx(\"x\");", {{1, Reach::Stderr, "warnx"}}},
      {"int error() const { return error_; }", {}},
      {"return error(1, 0, \"x\");", {{1, Reach::Stderr, "error"}}},
      {"auto* read = &std::getenv;", {{1, Reach::Environment, "(its address)"}}},
      {"const auto read = secure_getenv;", {{1, Reach::Environment, "(its address)"}}},
      {"const char* d = SDL_GetHint(SDL_HINT_VIDEODRIVER);", {{1, Reach::Environment, "SDL_HINT_VIDEODRIVER"}}},
      {"SDL_GetHintBoolean(\"SDL_X\", SDL_FALSE);", {{1, Reach::Environment, "SDL_X"}}},
      {"char** all = __environ;", {{1, Reach::Environment, "__environ"}}},
      {"std::FILE* f = fopen64(path, \"rb\");", {{1, Reach::FileOpen, "fopen64"}}},
      {"const int fd = open64(path, O_RDONLY);", {{1, Reach::FileOpen, "open64"}}},
      {"FILE* p = popen(command, \"r\");", {{1, Reach::FileOpen, "popen"}}},
      {"SDL_RWops* rw = SDL_RWFromFile(path, \"rb\");", {{1, Reach::FileOpen, "SDL_RWFromFile"}}},
      {"std::basic_ifstream<char> in(path);", {{1, Reach::FileOpen, "basic_ifstream"}}},
      {"std::wifstream in(path);", {{1, Reach::FileOpen, "wifstream"}}},
      {"std::basic_filebuf<char> buffer;", {{1, Reach::FileOpen, "basic_filebuf"}}},
      {"#include <fstream>", {}},
      {"for (const auto& e : fs::directory_iterator(folder)) {}", {{1, Reach::Listing, "directory_iterator"}}},
      {"fs::recursive_directory_iterator it(folder, ec);", {{1, Reach::Listing, "recursive_directory_iterator"}}},
      {"const dirent* e = ::readdir(dir);", {{1, Reach::Listing, "readdir"}}},
      // After a keyword, a name is called, not declared.
      {"if (bad) f(); else warnx(\"x\");", {{1, Reach::Stderr, "warnx"}}},
      {"do warn(\"x\"); while (false);", {{1, Reach::Stderr, "warn"}}},
      {"std::FILE* e = fdopen(2, \"w\");", {{1, Reach::Stderr, "fdopen(2)"}}},
      {"std::FILE* f = fdopen(fd, \"w\");", {}},
      {"std::printf(\"%d\", n);", {{1, Reach::Stdout, "printf"}}},
      {"std::puts(\"x\");", {{1, Reach::Stdout, "puts"}}},
      {"std::fputs(text, stdout);", {{1, Reach::Stdout, "stdout"}}},
      {"std::cout << n;", {{1, Reach::Stdout, "cout"}}},
      {"std::print(\"{}\", n);", {{1, Reach::Stdout, "print"}}},
      {"std::println(\"{}\", n);", {{1, Reach::Stdout, "println"}}},
      {"std::println();", {{1, Reach::Stdout, "println"}}},
      {"std::println(stdout, \"{}\", n);", {{1, Reach::Stdout, "stdout"}}},
      {"std::println(stderr, \"{}\", n);", {{1, Reach::Stderr, "stderr"}}},
      {"out.println(n);", {}},
      {"::write(1, text, size);", {{1, Reach::Stdout, "write(1)"}}},
      {"std::snprintf(buffer, size, \"%d\", n);", {}},
      {"std::filesystem::remove_all(folder);", {{1, Reach::Removal, "remove_all"}}},
      {"fs::remove_all(folder, ec);", {{1, Reach::Removal, "remove_all"}}},
      {"::rmdir(path);", {{1, Reach::Removal, "rmdir"}}},
      {"unlinkat(dir, name, AT_REMOVEDIR);", {{1, Reach::Removal, "unlinkat"}}},
      {"nftw(path, Remove, 16, FTW_DEPTH);", {{1, Reach::Removal, "nftw"}}},
      {"::unlink(path.c_str());", {{1, Reach::Removal, "unlink"}}},
      {"if (unlink(path) != 0) return false;", {{1, Reach::Removal, "unlink"}}},
      {"std::filesystem::remove(path);", {{1, Reach::Removal, "remove"}}},
      {"fs::remove(path, ec);", {{1, Reach::Removal, "remove"}}},
      {"std::remove(path.c_str());", {{1, Reach::Removal, "remove"}}},
      {"::remove(Path(a, b).c_str());", {{1, Reach::Removal, "remove"}}},
      {"syscall(SYS_unlink, path);", {{1, Reach::Removal, "SYS_unlink"}}},
      {"auto* gone = &::unlink;", {{1, Reach::Removal, "unlink"}}},
      {"v.erase(std::remove(v.begin(), v.end(), x), v.end());", {}},
      {"std::ranges::remove(v, x);", {}},
      {"list.remove(x);", {}},
      {"bool remove(int x);", {}},
      {"std::rename(from, to);", {{1, Reach::Move, "rename"}}},
      {"::renameat(AT_FDCWD, a, AT_FDCWD, b);", {{1, Reach::Move, "renameat"}}},
      {"renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE);", {{1, Reach::Move, "renameat2"}}},
      {"fs::rename(from, to, ec);", {{1, Reach::Move, "rename"}}},
      {"syscall(SYS_renameat2, AT_FDCWD, a, AT_FDCWD, b, 0);", {{1, Reach::Move, "SYS_renameat2"}}},
      {"entry.rename(name);", {}},
      {"std::filesystem::copy(from, to, fs::copy_options::recursive);", {{1, Reach::Listing, "copy"}}},
      {"fs::copy(from, to);", {{1, Reach::Listing, "copy"}}},
      {"std::copy(a, b, out);", {}},
      {"if (fs::is_empty(folder)) return;", {{1, Reach::Listing, "is_empty"}}},
      {"static_assert(std::is_empty_v<T>);", {}},
      // A copy that writes over what stands removes it.
      {"fs::copy_file(from, to, fs::copy_options::overwrite_existing);",
       {{1, Reach::FileOpen, "copy_file"}, {1, Reach::Removal, "overwrite_existing"}}},
      {"const auto how = std::filesystem::copy_options::update_existing;", {{1, Reach::Removal, "update_existing"}}},
      {"std::filesystem::copy_file(from, to);", {{1, Reach::FileOpen, "copy_file"}}},
      // Unqualified, as after `using namespace std::filesystem` or with a
      // path found by its namespace, and under an alias of its own.
      {"copy_file(from, to);", {{1, Reach::FileOpen, "copy_file"}}},
      {"if (!copy_file(from, to, copy_options::overwrite_existing)) return;",
       {{1, Reach::FileOpen, "copy_file"}, {1, Reach::Removal, "overwrite_existing"}}},
      {"copy(from, to, copy_options::recursive);", {{1, Reach::Listing, "copy"}}},
      {"return copy(from, to);", {{1, Reach::Listing, "copy"}}},
      {"namespace stdfs = std::filesystem;\nstdfs::copy(from, to);", {{2, Reach::Listing, "copy"}}},
      {"namespace disk = ::std::filesystem;\ndisk::copy_file(from, to);", {{2, Reach::FileOpen, "copy_file"}}},
      {"std::ranges::copy(v, out);", {}},
      {"ranges::copy(v, out);", {}},
      {"Frame copy(const Frame& f);", {}},
      {"Frame copy(frame);", {}},
      {"    : copy(other), size(n) {}", {}},
      {"picture.copy(from, to);", {}},
      // Folders made outside the one maker of folders.
      {"fs::create_directories(folder);", {{1, Reach::Folder, "create_directories"}}},
      {"create_directories(folder, ec);", {{1, Reach::Folder, "create_directories"}}},
      {"std::filesystem::create_directory(folder);", {{1, Reach::Folder, "create_directory"}}},
      {"if (::mkdir(path, 0755) != 0) return;", {{1, Reach::Folder, "mkdir"}}},
      {"mkdirat(dir, name, 0700);", {{1, Reach::Folder, "mkdirat"}}},
      {"char* made = mkdtemp(name);", {{1, Reach::Folder, "mkdtemp"}}},
      {"syscall(SYS_mkdir, path, 0755);", {{1, Reach::Folder, "SYS_mkdir"}}},
      {"bool create_directory(const Path& p);", {}},
      // A file emptied in place loses what it held under its own name.
      {"fs::resize_file(path, 0);", {{1, Reach::Emptying, "resize_file"}}},
      {"resize_file(path, 0, ec);", {{1, Reach::Emptying, "resize_file"}}},
      {"::truncate(path, 0);", {{1, Reach::Emptying, "truncate"}}},
      {"if (ftruncate(fd, 0) != 0) return;", {{1, Reach::Emptying, "ftruncate"}}},
      {"const int fd = ::open(path, O_WRONLY | O_TRUNC);",
       {{1, Reach::FileOpen, "open"}, {1, Reach::Emptying, "O_TRUNC"}}},
      {"text.truncate(8);", {}},
      {"std::string truncate(const std::string& s);", {}},
      // The whole environment as main's third parameter.
      {"int main(int argc, char** argv, char** envp) {", {{1, Reach::Environment, "envp"}}},
      {"auto main(int, char**, char** env) -> int {", {{1, Reach::Environment, "envp"}}},
      {"int main(int argc, char** argv) {", {}},
      {"return main(argc, argv, environ);", {{1, Reach::Environment, "environ"}}},
      // A shell or another program, run.
      {"const int code = std::system(command.c_str());", {{1, Reach::Program, "system"}}},
      {"if (::system(command) != 0) return;", {{1, Reach::Program, "system"}}},
      {"if (system(command) != 0) return;", {{1, Reach::Program, "system"}}},
      {"auto* run = &std::system;", {{1, Reach::Program, "system"}}},
      {"execvp(argv[0], argv);", {{1, Reach::Program, "execvp"}}},
      {"posix_spawnp(&pid, name, nullptr, nullptr, argv, environ);",
       {{1, Reach::Program, "posix_spawnp"}, {1, Reach::Environment, "environ"}}},
      // A game's members of that name are none.
      {"    : list(l), system(*list.system), party(*list.party) {}", {}},
      {"    : system(nullptr),", {}},
      {"list.system->Play(sound);", {}},
      {"int system(const char* command);", {}},
      {"Sound::system(x);", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Uses(c.code), c.uses) << c.code;
}

// A file on the list may use what its entry names and nothing else: a
// second open in the save layer's writer is misplaced as one elsewhere.
TEST(OnePlace, AListedFileMayUseOnlyWhatItsEntryNames) {
  EXPECT_EQ(Misplaced("src/savedata/file_io.cpp", "const int fd = ::open(path, O_RDONLY);\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Misplaced("src/savedata/file_io.cpp", "int fd = ::open(path, O_RDONLY);\nFILE* f = fopen(path, \"r\");\n"),
            (std::vector<std::string>{"src/savedata/file_io.cpp:2: an open of a file (fopen) outside its place"}));
  EXPECT_EQ(Misplaced("src/playerfile/player_file.cpp", "std::ifstream in(path);\n"),
            (std::vector<std::string>{
                "src/playerfile/player_file.cpp:1: an open of a file (ifstream) outside its place"}));
  // The one listing may list; nothing else may, whatever else it may do.
  EXPECT_EQ(Misplaced("src/playerfile/player_file.cpp", "const dirent* e = ::readdir(dir);\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Misplaced("src/savedata/file_io.cpp", "for (auto& e : fs::directory_iterator(folder)) {}\n"),
            (std::vector<std::string>{
                "src/savedata/file_io.cpp:1: a listing of a folder (directory_iterator) outside its place"}));
  // The save layer's file layer alone removes from the disk, and a usage
  // alone writes stdout.
  EXPECT_EQ(Misplaced("src/savedata/file_io.cpp", "return ::rmdir(dir.c_str()) == 0;\n"), std::vector<std::string>{});
  EXPECT_EQ(Misplaced("src/town/town.cpp", "void F() {\n  std::filesystem::remove_all(folder);\n}\n"),
            (std::vector<std::string>{"src/town/town.cpp:2: a removal from the disk (remove_all) outside its place"}));
  EXPECT_EQ(Misplaced("src/savedata/file_io.cpp", "::unlink(a);\n::renameat2(AT_FDCWD, a, AT_FDCWD, b, 0);\n"),
            std::vector<std::string>{});
  // A file that may remove the one file it made may not move one.
  EXPECT_EQ(Misplaced("src/kit/png.cpp", "std::remove(path);\nstd::rename(a, b);\n"),
            (std::vector<std::string>{"src/kit/png.cpp:2: a move on the disk (rename) outside its place"}));
  EXPECT_EQ(Misplaced("src/kit/command_line.h", "std::fputs(usage, asked ? stdout : stderr);\n"),
            std::vector<std::string>{});
  EXPECT_EQ(Misplaced("src/kit/command_line.h", "std::printf(\"%s\", usage);\n"),
            (std::vector<std::string>{"src/kit/command_line.h:1: a write to stdout (printf) outside its place"}));
  // A call once more than the entry names it is misplaced as another call
  // is, at each of its lines, the new one wherever it stands: the tally's
  // printf once, the switches' reader's open once.
  EXPECT_EQ(Misplaced("tools/assetgen/main.cpp", "std::printf(\"%zu\", n);\nvoid F() {\n  std::printf(\"x\");\n}\n"),
            (std::vector<std::string>{"tools/assetgen/main.cpp:1: a write to stdout (printf) outside its place: 2 in "
                                      "the file where its entry names 1",
                                      "tools/assetgen/main.cpp:3: a write to stdout (printf) outside its place: 2 in "
                                      "the file where its entry names 1"}));
  EXPECT_EQ(Misplaced("src/kit/records.cpp", "open(a, O_RDONLY);\nopen(b, O_RDONLY);\n"),
            (std::vector<std::string>{"src/kit/records.cpp:1: an open of a file (open) outside its place: 2 in the "
                                      "file where its entry names 1",
                                      "src/kit/records.cpp:2: an open of a file (open) outside its place: 2 in the "
                                      "file where its entry names 1"}));
  // A second move placed above the packer's own is named at its line too.
  EXPECT_EQ(Misplaced("tools/dxapack/main.cpp", "void F() {\n  std::rename(a, b);\n}\n\n"
                                                "void G() {\n  fs::path p;\n  std::rename(temporary, archive);\n}\n"),
            (std::vector<std::string>{"tools/dxapack/main.cpp:2: a move on the disk (rename) outside its place: 2 in "
                                      "the file where its entry names 1",
                                      "tools/dxapack/main.cpp:7: a move on the disk (rename) outside its place: 2 in "
                                      "the file where its entry names 1"}));
  // A shell run, a copy over a file and main's environment are misplaced
  // in the file that may read the environment.
  EXPECT_EQ(Misplaced("src/kit/switches.cpp", "void F() {\n  std::system(\"rm -r save\");\n}\n"
                                              "int main(int argc, char** argv, char** envp) {\n"
                                              "  fs::copy_file(a, b, fs::copy_options::overwrite_existing);\n}\n"),
            (std::vector<std::string>{
                "src/kit/switches.cpp:2: a run of another program (system) outside its place",
                "src/kit/switches.cpp:4: a read of the environment (envp) outside its place",
                "src/kit/switches.cpp:5: an open of a file (copy_file) outside its place",
                "src/kit/switches.cpp:5: a removal from the disk (overwrite_existing) outside its place"}));
}

// Each way past the list, planted in a file of the game's, is named with
// its file and line; in the files that hold the one maker of folders and
// the trace's emptying, another maker or another emptying is named too.
TEST(OnePlace, TheWaysPastTheListAreNamedAtTheirLines) {
  const std::string planted =
      "#include <filesystem>\n"
      "using namespace std::filesystem;\n"
      "void Keep(const path& from, const path& to) {\n"
      "  copy_file(from, to, copy_options::overwrite_existing);\n"
      "  copy(from, to, copy_options::recursive);\n"
      "  create_directories(to);\n"
      "  resize_file(to, 0);\n"
      "  ::truncate(to.c_str(), 0);\n"
      "}\n";
  EXPECT_EQ(Misplaced("src/town/town.cpp", planted),
            (std::vector<std::string>{
                "src/town/town.cpp:4: an open of a file (copy_file) outside its place",
                "src/town/town.cpp:4: a removal from the disk (overwrite_existing) outside its place",
                "src/town/town.cpp:5: a listing of a folder (copy) outside its place",
                "src/town/town.cpp:6: a folder made (create_directories) outside its place",
                "src/town/town.cpp:7: a file emptied in place (resize_file) outside its place",
                "src/town/town.cpp:8: a file emptied in place (truncate) outside its place"}));
  EXPECT_EQ(Misplaced("src/kit/new_folders.cpp", "fs::create_directories(dir);\nmkdir(made.c_str(), 0755);\n"),
            (std::vector<std::string>{
                "src/kit/new_folders.cpp:1: a folder made (create_directories) outside its place"}));
  EXPECT_EQ(Misplaced("src/kit/new_folders.cpp", "mkdir(dir.c_str(), 0700);\n\nmkdir(made.c_str(), 0755);\n"),
            (std::vector<std::string>{
                "src/kit/new_folders.cpp:1: a folder made (mkdir) outside its place: 2 in the file where its entry "
                "names 1",
                "src/kit/new_folders.cpp:3: a folder made (mkdir) outside its place: 2 in the file where its entry "
                "names 1"}));
  EXPECT_EQ(
      Misplaced("src/kit/records.cpp", "fs::resize_file(path, 0);\nftruncate(fd, 0);\n"),
      (std::vector<std::string>{"src/kit/records.cpp:1: a file emptied in place (resize_file) outside its place"}));
}

// The ways past the list that once passed it, each in the files that make
// it: every one is named at its file and line.
TEST(OnePlace, TheWaysPastTheListAcrossFilesAreNamed) {
  const struct {
    std::vector<Source> files;
    std::vector<std::string> misplaced;
  } cases[] = {
      // An alias of the file system namespace declared in a header, or an
      // alias of that alias in another.
      {{{"src/kit/disk.h", "#pragma once\n#include <filesystem>\nnamespace disk = std::filesystem;\n"},
        {"src/town/town.cpp", "#include \"kit/disk.h\"\nvoid F() {\n  disk::copy(a, b);\n}\n"}},
       {"src/town/town.cpp:3: a listing of a folder (copy) outside its place"}},
      {{{"src/town/keep.cpp", "#include \"kit/store.h\"\nvoid F() { store::copy_file(a, b); }\n"},
        {"src/kit/store.h", "namespace store = kit::disk;\n"},
        {"src/kit/disk.h", "namespace kit {\nnamespace disk = ::std::filesystem;\n}\n"}},
       {"src/town/keep.cpp:2: an open of a file (copy_file) outside its place"}},
      // A macro that spells a listed call, called by the macro's name.
      {{{"src/town/town.cpp", "#define DROP unlink\nvoid F() { DROP(path); }\n"}},
       {"src/town/town.cpp:1: a removal from the disk (unlink) outside its place"}},
      {{{"src/town/town.cpp", "#define MAKE mkdir\n#define OPEN \\\n  fopen\nvoid F() { MAKE(p, 0755); }\n"}},
       {"src/town/town.cpp:1: a folder made (mkdir) outside its place",
        "src/town/town.cpp:3: an open of a file (fopen) outside its place"}},
      {{{"src/town/town.cpp", "#  define GONE(p) remove(p)\n#define SAY std::fprintf\n"}},
       {"src/town/town.cpp:1: a removal from the disk (remove) outside its place"}},
      {{{"src/town/town.cpp", "#define GONE(a, b) a##b\nvoid F() { GONE(un, link)(path); }\n"}},
       {"src/town/town.cpp:1: a call the scan cannot read (##) outside its place"}},
      // A system call by its number's name, or by a number.
      {{{"src/town/town.cpp", "void F() {\n  syscall(SYS_openat, AT_FDCWD, path, O_RDONLY);\n"
                              "  syscall(SYS_open, path, O_RDONLY);\n  syscall(SYS_creat, path, 0644);\n"
                              "  syscall(__NR_openat2, AT_FDCWD, path, &how, sizeof how);\n"
                              "  syscall(2, path, O_RDONLY);\n  const long id = syscall(SYS_gettid);\n}\n"}},
       {"src/town/town.cpp:2: an open of a file (SYS_openat) outside its place",
        "src/town/town.cpp:3: an open of a file (SYS_open) outside its place",
        "src/town/town.cpp:4: an open of a file (SYS_creat) outside its place",
        "src/town/town.cpp:5: an open of a file (__NR_openat2) outside its place",
        "src/town/town.cpp:6: a call the scan cannot read (syscall) outside its place"}},
      // A new caller of a listed writer, or its address taken; in the save
      // layer's own folder its file layer is called freely.
      {{{"src/town/town.cpp", "void F() {\n  WritePngFile(path, px, w, h, true);\n"
                              "  auto* write = &WritePngFile;\n  savedata::io::RemoveFile(path);\n}\n"},
        {"src/savedata/slots.cpp", "void F() { io::RemoveFile(path); io::WriteNew(path, b, n, true); }\n"},
        {"tools/assetgen/canvas.cpp", "bool Canvas::WritePng(const std::string& path) const {\n"
                                      "  return WritePngFile(path.c_str(), p, w, h, true);\n}\n"},
        {"tools/assetgen/canvas.h", "  bool WritePng(const std::string& path) const;\n"},
        {"tools/assetgen/main.cpp", "return MakePicture(a).WritePng(file.string());\n"}},
       {"src/town/town.cpp:2: a call of a listed writer (WritePngFile) outside its place",
        "src/town/town.cpp:3: a call of a listed writer (WritePngFile) outside its place",
        "src/town/town.cpp:4: a call of a listed writer (RemoveFile) outside its place"}},
      {{{"tools/assetgen/canvas.cpp", "void F() { WritePngFile(a, p, w, h, 1); WritePngFile(b, p, w, h, 1); }\n"}},
       {"tools/assetgen/canvas.cpp:1: a call of a listed writer (WritePngFile) outside its place: 2 in the file "
        "where its entry names 1",
        "tools/assetgen/canvas.cpp:1: a call of a listed writer (WritePngFile) outside its place: 2 in the file "
        "where its entry names 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MisplacedInTree(c.files), c.misplaced) << c.files.front().text;
}

TEST(OnePlace, EveryReachOfTheGamesSourcesIsInItsPlace) {
  namespace fs = std::filesystem;
  const fs::path root(VORRENDAL_SOURCE_DIR);
  std::vector<Source> sources;
  // The build's tools and the fuzz harnesses too: their lines are the
  // game's own kind of line, and they write and remove on the same disks.
  // Not bench/: its programs measure, as the tests do, in folders and with
  // variables of their own.
  for (const char* tree : {"src", "tools", "fuzz"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
      if (!entry.is_regular_file() || !structure_scan::CodeFile(entry.path())) continue;
      sources.push_back({fs::relative(entry.path(), root).generic_string(), Read(entry.path())});
    }
  }
  EXPECT_GT(sources.size(), 500u);
  std::vector<std::string> misplaced = MisplacedInTree(sources);
  std::sort(misplaced.begin(), misplaced.end());
  std::vector<std::string> used;  // "file reach what" of every use found
  const std::vector<std::string> aliases = TreeAliases(sources);
  for (const Source& s : sources) {
    for (const Use& use : Uses(s.text, aliases)) used.push_back(s.file + " " + Named(use.reach) + " " + use.what);
  }
  EXPECT_EQ(misplaced, std::vector<std::string>{}) << "each belongs in its one place, or in the list with its reason";
  for (const Place& p : AllPlaces()) {
    std::istringstream uses(p.uses);
    for (std::string what; uses >> what;) {
      const std::string kind = std::string(p.file) + " " + Named(p.reach) + " " + what;
      EXPECT_GE(std::count(used.begin(), used.end(), kind), Given(AllPlaces(), p.file, p.reach, what))
          << p.file << " no longer needs " << Named(p.reach) << " (" << what
          << ") as often as its entry names it: it goes from the entry";
    }
    // The game's own switches are read by their reader alone.
    if (p.reach == Reach::Environment && std::string(p.file) != "src/kit/switches.cpp") {
      EXPECT_EQ(std::string(p.uses).find("VORRENDAL"), std::string::npos) << p.file;
    }
  }
}

}  // namespace one_place_test
