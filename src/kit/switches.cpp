// Reads the environment switches and tells what in them cannot be read.
#include "kit/switches.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "kit/kit.h"
#include "kit/new_folders.h"
#include "kit/records.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"

namespace kit::switches {
namespace {

namespace fs = std::filesystem;
using records::FrameFileName;
using records::Record;
using records::ReplaceFault;

// Far beyond any run (a year of play is 1.9 billion frames), and small
// enough that a frame count never overflows.
constexpr unsigned long long kMostFrames = 1ULL << 62;

// A whole number written in decimal digits alone, from `least` to `most`.
std::optional<unsigned long long> Whole(std::string_view text, unsigned long long least,
                                        unsigned long long most) {
  unsigned long long v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, v);
  if (error != std::errc() || stop != end || v < least || v > most) return std::nullopt;
  return v;
}

// "FIRST" or "FIRST-LAST", frames from 1 on, LAST not before FIRST.
std::optional<std::pair<long long, long long>> FrameRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  const auto first = Whole(text.substr(0, dash), 1, kMostFrames);
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return std::pair<long long, long long>(*first, *first);
  const auto last = Whole(text.substr(dash + 1), *first, kMostFrames);
  if (!last) return std::nullopt;
  return std::pair<long long, long long>(*first, *last);
}

bool ParseFrameList(std::string_view text, FrameList* out) {
  for (;;) {
    const std::size_t comma = text.find(',');
    const auto range = FrameRange(text.substr(0, comma));
    if (!range) return false;
    out->ranges.push_back(*range);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

// Script key names and what they hold down.
struct ScriptKey {
  const char* name;
  int scanCode;
  int padBits;
};
constexpr ScriptKey kScriptKeys[] = {
    {"UP", 200, 0},          {"DOWN", 208, 0},        {"LEFT", 203, 0},
    {"RIGHT", 205, 0},       {"Z", 44, 0},            {"X", 45, 0},
    {"C", 46, 0},            {"A", 30, 0},            {"S", 31, 0},
    {"M", 50, 0},            {"ESCAPE", 1, 0},        {"RETURN", 28, 0},
    {"SPACE", 57, 0},        {"PAD1", 0, kPadButton1}, {"PAD2", 0, kPadButton2},
    {"PAD3", 0, kPadButton3}, {"PAD4", 0, kPadButton4}, {"PAD5", 0, kPadButton5},
    {"PADUP", 0, kPadUp},    {"PADDOWN", 0, kPadDown}, {"PADLEFT", 0, kPadLeft},
    {"PADRIGHT", 0, kPadRight},
};

// Scripts of days of play at a line a frame stay below this; what is larger
// is no script, and reading it whole would cost seconds and its size many
// times over before its lines were refused.
constexpr std::size_t kMostInputBytes = 16 << 20;

// The whole file, through the reader that never waits on a FIFO, read to
// its end whatever size it claims; false with the reason in *why where it
// cannot be read or is larger than `most` bytes, which a size that says so
// tells without reading it.
bool ReadWhole(const char* path, std::size_t most, std::string* text, std::string* why) {
  std::vector<std::uint8_t> bytes;
  bool more = false;
  std::int64_t size = 0;
  int error = 0;
  switch (ReadPlainFileToEnd(path, most, &bytes, &more, &size, &error)) {
    case PlainFileState::Missing:
    case PlainFileState::Unreadable:
      *why = std::strerror(error);
      return false;
    case PlainFileState::NotAFile:
      *why = "not a regular file";
      return false;
    case PlainFileState::File:
      break;
  }
  if (more) {
    // Its size, where it claims one that says so.
    *why = static_cast<std::uint64_t>(size) > most
               ? std::to_string(size) + " bytes, more than the " + std::to_string(most) + " an input file may have"
               : "more than the " + std::to_string(most) + " bytes an input file may have";
    return false;
  }
  text->assign(bytes.begin(), bytes.end());
  return true;
}

// A script's faults are named for this many lines at most: a wrong file
// given as the script (a text, a picture) would flood the terminal with
// every line of it.
constexpr int kFaultyLinesNamed = 5;
// And for this many keys of a line: a megabyte of words on one line is a
// line of half a million unknown keys.
constexpr std::size_t kUnknownKeysNamed = 3;

// Names of keys that other programs' scripts use for the game's.
struct KeyAlias {
  std::string_view name;
  std::string_view key;
};
constexpr KeyAlias kKeyAliases[] = {{"ENTER", "RETURN"}, {"ESC", "ESCAPE"}};

// The mark some editors put before a UTF-8 text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The variables whose value is a path, shown whole as every path is: a line
// that names the trace, the input or a folder is followed by typing it.
constexpr std::string_view kPathNames[] = {"VORRENDAL_INPUT", "VORRENDAL_DUMP", "VORRENDAL_TRACE",
                                           "VORRENDAL_SAVE_DIR"};

// A variable as a line names it: the value in quotes, so that a space or
// nothing at its end shows.
std::string Setting(std::string_view name, std::string_view value) {
  const bool path = std::find(std::begin(kPathNames), std::end(kPathNames), name) != std::end(kPathNames);
  return Quoted(name) + "=" + (path ? Named(value) : NamedValue(value));
}

void LoadInputScript(const std::string& given, const std::string& path, Switches* out) {
  const std::string name = Setting("VORRENDAL_INPUT", given);
  std::string text, why;
  if (!ReadWhole(path.c_str(), kMostInputBytes, &text, &why)) {
    out->errors.push_back(name + ": cannot read it (" + why + ")");
    return;
  }
  int faultyLines = 0;
  std::string_view rest = text;
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
  for (int lineNo = 1; !rest.empty(); ++lineNo) {
    // A line ends at a line feed, a carriage return or the two together, as
    // editors of every system write them.
    const std::size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    std::size_t next = end == std::string_view::npos ? rest.size() : end + 1;
    if (end != std::string_view::npos && rest.substr(end, 2) == "\r\n") ++next;
    rest.remove_prefix(next);
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> tokens;
    for (std::size_t at = 0;;) {
      at = line.find_first_not_of(" \t", at);
      if (at == std::string_view::npos) break;
      const std::size_t stop = line.find_first_of(" \t", at);
      tokens.push_back(line.substr(at, stop - at));
      if (stop == std::string_view::npos) break;
      at = stop;
    }
    if (tokens.empty()) continue;
    std::vector<std::string> faults;
    std::size_t unknownKeys = 0;
    InputLine held;
    // A range written with spaces ("10 - 20") would read as a frame and keys
    // named '-' and '20': said once, as what it is.
    std::size_t keysFrom = 1;
    auto range = FrameRange(tokens[0]);
    std::string joined(tokens[0]);
    while (keysFrom < tokens.size() && (joined.back() == '-' || tokens[keysFrom].front() == '-')) {
      joined += tokens[keysFrom++];
    }
    if (const auto spaced = FrameRange(joined); keysFrom > 1 && spaced) {
      const std::string_view written(tokens[0].data(),
                                     tokens[keysFrom - 1].data() + tokens[keysFrom - 1].size() - tokens[0].data());
      faults.push_back("a frame range takes no spaces: " + NamedValue(joined) + ", not " + NamedValue(written));
      range = spaced;
    } else {
      keysFrom = 1;
    }
    if (range) {
      held.first = range->first;
      held.last = range->second;
      // Frames and no key are a line cut short or keys gone to the next
      // line: a run that played on without them would not be the one asked for.
      if (tokens.size() == keysFrom) {
        faults.push_back("no key after the frames " + NamedValue(keysFrom > 1 ? std::string_view(joined) : tokens[0]) +
                         " (a line holds one or more)");
      }
      for (std::size_t t = keysFrom; t < tokens.size(); ++t) {
        const ScriptKey* key = nullptr;
        for (const auto& k : kScriptKeys)
          if (tokens[t] == k.name) key = &k;
        if (!key) {
          if (++unknownKeys > kUnknownKeysNamed) continue;
          std::string fault = "unknown key " + NamedValue(tokens[t]);
          for (const KeyAlias& alias : kKeyAliases) {
            if (tokens[t] == alias.name) fault += "; did you mean " + std::string(alias.key) + "?";
          }
          faults.push_back(std::move(fault));
          continue;
        }
        if (key->scanCode) held.scanCodes.push_back(key->scanCode);
        held.padBits |= key->padBits;
      }
      if (unknownKeys > kUnknownKeysNamed) {
        faults.push_back(std::to_string(unknownKeys - kUnknownKeysNamed) + " more unknown keys");
      }
    } else {
      faults.push_back("bad frame range " + NamedValue(tokens[0]) + " (FIRST or FIRST-LAST, frames from 1)");
    }
    if (faults.empty()) {
      out->script.push_back(std::move(held));
    } else if (++faultyLines <= kFaultyLinesNamed) {
      for (const std::string& fault : faults) {
        out->errors.push_back(name + ":" + std::to_string(lineNo) + ": " + fault);
      }
    }
  }
  if (faultyLines > kFaultyLinesNamed) {
    out->errors.push_back(name + ": " + std::to_string(faultyLines - kFaultyLinesNamed) +
                          " more lines that cannot be read");
  }
}

// The variables the game reads.
constexpr std::string_view kGameNames[] = {
    "VORRENDAL_HEADLESS",       "VORRENDAL_SEED",           "VORRENDAL_INPUT",
    "VORRENDAL_FRAMES",         "VORRENDAL_DUMP",           "VORRENDAL_DUMP_FRAMES",
    "VORRENDAL_TRACE",          "VORRENDAL_RENDER_THREADS", "VORRENDAL_DECODE_THREADS",
    "VORRENDAL_SAVE_DIR",       "VORRENDAL_ARCHIVE_KEY",
};
// Those the tests and the build scripts read, which may well be set in the
// shell that starts the game and are no misspelling of the game's.
constexpr std::string_view kOtherNames[] = {
    "VORRENDAL_UPDATE_GOLDEN", "VORRENDAL_WHOLE_GAME_FROM", "VORRENDAL_WHOLE_GAME_SAVE",
    "VORRENDAL_WHOLE_GAME_KEEP", "VORRENDAL_WHOLE_GAME_TO", "VORRENDAL_KIT_CHILD",
    "VORRENDAL_TARGETS",       "VORRENDAL_WERROR",
};

// How many letters to put in, take out or change to make one name the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Whether `typed` is near enough to `known` to be taken for a misspelling of
// it: a third of the known name's letters may be wrong, so that a short
// name is missed by a letter at most and no name is offered for a word that
// merely shares a few letters with it.
bool Near(std::string_view typed, std::string_view known) {
  return EditDistance(typed, known) * 3 <= known.size();
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

constexpr std::string_view kPrefix = "VORRENDAL";

// Whether a variable's name looks meant for the game: its first word, in
// any case, is the game's or a misspelling of it (VORENDAL_FRAMES,
// vorrendal_frames), or it begins with the game's word, underscore or not
// (VORRENDALSEED): such a name would otherwise leave the run without it in
// silence.
bool MeantForTheGame(std::string_view name) {
  return Near(Upper(name.substr(0, name.find('_'))), kPrefix) || Upper(name).starts_with(kPrefix);
}

// The name the game reads that `name` is a misspelling of, else empty: the
// words after the first compared, in capitals, so that a misspelt first word
// or one in small letters still finds its name.
std::string_view NearGameName(std::string_view name) {
  std::string word = Upper(name);
  const std::size_t underscore = name.find('_');
  if (underscore != std::string_view::npos && Near(word.substr(0, underscore), kPrefix)) {
    word.erase(0, underscore + 1);
  } else if (word.starts_with(kPrefix)) {
    // The game's word without its underscore (VORRENDALSEED).
    word.erase(0, kPrefix.size());
  } else {
    return {};
  }
  std::string_view nearest;
  std::size_t nearestDistance = 0;
  for (const std::string_view known : kGameNames) {
    const std::string_view knownWord = known.substr(kPrefix.size() + 1);
    const std::size_t distance = EditDistance(word, knownWord);
    if (Near(word, knownWord) && (nearest.empty() || distance < nearestDistance)) {
      nearest = known;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool Known(std::string_view name) {
  for (const std::string_view known : kGameNames)
    if (name == known) return true;
  for (const std::string_view known : kOtherNames)
    if (name == known) return true;
  return false;
}

// Why a folder cannot be had for writing, in words; empty when it is a
// folder the game may make entries in, or none yet and the nearest one
// above it is. With `tryEntry`, by making one there (NewEntryFault), else as
// far as access(2) tells.
std::string FolderFault(const std::string& dir, bool tryEntry = true) {
  fs::path p = dir.empty() ? fs::path(".") : fs::path(dir);
  for (;;) {
    struct stat st;
    if (stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return std::strerror(ENOTDIR);
      if (tryEntry) return NewEntryFault(p.string());
      return access(p.c_str(), W_OK | X_OK) == 0 ? "" : std::strerror(errno);
    }
    if (errno != ENOENT) return std::strerror(errno);
    // A link to nothing where the folder would be made, or nothing above.
    const fs::path up = p.parent_path();
    if (lstat(p.c_str(), &st) == 0 || up == p || (up.empty() && p == ".")) return std::strerror(ENOENT);
    p = up.empty() ? fs::path(".") : up;
  }
}

// Why the trace file cannot be written in words, empty when it can or can be
// made: what stands there must be a file it may replace (ReplaceFault).
std::string TraceFault(const std::string& path) {
  // A name that ends in a slash (or "." or "..") names a folder, which an
  // open for writing refuses.
  const std::string name = fs::path(path).filename().string();
  if (name.empty() || name == "." || name == "..") return std::strerror(EISDIR);
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? FolderFault(fs::path(path).parent_path().string()) : std::strerror(errno);
  }
  return ReplaceFault(path, Record::Trace);
}

// The way on for a trace asked where its name leads to no regular file or
// folder (a FIFO, a terminal, /dev/stdout, a link to one of them), as one
// who would watch it live asks: empty elsewhere.
std::string LiveTraceWayOn(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return "";
  if (S_ISLNK(st.st_mode) && (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) return "";
  return "; the trace grows as the run goes, so a regular file followed with tail -f shows it live";
}

// Whether the run dumps frame `f`: one it lists (every one without a list)
// that comes before the run's end.
bool Dumps(const Switches& s, long long f) {
  return (s.dumpAll || s.dumpFrames.Contains(f)) && (s.frameLimit < 0 || f <= s.frameLimit);
}

// The frame that the dump writes under the file name `name`, else 0.
long long FrameOfName(std::string_view name) {
  constexpr std::string_view kHead = "frame-", kTail = ".png";
  if (!name.starts_with(kHead) || !name.ends_with(kTail)) return 0;
  const auto f = Whole(name.substr(kHead.size(), name.size() - kHead.size() - kTail.size()), 1, kMostFrames);
  return f && FrameFileName(static_cast<long long>(*f)) == name ? static_cast<long long>(*f) : 0;
}

// Why the run may not dump its frames in its dump folder, one it may write
// in or make: a frame it dumps would replace a file that it may not
// (ReplaceFault), the first of them named, or the folder cannot be listed to
// tell. Empty where none.
std::string DumpFault(const Switches& s) {
  struct stat st;
  if (stat(s.dumpDir.c_str(), &st) != 0) return "";  // the run makes it
  std::vector<std::string> names;
  int error = 0;
  if (!ListFolderNames(s.dumpDir.c_str(), &names, &error)) {
    return std::string("cannot list that folder to tell which frames stand in it (") + std::strerror(error) + ")";
  }
  std::vector<std::pair<long long, std::string>> frames;
  for (const std::string& name : names) {
    if (const long long f = FrameOfName(name); f != 0 && Dumps(s, f)) frames.emplace_back(f, name);
  }
  std::sort(frames.begin(), frames.end());
  std::string first;
  int more = 0;
  for (const auto& [f, name] : frames) {
    const std::string why = ReplaceFault((fs::path(s.dumpDir) / name).string(), Record::Frame);
    if (why.empty()) continue;
    if (first.empty()) {
      first = "cannot write " + Named((fs::path(s.dumpGiven) / name).string()) + " (" + why + ")";
    } else {
      ++more;
    }
  }
  if (more > 0) first += ", nor " + std::to_string(more) + " more of its frames";
  return first;
}

// A path by the folders that stand (links followed) and the names that
// follow them, without a slash at its end; none where it cannot be found.
std::optional<fs::path> Resolved(const std::string& path) {
  std::error_code e;
  fs::path resolved = fs::weakly_canonical(path, e);
  if (e) return std::nullopt;
  if (!resolved.has_filename() && resolved != resolved.root_path()) resolved = resolved.parent_path();
  return resolved;
}

// The path of `path` below `top` ("" where it is `top` itself), by the
// folders that stand (links followed) and the names that follow them; none
// where it lies elsewhere.
std::optional<std::string> Below(const std::string& path, const std::string& top) {
  const std::optional<fs::path> a = Resolved(path), b = Resolved(top);
  if (!a || !b || std::mismatch(b->begin(), b->end(), a->begin(), a->end()).first != b->end()) return std::nullopt;
  const std::string relative = a->lexically_relative(*b).generic_string();
  return relative == "." ? "" : relative;
}

// Whether `path` is `top` or lies below it.
bool AtOrBelow(const std::string& path, const std::string& top) { return Below(path, top).has_value(); }

// A variable's value in an environment: the first of the name counts, as
// for getenv; null when it is unset or empty.
const char* Value(const char* const* environment, std::string_view name) {
  for (const char* const* e = environment; e && *e; ++e) {
    const std::string_view entry(*e);
    if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=') {
      return entry.size() > name.size() + 1 ? *e + name.size() + 1 : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

Switches Read(const char* const* environment, const std::string& startDir) {
  Switches s;
  // The first of a name counts, as for getenv.
  std::vector<std::pair<std::string_view, std::string_view>> set;
  for (const char* const* e = environment; e && *e; ++e) {
    const std::string_view entry(*e);
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = entry.substr(0, equals);
    if (!MeantForTheGame(name)) continue;
    bool seen = false;
    for (const auto& [other, value] : set) seen = seen || other == name;
    if (!seen) set.emplace_back(name, entry.substr(equals + 1));
  }
  const auto env = [&](std::string_view name) { return Value(environment, name); };
  for (const auto& [name, value] : set) {
    if (value.empty() || Known(name)) continue;
    const std::string_view near = NearGameName(name);
    s.unknown.push_back(Setting(name, value) +
                        ": the game reads no such variable and goes on without it" +
                        (near.empty() ? "" : "; did you mean " + std::string(near) + "?"));
  }
  const auto refuse = [&](const char* name, const char* value, const std::string& what) {
    s.errors.push_back(Setting(name, value) + ": " + what);
  };
  // Taken from where the program was started, which the game leaves.
  const auto path = [&](const char* value) {
    return *value == '/' || startDir.empty() ? std::string(value) : (fs::path(startDir) / value).string();
  };
  if (const char* v = env("VORRENDAL_HEADLESS")) {
    if (std::strcmp(v, "0") == 0 || std::strcmp(v, "1") == 0) {
      s.headless = *v == '1';
    } else {
      refuse("VORRENDAL_HEADLESS", v, "not a switch (0 or 1)");
    }
  }
  if (const char* v = env("VORRENDAL_SEED")) {
    if (const auto n = Whole(v, 0, 0xFFFFFFFFu)) {
      s.seed = static_cast<std::uint32_t>(*n);
    } else {
      refuse("VORRENDAL_SEED", v, "not a seed (a whole number from 0 to 4294967295)");
    }
  }
  if (const char* v = env("VORRENDAL_FRAMES")) {
    if (const auto n = Whole(v, 1, kMostFrames)) {
      s.frameLimit = static_cast<long long>(*n);
    } else {
      refuse("VORRENDAL_FRAMES", v, "not a number of frames (a whole number from 1)");
    }
  }
  if (const char* v = env("VORRENDAL_TRACE")) {
    s.trace = path(v);
    s.traceGiven = v;
    if (const std::string why = TraceFault(s.trace); !why.empty()) {
      refuse("VORRENDAL_TRACE", v, "cannot write it (" + why + ")" + LiveTraceWayOn(s.trace));
      s.trace.clear();
    }
  }
  if (const char* v = env("VORRENDAL_DUMP")) {
    s.dumpDir = path(v);
    s.dumpGiven = v;
    if (const std::string why = FolderFault(s.dumpDir); !why.empty()) {
      refuse("VORRENDAL_DUMP", v, "cannot make or write that folder (" + why + ")");
      s.dumpDir.clear();
    }
  }
  bool framesRead = true;
  if (const char* v = env("VORRENDAL_DUMP_FRAMES")) {
    s.framesGiven = v;
    if (!ParseFrameList(v, &s.dumpFrames)) {
      refuse("VORRENDAL_DUMP_FRAMES", v, "not a list of frames such as 1,60,100-120");
      framesRead = false;
    } else if (!env("VORRENDAL_DUMP")) {
      refuse("VORRENDAL_DUMP_FRAMES", v, "no frames are written without VORRENDAL_DUMP, the folder for them");
    }
  } else {
    s.dumpAll = true;
  }
  // The frames that stand in the folder already, by the list of those the
  // run dumps.
  if (!s.dumpDir.empty() && framesRead) {
    if (const std::string why = DumpFault(s); !why.empty()) {
      refuse("VORRENDAL_DUMP", s.dumpGiven.c_str(), why);
      s.dumpDir.clear();
    }
  }
  struct ThreadCount {
    const char* name;
    int* count;
    int most;
  };
  for (const auto& [name, count, most] :
       {ThreadCount{"VORRENDAL_RENDER_THREADS", &s.renderThreads, kMostRenderThreads},
        ThreadCount{"VORRENDAL_DECODE_THREADS", &s.decodeThreads, kMostDecodeThreads}}) {
    const char* v = env(name);
    if (!v) continue;
    if (const auto n = Whole(v, 0, most)) {
      *count = static_cast<int>(*n);
    } else {
      refuse(name, v, "not a number of threads (a whole number from 0 to " + std::to_string(most) + ")");
    }
  }
  if (const char* v = env("VORRENDAL_SAVE_DIR")) {
    s.saveDir = path(v);
    // Not tried here, where the window is not yet known to open: a start
    // without one touches nothing of the saves' folder. The game tries it
    // before it makes anything (folders::CheckSaveFolder).
    if (const std::string why = FolderFault(s.saveDir, false); !why.empty()) {
      refuse("VORRENDAL_SAVE_DIR", v, "cannot make or write that folder (" + why + ")");
      s.saveDir.clear();
    }
  }
  if (const char* v = env("VORRENDAL_INPUT")) LoadInputScript(v, path(v), &s);
  // A folder the run makes where the trace's file goes: the first of them
  // made would leave the other unmade, and the run refused half made.
  if (!s.trace.empty()) {
    const struct {
      const char* name;
      std::string* dir;
      std::vector<std::string> made;
    } folders[] = {
        {"VORRENDAL_DUMP", &s.dumpDir, {s.dumpDir}},
        {"VORRENDAL_SAVE_DIR", &s.saveDir, {s.saveDir, s.saveDir + "/save", s.saveDir + "/save/data"}},
    };
    for (const auto& [name, dir, made] : folders) {
      if (dir->empty() || std::none_of(made.begin(), made.end(), [&](const std::string& d) {
            return AtOrBelow(d, s.trace);
          })) {
        continue;
      }
      refuse(name, env(name), "its folders would stand where " + Setting("VORRENDAL_TRACE", s.traceGiven) +
                                  " makes a file");
      dir->clear();
    }
  }
  // Nor does a frame go where the trace is written, in a folder made or not.
  if (!s.trace.empty() && !s.dumpDir.empty()) {
    const fs::path trace(s.trace);
    const long long f = FrameOfName(trace.filename().string());
    const std::optional<fs::path> folder = Resolved(trace.parent_path().string()), dump = Resolved(s.dumpDir);
    if (f != 0 && Dumps(s, f) && folder && folder == dump) {
      refuse("VORRENDAL_DUMP", s.dumpGiven.c_str(),
             "a frame of it would be written where " + Setting("VORRENDAL_TRACE", s.traceGiven) + " makes a file");
      s.dumpDir.clear();
    }
  }
  s.archiveKey = ReadArchiveKey(environment);
  return s;
}

Switches ReadHere() {
  std::error_code e;
  return Read(environ, fs::current_path(e).string());
}

std::string ReadArchiveKey(const char* const* environment) {
  const char* key = Value(environment, "VORRENDAL_ARCHIVE_KEY");
  return key ? key : "";
}

std::string ReadArchiveKeyHere() { return ReadArchiveKey(environ); }

namespace {

std::optional<Switches>& Handed() {
  static std::optional<Switches> handed;
  return handed;
}

}  // namespace

void Hand(Switches s) { Handed() = std::move(s); }

const Switches& Current() {
  static const Switches current = [] {
    if (Handed()) return std::move(*Handed());
    // A program that hands none is told of what cannot be read and runs
    // without it.
    Switches s = ReadHere();
    for (const std::string& error : s.errors) ReportLine(error);
    for (const std::string& unmade : MakeRecordPlaces(s)) ReportLine(unmade);
    return s;
  }();
  return current;
}

std::vector<RecordWithin> RecordsWithin(const Switches& s, const std::string& dir) {
  std::vector<RecordWithin> within;
  const struct {
    const std::string& path;
    const char* name;
    const std::string& given;
    bool folder;
  } records[] = {{s.trace, "VORRENDAL_TRACE", s.traceGiven, false}, {s.dumpDir, "VORRENDAL_DUMP", s.dumpGiven, true}};
  for (const auto& r : records) {
    const std::optional<std::string> relative = r.path.empty() ? std::nullopt : Below(r.path, dir);
    if (relative) within.push_back({Setting(r.name, r.given), *relative, r.folder});
  }
  return within;
}

std::vector<std::string> RecordPlacesBelow(const Switches& s, const std::string& dir, const std::string& why) {
  std::vector<std::string> lines;
  for (const RecordWithin& r : RecordsWithin(s, dir)) lines.push_back(r.setting + ": " + why);
  return lines;
}

std::string FramesNotReached(const Switches& s, long long last) {
  if (s.dumpDir.empty() || s.dumpAll) return "";
  std::vector<std::pair<long long, long long>> left;
  for (const auto& [first, end] : s.dumpFrames.ranges) {
    if (end > last) left.emplace_back(std::max(first, last + 1), end);
  }
  if (left.empty()) return "";
  // In order, each frame once: the list may repeat a frame or go back.
  std::sort(left.begin(), left.end());
  std::vector<std::pair<long long, long long>> merged{left.front()};
  for (const auto& range : left) {
    if (range.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  std::string list;
  for (const auto& [first, end] : merged) {
    list += (list.empty() ? "" : ",") + std::to_string(first) + (end > first ? "-" + std::to_string(end) : "");
  }
  const bool one = merged.size() == 1 && merged[0].first == merged[0].second;
  return Setting("VORRENDAL_DUMP_FRAMES", s.framesGiven) + ": the run ended at frame " + std::to_string(last) +
         (one ? ", before frame " + list + ", which is not dumped" : ", before frames " + list + ", which are not dumped");
}

std::vector<std::string> MakeRecordPlaces(const Switches& s) {
  std::vector<std::string> refused;
  if (!s.trace.empty()) {
    if (const std::string line = MakeFolders(fs::path(s.trace).parent_path().string()); !line.empty()) {
      refused.push_back(Setting("VORRENDAL_TRACE", s.traceGiven) + ": cannot make its folder: " + line);
    }
  }
  if (!s.dumpDir.empty()) {
    if (const std::string line = MakeFolders(s.dumpDir); !line.empty()) {
      refused.push_back(Setting("VORRENDAL_DUMP", s.dumpGiven) + ": cannot make that folder: " + line);
    }
  }
  return refused;
}

}  // namespace kit::switches
